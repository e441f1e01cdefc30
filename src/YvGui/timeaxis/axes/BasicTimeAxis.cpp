/*
 * Converts each axis's own interval type to Span and back, and passes the spans to the record
 * store or to the lock, tag and link ranges. Recordings, smart search results and summaries are
 * edited through EditRecords(); the marked ranges are changed directly, and UpdateIf() takes the
 * result of the change.
 */
#include <YvGui/timeaxis/axes/BasicTimeAxis.h>

#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>
#include <YvGui/timeaxis/intervals/IntervalEx.h>
#include <YvGui/timeaxis/intervals/IntervalKp.h>

namespace YVGUI {

using namespace Axis;

template<typename T>
void BasicTimeAxis<T>::InsertTimeInterval(int type, const T& segment)
{
    // Invalid segments are dropped silently, before the records are touched.
    if (segment.valid())
        m_d->EditRecords().AddSegment(type, IntervalCast<Span>(segment), m_d->m_core.traits.joinGap);
}

template<typename T>
void BasicTimeAxis<T>::InsertTimeList(int type, const QList<T>& segments)
{
    if (!segments.isEmpty())
        m_d->EditRecords().segments[type].Add(ToSpans(segments));
}

template<typename T>
void BasicTimeAxis<T>::GetTimeIntervalLimit(T& limits) const
{
    if (const auto all = m_d->m_core.records.Limits())
        limits = IntervalCast<T>(*all);
}

template<typename T>
void BasicTimeAxis<T>::InsertIntelligentInterval(int key, const T& range)
{
    if (range.valid())
        m_d->EditRecords().intelligent[key].Add(IntervalCast<Span>(range));
}

template<typename T>
void BasicTimeAxis<T>::InsertSummaryInterval(int key, int pointKey, const BasicSummary<T>& summary)
{
    // An invalid summary adds neither its span nor its points, so the two stay in step.
    if (!summary.valid())
        return;
    RecordStore& records = m_d->EditRecords();
    records.summaries[key].Add(IntervalCast<Span>(summary));
    records.summaryPoints[pointKey].Add(summary.points);
}

template<typename T>
void BasicTimeAxis<T>::InsertSummaryIntervalList(int key, int pointKey, const QList<BasicSummary<T>>& summaries)
{
    if (summaries.isEmpty())
        return;
    RecordStore& records = m_d->EditRecords();
    records.summaries[key].Add(ToSpans(summaries));
    // The spans go in as one batch, but the points have to be taken from each summary in turn;
    // they all end up under the same pointKey.
    for (const BasicSummary<T>& summary : summaries)
        records.summaryPoints[pointKey].Add(summary.points);
}

template<typename T>
void BasicTimeAxis<T>::InsertLockInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.locks.ranges.Insert(IntervalCast<Span>(range)));
}

template<typename T>
void BasicTimeAxis<T>::ClearLockInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.locks.ranges.Remove(IntervalCast<Span>(range)));
}

template<typename T>
void BasicTimeAxis<T>::InsertTagInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.tags.ranges.Insert(IntervalCast<Span>(range)));
}

template<typename T>
void BasicTimeAxis<T>::ClearTagInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.tags.ranges.Remove(IntervalCast<Span>(range)));
}

template<typename T>
void BasicTimeAxis<T>::InsertLinkInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.links.Insert(IntervalCast<Span>(range)));
}

template<typename T>
void BasicTimeAxis<T>::ClearLinkInterval(const T& range)
{
    m_d->UpdateIf(m_d->m_core.links.Remove(IntervalCast<Span>(range)));
}

template<typename T>
T BasicTimeAxis<T>::GetinvOper() const
{
    // Built anew from mode.range at each call, so the answer follows a pick in progress.
    return IntervalCast<T>(m_d->m_core.mode.range);
}

template<typename T>
void BasicTimeAxis<T>::AdjustCurrentOperInterval(const T& range)
{
    m_d->ReplacePickedRange(IntervalCast<Span>(range));
}

// The method bodies are in this source file, so each interval type needs its instantiation here;
// an axis on a further type would fail to link without one.
template class BasicTimeAxis<Interval>;
template class BasicTimeAxis<IntervalEx>;
template class BasicTimeAxis<IntervalKp>;

} // namespace YVGUI
