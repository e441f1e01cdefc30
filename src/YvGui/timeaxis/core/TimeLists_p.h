#pragma once

#include <YvGui/timeaxis/core/Time_p.h>

#include <set>
#include <vector>

// Hosts load these one entry at a time, in any order. So each list puts off its sorting until it is
// next read, and a load costs one sort, or none if it comes in order.
namespace YVGUI::Axis {

using Spans = std::vector<Span>;

template<typename T>
Spans ToSpans(const QList<T>& intervals)
{
    Spans spans;
    spans.reserve(intervals.size());
    for (const T& interval : intervals)
        spans.push_back(IntervalCast<Span>(interval));
    return spans;
}

/// The union of spans: sorted, with those that touch or overlap joined.
///
/// A host's list may bring entries that end before they start. They are kept, so only the starts
/// are certain to be in order, and searches go by them.
class SpanList
{
public:
    void Add(const Span& span);
    void Add(const Spans& spans);

    const Spans& Items() const;
    bool IsEmpty() const { return m_items.empty(); }
    /// Needs no sorting. The list must not be empty.
    qint64 LastEnd() const { return m_items.back().end; }
    bool Contains(qint64 time) const;
    /// The spans that reach into \a window, uncut.
    Spans Within(const Span& window) const;

private:
    Spans::const_iterator FirstStartingAfter(qint64 time) const;
    void Settle() const;

    mutable Spans m_items;
    mutable Spans m_unsorted;
};

/// Moments in ascending order, duplicates included.
class PointList
{
public:
    void Add(const QList<qint64>& points);
    const std::vector<qint64>& Items() const;

private:
    mutable std::vector<qint64> m_items;
    mutable size_t m_sortedCount = 0;
};

/// Ranges that a host adds and removes one by one, such as locks, and their union.
class RangeSet
{
public:
    enum class Order { AsInserted, ByTime };
    enum class ZeroLength { Refused, Allowed };

    RangeSet() = default;
    explicit RangeSet(Order order, ZeroLength zeroLength = ZeroLength::Refused);

    /// False for an invalid range and for a duplicate.
    bool Insert(const Span& range);
    /// False only for an invalid range.
    bool Remove(const Span& range);
    void Clear() { *this = RangeSet(m_order, m_zeroLength); }

    const Spans& Ranges() const;
    const SpanList& Merged() const;

private:
    bool Accepts(const Span& range) const;

    Order m_order = Order::AsInserted;
    ZeroLength m_zeroLength = ZeroLength::Refused;
    std::set<Span> m_known;
    mutable Spans m_ranges;
    mutable SpanList m_merged;
    mutable bool m_sorted = true;
    mutable bool m_mergedIsCurrent = true;
};

} // namespace YVGUI::Axis
