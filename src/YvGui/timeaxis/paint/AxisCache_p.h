#pragma once

#include <YvGui/timeaxis/core/TimeScaleModel_p.h>

#include <QPixmap>

#include <functional>

namespace YVGUI::Axis {

/// A pixmap on which a ruler and record layers are drawn.
struct Canvas
{
    TimeMapping mapping;
    /// The times for which there is data on it.
    Span window;
    double width = 0;
};

/// Makes \a pixmap \a size large at \a pixelRatio, and fills it with \a background, if valid.
void PreparePixmap(QPixmap& pixmap, const QSize& size, qreal pixelRatio, const QColor& background);

/// A background whose colour the skin has not set is left out.
void FillIfValid(QPainter& painter, const QRectF& rect, const QColor& color);

/// The picture of an axis from one view before its view to one after, so that panning only copies.
class AxisCache
{
public:
    using Paint = std::function<void(QPainter&, const Canvas&)>;

    /// The width of the pixmap for \a scale.
    static double WidthFor(const TimeScaleModel& scale);

    /// Forgets the picture, because what it shows has changed.
    void Drop() { m_canvas.window = {}; }

    /// Paints anew if the picture is dropped, of another zoom step, or does not hold the view. Says whether it did.
    bool RebuildCache(const TimeScaleModel& scale, int height, qreal pixelRatio, const QColor& background,
                      const Paint& paint);

    /// Copies the picture from the time \a origin into \a target, but for the first \a skippedWidth pixels.
    void CopyTo(QPainter& painter, const QRectF& target, qint64 origin, double skippedWidth = 0) const;

    Span Window() const { return m_canvas.window; }

private:
    bool Holds(const TimeScaleModel& scale) const;

    QPixmap m_pixmap;
    Canvas m_canvas;
    int m_iCacheStep = 0;
};

} // namespace YVGUI::Axis
