#pragma once

#include <YvGui/timeaxis/core/TimeLists_p.h>

// Bars are not antialiased, so a column of pixels shows what lies under its centre. These functions
// go from column to column, and cost about the same for a million entries as for a thousand.
namespace YVGUI::Axis {

/// The pixel columns from \a first to before \a end.
struct ColumnRun
{
    int first;
    int end;
};

using ColumnRuns = std::vector<ColumnRun>;

/// Those of the columns from 0 to before \a columnCount that \a list covers.
ColumnRuns CoveredColumns(const SpanList& list, const TimeMapping& mapping, int columnCount);

/// Hands each column to the first who asks for it.
class ColumnCover
{
public:
    explicit ColumnCover(int columnCount);

    /// The parts of \a runs that were still free.
    ColumnRuns Claim(const ColumnRuns& runs);

private:
    std::vector<char> m_taken;
};

/// Points too close to be told apart, drawn as one bar over \a span.
struct Cluster
{
    Span span;
    int count;
};

/// Groups the \a points inside \a window, each group reaching four pixels from its first point.
std::vector<Cluster> ClusterPoints(const PointList& points, const Span& window, double msPerPixel);

} // namespace YVGUI::Axis
