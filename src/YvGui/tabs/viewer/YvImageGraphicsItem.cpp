/*
 * Draws a pixmap around the item's origin and turns mouse events into changes of the item's
 * position and scale. A left press stores the held point, moves shift the item until that point is
 * under the pointer again, and a release forgets it. The wheel and the zoom methods share the same
 * step functions, so they stop at the same limits.
 */
#include <YvGui/tabs/viewer/YvImageGraphicsItem.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <optional>

namespace YVGUI {

namespace {

constexpr qreal kSmallestScale = 0.02;
constexpr qreal kLargestScale = 50;
constexpr qreal kShrink = 0.9;
constexpr qreal kEnlarge = 1.1;

qreal Shrunk(qreal scale)
{
    // The limit is tested before the step, so the last step may pass it: 0.021 gives 0.0189, which
    // then stays. Steps do not cancel out: 1 shrunk and then enlarged is 0.99.
    return scale > kSmallestScale ? scale * kShrink : scale;
}

qreal Enlarged(qreal scale)
{
    return scale < kLargestScale ? scale * kEnlarge : scale;
}

} // namespace

class YvImageGraphicsItemPrivate
{
public:
    QPixmap m_pixmap;
    /// The point of the picture that the user holds.
    std::optional<QPointF> m_grip;
};

YvImageGraphicsItem::YvImageGraphicsItem(const QPixmap& pixmap)
    : m_d(std::make_unique<YvImageGraphicsItemPrivate>())
{
    m_d->m_pixmap = pixmap;
    setAcceptDrops(true);
}

YvImageGraphicsItem::~YvImageGraphicsItem() = default;

void YvImageGraphicsItem::ZoomIn()
{
    setScale(Shrunk(scale()));
}

void YvImageGraphicsItem::ZoomOut()
{
    setScale(Enlarged(scale()));
}

void YvImageGraphicsItem::setQGraphicsViewWH(int width, int height)
{
    const QSizeF size = m_d->m_pixmap.size();
    if (!size.isEmpty())
        setScale(qMin(width / size.width(), height / size.height()));
}

QRectF YvImageGraphicsItem::boundingRect() const
{
    const QSize size = m_d->m_pixmap.size();
    return QRect(QPoint(-(size.width() / 2), -(size.height() / 2)), size);
}

void YvImageGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(boundingRect(), m_d->m_pixmap, m_d->m_pixmap.rect());
}

void YvImageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_d->m_grip = event->pos();
}

void YvImageGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The event's position is in item coordinates and pos() in the parent's, hence the factor: at
    // scale 2, a pointer 5 beyond the grip moves the item by 10.
    if (m_d->m_grip)
        setPos(pos() + (event->pos() - *m_d->m_grip) * scale());
}

void YvImageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    m_d->m_grip.reset();
}

void YvImageGraphicsItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Needed for the shift below: going from 1 to 1.1 with the pointer at 100 moves the item by
    // -10, and 100 * 1.1 - 10 is 100 again.
    const qreal before = scale();
    setScale(event->delta() > 0 ? Enlarged(before) : Shrunk(before));
    // Keeps the point under the pointer where it is.
    setPos(pos() + event->pos() * (before - scale()));
}

} // namespace YVGUI
