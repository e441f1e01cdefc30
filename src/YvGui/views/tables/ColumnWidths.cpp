/*
 * Divides the room of a table among its columns, either by their present widths or by given
 * weights, and returns pairs of column and width without touching a view. Sums are kept in double,
 * so large widths do not overflow an int.
 */
#include <YvGui/views/tables/ColumnWidths_p.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace YVGUI {

namespace {

double Total(const ColumnWidths& columns)
{
    return std::accumulate(columns.begin(), columns.end(), 0.0,
                           [](double sum, const ColumnWidth& column) { return sum + column.width; });
}

// Clamped first, because converting a double outside the range of int is undefined. The fraction
// is dropped, so three equal weights in a room of 100 get 33 each and one pixel stays free.
int Truncated(double width)
{
    return int(std::clamp<double>(width, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ColumnWidths ShareByWidths(const ColumnWidths& flexible, const ColumnWidths& fixed, int room)
{
    ColumnWidths result;
    // Flexible columns whose widths add up to less than 1 are left out, which also avoids a
    // division by zero. With widths 100 and 200, a fixed 60 and a room of 660, the ratio is 2 and
    // they become 200 and 400.
    if (const double weights = Total(flexible); weights >= 1) {
        const auto ratio = float((room - Total(fixed)) / weights);
        for (const ColumnWidth& column : flexible)
            result.append({column.column, Truncated(float(column.width) * ratio)});
    }
    if (Total(fixed) >= 1)
        result += fixed;
    return result;
}

ColumnWidths ShareByWeights(const TableWidthInfo& info, int room)
{
    const QVector<int>& weights = info.vecWidthRatio;
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total == 0)
        return {};

    double shared = room;
    for (int column = 0; column < weights.size(); ++column) {
        // A fixed column beyond the end of the list counts as 0 here and gets no entry in the
        // result below. Weights 0, 1, 3 with a fixed 50 in a room of 450 share 400, which gives
        // 50, 100 and 300.
        if (weights[column] == 0)
            shared -= info.vecFixedWidth.value(column);
    }

    ColumnWidths result;
    for (int column = 0; column < weights.size(); ++column) {
        if (weights[column] != 0)
            result.append({column, Truncated(weights[column] / total * shared)});
        else if (column < info.vecFixedWidth.size())
            result.append({column, info.vecFixedWidth[column]});
    }
    return result;
}

} // namespace YVGUI
