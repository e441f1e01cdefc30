#pragma once

#include <QVector>

namespace YVGUI {

/// Column widths for YvTableView::SetWidths(). Both lists are indexed by column.
struct TableWidthInfo
{
    QVector<int> vecWidthRatio; ///< The weight with which a column shares the room; 0 for a fixed column.
    QVector<int> vecFixedWidth; ///< The width of a column whose weight is 0. One without an entry is left alone.
};

} // namespace YVGUI
