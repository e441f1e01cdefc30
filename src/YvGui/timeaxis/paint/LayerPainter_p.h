#pragma once

#include <YvGui/timeaxis/core/LayerGeometry_p.h>
#include <YvGui/timeaxis/core/RecordStore_p.h>
#include <YvGui/timeaxis/paint/AxisCache_p.h>
#include <YvGui/timeaxis/paint/AxisStyle_p.h>

namespace YVGUI::Axis {

/// Draws the host's data on a canvas. A key without colours is left out of every layer.
class LayerPainter
{
public:
    LayerPainter(QPainter& painter, const Canvas& canvas, const AxisLayout& layout, const RecordStore& records);

    /// Where types overlap only the highest is drawn, so translucent colours do not add up.
    void DrawSegments() const;
    /// The summary spans, the intelligent spans and the summary points, in this order.
    void DrawFindings() const;
    void DrawSpans(const SpanList& spans, const Band& band, const QBrush& brush) const;
    /// A thin bar at each point, in the second colour of its key.
    void DrawIndicators(const std::map<int, PointList>& indicators) const;

private:
    std::optional<QBrush> LevelBrush(int key) const;
    void DrawSummaryPoints(const PointList& points, const QBrush& brush) const;
    void Fill(const ColumnRuns& runs, const Band& band, const QBrush& brush) const;

    QPainter& m_painter;
    const Canvas m_canvas;
    const AxisLayout m_layout;
    const RecordStore& m_records;

    // Columns are the device's own pixels.
    const qreal m_pixelRatio;
    const TimeMapping m_columns;
    const int m_columnCount;
};

} // namespace YVGUI::Axis
