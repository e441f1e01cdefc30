/*
 * Maps the mouse and enabled state of a scene item to one of four pictures. The event handlers let
 * the base class go first and then call Show(), which leaves a disabled button's picture alone.
 * Enabling and disabling take another path, through itemChange(), which picks the resting picture
 * itself.
 */
#include <YvGui/tabs/items/YvIconButtonItem.h>

#include <YvGui/tabs/items/PictureControl_p.h>

#include <QGraphicsSceneMouseEvent>
#include <QPointer>

namespace YVGUI {

class YvIconButtonItemPrivate
{
public:
    void Show(YvIconButtonItem* button, StatePixmaps::State state) const
    {
        // Hover and mouse events can still end after the button was disabled, and must not replace
        // the disabled picture.
        if (button->isEnabled())
            button->setPixmap(m_pictures[state]);
    }

    StatePixmaps m_pictures;
};

YvIconButtonItem::YvIconButtonItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                   const QPixmap& disabled, QGraphicsItem* parent)
    : QGraphicsPixmapItem(normal, parent)
    , m_d(std::make_unique<YvIconButtonItemPrivate>())
{
    m_d->m_pictures = {{normal, hover, pressed, disabled}};
    MakePictureControl(this);
}

YvIconButtonItem::YvIconButtonItem(const QPixmap& normal, QGraphicsItem* parent)
    : YvIconButtonItem(normal, {}, {}, {}, parent)
{
    setFlag(ItemIsFocusable);
}

YvIconButtonItem::~YvIconButtonItem() = default;

void YvIconButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    PaintWithoutSelection(this, painter, option, widget);
}

void YvIconButtonItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsPixmapItem::hoverEnterEvent(event);
    m_d->Show(this, StatePixmaps::Hover);
}

void YvIconButtonItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsPixmapItem::hoverLeaveEvent(event);
    m_d->Show(this, StatePixmaps::Normal);
}

void YvIconButtonItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mousePressEvent(event);
    // A press that the base turns down gets no release to end the pressed look.
    if (event->isAccepted())
        m_d->Show(this, StatePixmaps::Pressed);
}

void YvIconButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    // A button disabled while it was held down reports no click.
    if (!isEnabled())
        return;

    // After the signal, m_d may be gone with the button, so the picture changes only if the button
    // still lives.
    const QPointer<YvIconButtonItem> alive(this);
    emit SignalClicked();
    if (alive)
        m_d->Show(this, StatePixmaps::Normal);
}

QVariant YvIconButtonItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this change before it takes effect. isEnabled() still gives the old state here, so
    // the new one comes from the value and Show() can't be used.
    if (change == ItemEnabledChange)
        setPixmap(m_d->m_pictures[StatePixmaps::AtRest(value.toBool())]);
    return QGraphicsPixmapItem::itemChange(change, value);
}

} // namespace YVGUI

#include "moc_YvIconButtonItem.cpp"
