#include <YvGui/theme/services/WndSplitLayout_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// A window's part of the spare pixels on one axis.
struct Share
{
    int offset = 0;
    int extra = 0;
};

// In each rule, "along" is the window's first cell on the axis and "across" that on the other axis.

Share ShareEvenly(int along, int spare)
{
    return along < spare ? Share{along, 1} : Share{spare, 0};
}

/// One large window in the first corner, which takes \a cornerExtra.
Share ShareAroundCorner(int along, int across, int spare, int cornerExtra)
{
    return along == 0 && across == 0 ? Share{0, cornerExtra} : ShareEvenly(along, spare);
}

/// One large window a cell away from the first corner.
Share ShareAroundCentre(int along, int across, int spare)
{
    return along > 0 && along < spare && across == 1 ? Share{1, spare - 1} : ShareEvenly(along, spare);
}

Share ShareOf(Qt::Orientation axis, int along, int across, int spare, int wndSize, bool fullGrid)
{
    // The large windows of the twenty-window layout cover three cells.
    const int largeExtra = std::min(spare, 3);

    switch (wndSize) {
    case 6:
    case 8:
        return ShareAroundCorner(along, across, spare, spare);
    case 13:
        return ShareAroundCentre(along, across, spare);
    case 20:
        if (axis == Qt::Horizontal)
            return ShareAroundCorner(along, across, spare, largeExtra);
        if (along == 0)
            return {0, largeExtra};
        return spare == largeExtra ? Share{spare, fullGrid && along < spare ? 1 : 0} : ShareEvenly(along, spare);
    default:
        return fullGrid ? ShareEvenly(along, spare) : Share{};
    }
}

} // namespace

QRect SplitWindowRect(const WndSplitLayout& layout, const WndSplitCell& cell, int wndSize, const QSize& size)
{
    if (layout.columnCount <= 0 || layout.rowCount <= 0)
        return {};

    const QSize room = size - QSize(1, 1);
    const int cellWidth = room.width() / layout.columnCount;
    const int cellHeight = room.height() / layout.rowCount;
    const bool fullGrid = qint64(layout.columnCount) * layout.rowCount == wndSize;
    const Share x =
        ShareOf(Qt::Horizontal, cell.column, cell.row, room.width() % layout.columnCount, wndSize, fullGrid);
    const Share y = ShareOf(Qt::Vertical, cell.row, cell.column, room.height() % layout.rowCount, wndSize, fullGrid);

    // Cells come from a file; no widget lies beyond this, and sums of two such values stay in range.
    const auto pixels = [](qint64 cells, int cellSize, int plus) {
        constexpr qint64 kLimit = 1 << 24;
        return static_cast<int>(std::clamp(cells * cellSize + plus, -kLimit, kLimit));
    };
    return {pixels(cell.column, cellWidth, x.offset), pixels(cell.row, cellHeight, y.offset),
            pixels(cell.rowSpan, cellWidth, x.extra), pixels(cell.columnSpan, cellHeight, y.extra)};
}

} // namespace YVGUI
