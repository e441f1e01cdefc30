/*
 * Fills rectangles on a canvas for the records of the store, in the colours that the store has for
 * each key. Spans become runs of device pixel columns, which Fill() converts back to logical
 * coordinates; summary points are gathered into clusters first, and indicators are drawn singly.
 * The painter and the store are held by reference and must outlive the object.
 */
#include <YvGui/timeaxis/paint/LayerPainter_p.h>

#include <QPainter>

namespace YVGUI::Axis {

namespace {

constexpr int kHeightPerPoint = 2;
constexpr int kIndicatorWidth = 2;
constexpr int kIndicatorTop = 2;
constexpr int kIndicatorOverhang = 2;

} // namespace

// The order of the members matters, as the last three build on each other. At a ratio of 2, 1000
// ms per pixel become 500 ms per column, so a window that ends 400 s after the origin has 800
// columns. Adding 0.5 makes the truncation in ToPixel() round.
LayerPainter::LayerPainter(QPainter& painter, const Canvas& canvas, const AxisLayout& layout,
                           const RecordStore& records)
    : m_painter(painter)
    , m_canvas(canvas)
    , m_layout(layout)
    , m_records(records)
    , m_pixelRatio(painter.device()->devicePixelRatioF())
    , m_columns{canvas.mapping.origin, canvas.mapping.msPerPixel / m_pixelRatio}
    , m_columnCount(ToPixel(m_columns.X(canvas.window.end) + 0.5))
{
}

void LayerPainter::DrawSegments() const
{
    ColumnCover cover(m_columnCount);
    // The highest type claims its columns first, and lower ones get what is left. A type without
    // colours claims nothing, so it hides none below it.
    for (auto type = m_records.segments.rbegin(); type != m_records.segments.rend(); ++type) {
        if (const auto brush = LevelBrush(type->first))
            Fill(cover.Claim(CoveredColumns(type->second, m_columns, m_columnCount)), m_layout.bars, *brush);
    }
}

void LayerPainter::DrawFindings() const
{
    for (const auto* layer : {&m_records.summaries, &m_records.intelligent}) {
        for (const auto& [key, spans] : *layer) {
            if (const auto brush = LevelBrush(key))
                DrawSpans(spans, m_layout.bars, *brush);
        }
    }
    // Points come last, so that their bars lie over the spans.
    for (const auto& [key, points] : m_records.summaryPoints) {
        if (const auto brush = LevelBrush(key))
            DrawSummaryPoints(points, *brush);
    }
}

void LayerPainter::DrawSpans(const SpanList& spans, const Band& band, const QBrush& brush) const
{
    Fill(CoveredColumns(spans, m_columns, m_columnCount), band, brush);
}

void LayerPainter::DrawIndicators(const std::map<int, PointList>& indicators) const
{
    const Band band{kIndicatorTop, m_layout.bars.height + kIndicatorOverhang};
    // A bar extends to the right of its time, so one that starts up to two pixels before the
    // canvas still shows on it. Both searches below need the times sorted.
    const qint64 earliest = m_canvas.mapping.TimeAt(-kIndicatorWidth);
    for (const auto& [key, points] : indicators) {
        const QVector<QColor> colors = m_records.ColorsOf(key);
        if (colors.isEmpty())
            continue;

        const QBrush brush(colors.value(1));
        const std::vector<qint64>& times = points.Items();
        const auto last = std::upper_bound(times.begin(), times.end(), m_canvas.window.end);
        for (auto time = std::lower_bound(times.begin(), last, earliest); time != last; ++time) {
            const double x = m_canvas.mapping.X(*time);
            m_painter.fillRect(band.Between(x, x + kIndicatorWidth), brush);
        }
    }
}

// No colours give no brush, one a plain brush, and two or more a vertical gradient of the first
// two.
std::optional<QBrush> LayerPainter::LevelBrush(int key) const
{
    const QVector<QColor> colors = m_records.ColorsOf(key);
    if (colors.isEmpty())
        return std::nullopt;
    if (colors.size() == 1)
        return colors[0];

    QLinearGradient gradient(0, 0, 0, m_layout.bars.height);
    gradient.setColorAt(0, colors[0]);
    gradient.setColorAt(1, colors[1]);
    return gradient;
}

void LayerPainter::DrawSummaryPoints(const PointList& points, const QBrush& brush) const
{
    const TimeMapping& mapping = m_canvas.mapping;
    for (const Cluster& cluster : ClusterPoints(points, m_canvas.window, mapping.msPerPixel)) {
        // Five points make a bar 10 pixels high; 40 points would make 80, but stop at the height
        // of the bars. The bar grows upward from the base.
        const int height = std::min(kHeightPerPoint * cluster.count, m_layout.bars.height);
        const Band bar{m_layout.pointBase - height, height};
        m_painter.fillRect(bar.Between(mapping.X(cluster.span.start), mapping.X(cluster.span.end)), brush);
    }
}

void LayerPainter::Fill(const ColumnRuns& runs, const Band& band, const QBrush& brush) const
{
    for (const ColumnRun& run : runs)
        m_painter.fillRect(band.Between(run.first / m_pixelRatio, run.end / m_pixelRatio), brush);
}

} // namespace YVGUI::Axis
