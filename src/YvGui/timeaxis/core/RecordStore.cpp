/*
 * Keeps the layers by integer key and answers questions across all types of segments. AddSegment
 * creates a list only to fill it at once, and Limits relies on that when it reads the front of
 * each list.
 */
#include <YvGui/timeaxis/core/RecordStore_p.h>

namespace YVGUI::Axis {

void RecordStore::AddSegment(int type, Span segment, qint64 joinGap)
{
    SpanList& list = segments[type];
    // Moving the start back onto the last end makes the list join the two: after an end at 10000
    // with a gap of 2000, a start at 11500 becomes 10000.
    if (!list.IsEmpty() && segment.start > list.LastEnd() && segment.start - joinGap <= list.LastEnd())
        segment.start = list.LastEnd();
    list.Add(segment);
}

bool RecordStore::Contains(qint64 time) const
{
    return std::any_of(segments.begin(), segments.end(),
                       [time](const auto& type) { return type.second.Contains(time); });
}

std::optional<Span> RecordStore::Limits() const
{
    std::optional<Span> limits;
    for (const auto& [type, list] : segments) {
        const Span own{list.Items().front().start, list.LastEnd()};
        limits = limits ? Span(std::min(limits->start, own.start), std::max(limits->end, own.end)) : own;
    }
    return limits;
}

QVector<QColor> RecordStore::ColorsOf(int key) const
{
    const auto found = colors.find(key);
    return found == colors.end() ? QVector<QColor>() : found->second;
}

} // namespace YVGUI::Axis
