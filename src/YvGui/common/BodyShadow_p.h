#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>

class QPainter;
class QWidget;

namespace YVGUI {

/// How a BodyShadow looks.
struct ShadowLook
{
    /// A shadow of \a color around a body with corners of \a radius, that of a dialog.
    ShadowLook(const QColor& color, int radius)
        : color(color)
        , radius(radius)
    {
    }

    QColor color;
    /// The radius of the body's rounded corners, in logical pixels.
    int radius = 0;
    /// The share of its strength that the shadow keeps with each logical pixel further from the body.
    qreal falloff = 0.6;
    /// How far the shadow reaches beyond the body, in logical pixels: where it has faded to nothing.
    int reach = 12;
    /// How far the shadow lies from the body, in logical pixels.
    QPoint offset;

    /// The look of a QGraphicsDropShadowEffect of \a color, \a blur and \a offset around a body with
    /// corners of \a radius: as strong at each distance, and cut where the effect ends.
    static ShadowLook OfBlur(const QColor& color, int radius, qreal blur, const QPoint& offset = {});
};

/// The shadow that menus and drop-downs cast on what lies below them, around a body with corners of
/// \a radius.
ShadowLook DropDownShadow(int radius);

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
    /// Paints a shadow of \a look around \a body, a child of \a window, while the body is not
    /// hidden, and wherever the body moves. Owned by \a window.
    BodyShadow(QWidget* window, QWidget* body, const ShadowLook& look);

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
    int Reach(qreal ratio) const;
    /// What a corner of Tile() holds from the body's edge inwards, in the pixels of \a ratio.
    int Inset(qreal ratio) const;

    QWidget* const m_window;
    const QPointer<QWidget> m_body;
    const ShadowLook m_look;
    QImage m_tile;
};

} // namespace YVGUI
