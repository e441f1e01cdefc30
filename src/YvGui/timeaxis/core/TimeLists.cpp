/*
 * Collects spans and points in any order and sorts them when they are read. A SpanList joins spans
 * at its end at once and sets earlier ones aside until Settle merges them in. RangeSet keeps the
 * single ranges beside their union, because a union alone cannot undo an insertion. Const reads
 * may rewrite the mutable lists, so they are not plain reads to other threads.
 */
#include <YvGui/timeaxis/core/TimeLists_p.h>

namespace YVGUI::Axis {

namespace {

/// Sorts \a items, of which the first \a sortedCount are in order already.
template<typename T>
void SortTail(std::vector<T>& items, size_t sortedCount)
{
    const auto tail = items.begin() + static_cast<std::ptrdiff_t>(sortedCount);
    std::sort(tail, items.end());
    std::inplace_merge(items.begin(), tail, items.end());
}

/// Puts \a span at the end of \a spans, in place of those there that it reaches.
void AppendJoined(Spans& spans, Span span)
{
    // One span can swallow several: adding 25-45 to 0-10, 20-30, 40-50 leaves 0-10, 20-50. The
    // second test catches entries that end before they start, and keeps the starts in order.
    while (!spans.empty() && (spans.back().end >= span.start || spans.back().start > span.start)) {
        span = {std::min(span.start, spans.back().start), std::max(span.end, spans.back().end)};
        spans.pop_back();
    }
    spans.push_back(span);
}

} // namespace

void SpanList::Add(const Span& span)
{
    if (!IsEmpty() && span.end < m_items.back().start)
        m_unsorted.push_back(span);
    else
        AppendJoined(m_items, span);
}

void SpanList::Add(const Spans& spans)
{
    m_unsorted.insert(m_unsorted.end(), spans.begin(), spans.end());
    // Settles at once, because IsEmpty and LastEnd look at m_items alone and would miss spans
    // still set aside in an empty list.
    Settle();
}

const Spans& SpanList::Items() const
{
    Settle();
    return m_items;
}

bool SpanList::Contains(qint64 time) const
{
    // This call settles the list, so it has to come before m_items is read. Joined spans do not
    // overlap, which leaves the one before next as the sole candidate.
    const auto next = FirstStartingAfter(time);
    return next != m_items.cbegin() && std::prev(next)->end >= time;
}

Spans SpanList::Within(const Span& window) const
{
    const auto first = FirstStartingAfter(window.start) - (Contains(window.start) ? 1 : 0);
    // The max keeps the iterators in order for a window that ends before it starts.
    return {first, std::max(first, FirstStartingAfter(window.end))};
}

Spans::const_iterator SpanList::FirstStartingAfter(qint64 time) const
{
    const Spans& items = Items();
    return std::partition_point(items.begin(), items.end(), [time](const Span& span) { return span.start <= time; });
}

void SpanList::Settle() const
{
    if (m_unsorted.empty())
        return;

    Spans all = std::exchange(m_items, {});
    const size_t sortedCount = all.size();
    all.insert(all.end(), m_unsorted.begin(), m_unsorted.end());
    m_unsorted = Spans();
    SortTail(all, sortedCount);

    m_items.reserve(all.size());
    for (const Span& span : all)
        AppendJoined(m_items, span);
}

void PointList::Add(const QList<qint64>& points)
{
    m_items.insert(m_items.end(), points.begin(), points.end());
}

const std::vector<qint64>& PointList::Items() const
{
    // Points added since the last read form the unsorted tail; without any, nothing is sorted.
    if (m_sortedCount != m_items.size())
        SortTail(m_items, std::exchange(m_sortedCount, m_items.size()));
    return m_items;
}

RangeSet::RangeSet(Order order, ZeroLength zeroLength)
    : m_order(order)
    , m_zeroLength(zeroLength)
{
}

bool RangeSet::Insert(const Span& range)
{
    if (!Accepts(range) || !m_known.insert(range).second)
        return false;
    m_ranges.push_back(range);
    m_merged.Add(range);
    m_sorted = false;
    return true;
}

bool RangeSet::Remove(const Span& range)
{
    if (m_known.erase(range) != 0) {
        m_ranges.erase(std::find(m_ranges.begin(), m_ranges.end(), range));
        // With 0-10 and 5-20 the union is 0-20, which cannot tell that 0-10 is left once 5-20
        // goes. So Merged rebuilds it from m_ranges.
        m_mergedIsCurrent = false;
    }
    return Accepts(range);
}

const Spans& RangeSet::Ranges() const
{
    // The set is already in order, so copying it sorts the ranges. Remove need not reset the flag,
    // as erasing keeps the order.
    if (m_order == Order::ByTime && !std::exchange(m_sorted, true))
        m_ranges.assign(m_known.begin(), m_known.end());
    return m_ranges;
}

const SpanList& RangeSet::Merged() const
{
    if (!std::exchange(m_mergedIsCurrent, true)) {
        m_merged = {};
        m_merged.Add(m_ranges);
    }
    return m_merged;
}

bool RangeSet::Accepts(const Span& range) const
{
    return m_zeroLength == ZeroLength::Allowed ? range.validEx() : range.valid();
}

} // namespace YVGUI::Axis
