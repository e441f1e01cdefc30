#pragma once

#include <YvGui/timeaxis/axes/TimeAxisWidget.h>
#include <YvGui/timeaxis/intervals/BasicInterval.h>

namespace YVGUI {

/// The operations of the three axes that take each axis's own kind of interval.
template<typename T>
class YVGUI_EXPORT BasicTimeAxis : public TimeAxisWidget
{
public:
    using IntervalType = T;

    /// Adds a recording. Where types overlap the higher one shows. Except on YvTimeAxisEx, a segment
    /// that starts within a second after the type's last one is joined to it.
    void InsertTimeInterval(int type, const T& segment);
    /// Adds recordings in any order, unchecked, and without closing gaps.
    void InsertTimeList(int type, const QList<T>& segments);
    /// Sets \a limits to span all segments, or leaves it alone if there are none.
    void GetTimeIntervalLimit(T& limits) const;

    /// Adds the result of a smart search, which is drawn over recordings and summaries.
    void InsertIntelligentInterval(int key, const T& range);
    /// Adds a summary: its span in the colours of \a key, and the density of its points in those of \a pointKey.
    void InsertSummaryInterval(int key, int pointKey, const BasicSummary<T>& summary);
    /// Adds summaries, unchecked.
    void InsertSummaryIntervalList(int key, int pointKey, const QList<BasicSummary<T>>& summaries);

    /// Adds a locked range, as ModeLock shows them. A duplicate is ignored.
    void InsertLockInterval(const T& range);
    /// Removes exactly this range.
    void ClearLockInterval(const T& range);

    /// The range that is being picked, or was picked last.
    T GetinvOper() const;
    /// Replaces it, in a mode, unless a pick is open.
    void AdjustCurrentOperInterval(const T& range);

protected:
    using TimeAxisWidget::TimeAxisWidget;

    /// Adds a tagged range. Only on YvTimeAxis may its length be zero.
    void InsertTagInterval(const T& range);
    void ClearTagInterval(const T& range);

    /// Adds a linked range, as ModeLink shows them.
    void InsertLinkInterval(const T& range);
    void ClearLinkInterval(const T& range);
};

} // namespace YVGUI
