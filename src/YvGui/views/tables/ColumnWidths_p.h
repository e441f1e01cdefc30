#pragma once

#include <YvGui/views/tables/TableWidthInfo.h>

namespace YVGUI {

struct ColumnWidth
{
    int column;
    int width;
};

using ColumnWidths = QVector<ColumnWidth>;

/// Shares what the \a fixed columns leave of \a room among the \a flexible ones, in proportion to
/// their widths. The result lists the flexible columns, then the fixed ones.
ColumnWidths ShareByWidths(const ColumnWidths& flexible, const ColumnWidths& fixed, int room);

/// The widths that \a info asks for in \a room. None if its weights add up to 0.
ColumnWidths ShareByWeights(const TableWidthInfo& info, int room);

} // namespace YVGUI
