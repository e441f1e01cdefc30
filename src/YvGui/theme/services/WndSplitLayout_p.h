#pragma once

#include <QRect>
#include <QString>

#include <array>

namespace YVGUI {

/// One window of a split layout.
struct WndSplitCell
{
    int id = 0;
    int column = 0;
    int row = 0;
    int rowSpan = 0;    ///< The cells covered along the row, that is horizontally.
    int columnSpan = 0; ///< The cells covered vertically.
};

/// A grid, and the windows placed on it.
struct WndSplitLayout
{
    static constexpr int kMaxWindows = 64;

    QString name;
    int typeIndex = 0;     ///< The position of the layout whose grid and windows this one uses.
    int wndSize = 0;       ///< How many of wnds are used.
    QString rowStretch;    ///< One digit for each row, such as "1,1,1".
    QString columnStretch; ///< One digit for each column.
    int rowCount = 0;
    int columnCount = 0;
    std::array<WndSplitCell, kMaxWindows> wnds;
};

/// The place of \a cell when a container of \a size is split into \a wndSize windows on the grid of
/// \a layout. The pixels left over by the division go to the first rows and columns. Null without a grid.
QRect SplitWindowRect(const WndSplitLayout& layout, const WndSplitCell& cell, int wndSize, const QSize& size);

} // namespace YVGUI
