#pragma once

#include <YvGui/timeaxis/core/TimeLists_p.h>

#include <QColor>
#include <QVector>

#include <map>
#include <optional>

namespace YVGUI::Axis {

/// Removes \a key from \a map, or all keys if it is negative.
template<typename Value>
void ClearKey(std::map<int, Value>& map, int key)
{
    if (key < 0)
        map.clear();
    else
        map.erase(key);
}

/// The host's recordings and what was found in them. Every layer is keyed like the colours.
struct RecordStore
{
    std::map<int, QVector<QColor>> colors;
    std::map<int, SpanList> segments;
    std::map<int, SpanList> intelligent;
    std::map<int, SpanList> summaries;
    std::map<int, PointList> summaryPoints;

    /// Joins \a segment to the last one of \a type if it starts at most \a joinGap after it.
    void AddSegment(int type, Span segment, qint64 joinGap);
    bool Contains(qint64 time) const;
    /// From the first start to the last end of all segments.
    std::optional<Span> Limits() const;
    /// Empty if the host gave \a key none.
    QVector<QColor> ColorsOf(int key) const;
};

} // namespace YVGUI::Axis
