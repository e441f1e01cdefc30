#pragma once

#include <QVector>

namespace YVGUI {

/// Lays a range of values along the groove of a range slider.
struct RangeScale
{
    /// The x at which the groove starts.
    static constexpr int kStart = 2;

    int minimum = 0;
    int maximum = 0;
    int length = 0; ///< Of the groove, in pixels.

    /// Values outside the range lie outside the groove. An empty range is all at its start.
    int PositionOf(int value) const;
    int ValueAt(int x) const;

    /// The x of a mark at every \a interval values, each x once. None for an empty range.
    QVector<int> Ticks(int interval) const;

    bool operator==(const RangeScale& other) const
    {
        return minimum == other.minimum && maximum == other.maximum && length == other.length;
    }
};

} // namespace YVGUI
