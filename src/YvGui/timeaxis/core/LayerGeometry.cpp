/*
 * Reduces spans and points to what can be seen at pixel resolution. CoveredColumns() turns spans
 * into column runs, which ColumnCover then hands out so that no column is claimed twice, and
 * ClusterPoints() merges nearby points into bars. Both searches use Gallop() to leap over entries
 * instead of visiting each, so the lists must be sorted by time.
 */
#include <YvGui/timeaxis/core/LayerGeometry_p.h>

#include <cmath>

namespace YVGUI::Axis {

namespace {

constexpr int kClusterPixels = 4;

/// Like std::partition_point, but quick if the answer is about \a guess places after \a first.
template<typename Iterator, typename Predicate>
Iterator Gallop(Iterator first, Iterator last, std::ptrdiff_t guess, Predicate isBefore)
{
    if (first == last)
        return last;

    // The guess is clamped to the last element, which is why an empty range has to return first.
    Iterator probe = first + std::min(guess, last - first - 1);
    // Throughout, all before first satisfies isBefore and nothing from last on does. The doubling
    // strides narrow that range, and partition_point settles the rest.
    for (std::ptrdiff_t stride = 1; stride <= last - first && first <= probe && probe < last; stride *= 2) {
        if (isBefore(*probe)) {
            first = probe + 1;
            probe += std::min(stride, last - probe);
        } else {
            last = probe;
            probe -= std::min(stride, probe - first);
        }
    }
    return std::partition_point(first, last, isBefore);
}

void AppendRun(ColumnRuns& runs, int first, int end)
{
    if (!runs.empty() && runs.back().end == first)
        runs.back().end = end;
    else
        runs.push_back({first, end});
}

} // namespace

ColumnRuns CoveredColumns(const SpanList& list, const TimeMapping& mapping, int columnCount)
{
    const Spans& spans = list.Items();
    const auto columnAfter = [&](int column, qint64 time) {
        // At least one column ahead, so that the loop in CoveredColumns() ends even when many
        // spans share a pixel.
        return std::clamp(ToPixel(mapping.Offset(time) / mapping.msPerPixel + 0.5), column + 1, columnCount);
    };

    ColumnRuns runs;
    auto next = spans.begin();
    std::ptrdiff_t lastLeap = 0;
    for (int column = 0; column < columnCount;) {
        // At 1000 ms per pixel, a span at offsets 1600 to 3700 covers the centres 2500 and 3500,
        // which gives the run from 2 to before 4.
        const double centre = (column + 0.5) * mapping.msPerPixel;
        const auto from = next;
        next =
            Gallop(from, spans.end(), lastLeap, [&](const Span& span) { return mapping.Offset(span.start) < centre; });
        lastLeap = next - from;

        // Only the last span started before the centre is checked, which relies on no earlier span
        // reaching further.
        if (next != spans.begin() && mapping.Offset(std::prev(next)->end) >= centre) {
            const int end = columnAfter(column, std::prev(next)->end);
            AppendRun(runs, std::exchange(column, end), end);
        } else {
            column = next == spans.end() ? columnCount : columnAfter(column, next->start);
        }
    }
    return runs;
}

ColumnCover::ColumnCover(int columnCount)
    : m_taken(std::max(columnCount, 0))
{
}

// Runs must lie within the column count given to the constructor, as indices are not checked.
// After a claim of 2 to 5, a claim of 4 to 7 yields 5 to 7.
ColumnRuns ColumnCover::Claim(const ColumnRuns& runs)
{
    ColumnRuns claimed;
    for (const ColumnRun& run : runs) {
        for (int column = run.first; column < run.end; ++column) {
            if (!std::exchange(m_taken[column], true))
                AppendRun(claimed, column, column + 1);
        }
    }
    return claimed;
}

std::vector<Cluster> ClusterPoints(const PointList& points, const Span& window, double msPerPixel)
{
    const std::vector<qint64>& times = points.Items();
    const auto reach = static_cast<qint64>(kClusterPixels * msPerPixel);
    auto first = std::lower_bound(times.begin(), times.end(), window.start);
    const auto last = std::upper_bound(first, times.end(), window.end);

    std::vector<Cluster> clusters;
    while (first != last) {
        // Counted from the first point, so groups do not chain. With 1000 ms per pixel, points at
        // 0, 3000, 4000 and 4500 give a bar from 0 to 3000 with count 3, then a new one at 4500.
        const qint64 limit = *first + reach;
        const auto next = Gallop(first, last, 0, [limit](qint64 time) { return time <= limit; });
        // A pixel stays free before the next bar.
        const auto end = static_cast<qint64>(static_cast<double>(limit) - msPerPixel);
        clusters.push_back({{*first, end}, static_cast<int>(next - first)});
        first = next;
    }
    return clusters;
}

} // namespace YVGUI::Axis
