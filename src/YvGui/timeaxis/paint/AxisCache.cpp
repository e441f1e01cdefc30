/*
 * Paints an axis into a pixmap that may be wider than the view, and copies the visible part from
 * it. RebuildCache() has to come before CopyTo(), because it sets the mapping by which CopyTo()
 * finds its first pixel. Drop() empties the window, so that Holds() fails and the next
 * RebuildCache() paints.
 */
#include <YvGui/timeaxis/paint/AxisCache_p.h>

#include <QPainter>

namespace YVGUI::Axis {

namespace {

/// How many views the cache holds on either side of the view.
int SpareViews(const TimeScaleModel& scale)
{
    return scale.IsPlainMode() ? 0 : 1;
}

} // namespace

void PreparePixmap(QPixmap& pixmap, const QSize& size, qreal pixelRatio, const QColor& background)
{
    if (pixmap.size() != size * pixelRatio)
        pixmap = QPixmap(size * pixelRatio);
    // An empty size gives a null pixmap, which has nothing to fill.
    if (pixmap.isNull())
        return;
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(background.isValid() ? background : Qt::transparent);
}

void FillIfValid(QPainter& painter, const QRectF& rect, const QColor& color)
{
    if (color.isValid())
        painter.fillRect(rect, color);
}

double AxisCache::WidthFor(const TimeScaleModel& scale)
{
    // With one spare view on either side, a view 800 pixels wide gives 3 * 800 + 1 = 2401.
    return (1 + 2 * SpareViews(scale)) * scale.Width() + 1;
}

bool AxisCache::RebuildCache(const TimeScaleModel& scale, int height, qreal pixelRatio, const QColor& background,
                             const Paint& paint)
{
    // Height and background are not compared: after a change of either alone, the old picture
    // stays until Drop().
    if (Holds(scale) && m_pixmap.devicePixelRatio() == pixelRatio)
        return false;

    const qint64 spare = SpareViews(scale) * scale.Range();
    const Span window{scale.ViewStart() - spare, scale.View().end + spare};
    m_canvas = {{window.start, scale.MsPerPixel()}, window, WidthFor(scale) - 1};
    m_iCacheStep = scale.GetStep();

    PreparePixmap(m_pixmap, {qRound(WidthFor(scale)), height}, pixelRatio, background);
    if (!m_pixmap.isNull()) {
        QPainter painter(&m_pixmap);
        paint(painter, m_canvas);
    }
    return true;
}

void AxisCache::CopyTo(QPainter& painter, const QRectF& target, qint64 origin, double skippedWidth) const
{
    const QRectF shown = target.adjusted(skippedWidth, 0, 0, 0);
    if (m_pixmap.isNull() || shown.isEmpty())
        return;

    // The source rectangle counts device pixels: at a ratio of 2, logical pixel 100 is read from
    // 200. An origin before the canvas is read from its left edge.
    const qreal ratio = m_pixmap.devicePixelRatio();
    const double left = std::max(0.0, m_canvas.mapping.X(origin)) + skippedWidth;
    painter.drawPixmap(shown, m_pixmap, QRectF(qRound(left * ratio), 0, shown.width() * ratio, m_pixmap.height()));
}

bool AxisCache::Holds(const TimeScaleModel& scale) const
{
    const Span& window = m_canvas.window;
    return window.interval() > 0 && m_iCacheStep == scale.GetStep() && window.start <= scale.ViewStart()
           && scale.View().end <= window.end;
}

} // namespace YVGUI::Axis
