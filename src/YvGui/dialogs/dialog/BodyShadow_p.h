#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>

class QPainter;
class QWidget;

namespace YVGUI {

/// The soft shadow around the body of a translucent window, painted by the window into the margin
/// that it leaves around the body, beneath the body and its children.
///
/// The window paints it itself, not a QGraphicsDropShadowEffect on the body: for an effect, Qt
/// paints the body and all its children into a picture and passes that on to the body's own native
/// window alone. Once a child has a native window of its own, as a video surface has, Qt makes its
/// ancestors and their siblings native too, and those windows then show none of their repaints,
/// only what the X server exposes of them, such as the strip that a resize uncovers.
class BodyShadow : public QObject
{
public:
    /// Paints a shadow of \a color around \a body, a child of \a window whose corners are rounded
    /// by \a radius, while the body is not hidden. Owned by \a window.
    BodyShadow(QWidget* window, QWidget* body, const QColor& color, int radius);

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Paints the shadow around \a body, a rectangle in the painter's logical coordinates, for the
    /// device pixel ratio of the painter's device.
    void Paint(QPainter& painter, const QRect& body);

private:
    /// What of \a outer the shadow paints: all that \a body leaves uncovered, in logical pixels.
    QRegion Margin(const QRect& outer, const QRect& body) const;
    /// The shadow of a body of \a size, in device pixels, with the shadow's reach on each side.
    QImage Render(const QSize& size, qreal ratio) const;
    /// The shadow of a body just large enough that the middle of each edge is straight, in the
    /// pixels of \a ratio; kept for the ratio last asked.
    const QImage& Tile(qreal ratio);
    /// How far the shadow reaches beyond the body, in the pixels of \a ratio.
    static int Reach(qreal ratio);
    /// What a corner of Tile() holds from the body's edge inwards, in the pixels of \a ratio.
    int Inset(qreal ratio) const;

    QWidget* const m_window;
    const QPointer<QWidget> m_body;
    const QColor m_color;
    const int m_radius;
    QImage m_tile;
};

} // namespace YVGUI
