/*
 * Asks for the parent's selection at each paint and so keeps no state of its own; without a
 * parent, nothing is drawn.
 */
#include <YvGui/tabs/items/YvSelectPixmapItem.h>

namespace YVGUI {

YvSelectPixmapItem::YvSelectPixmapItem(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent)
{
}

void YvSelectPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (parentItem() && parentItem()->isSelected())
        QGraphicsPixmapItem::paint(painter, option, widget);
}

} // namespace YVGUI
