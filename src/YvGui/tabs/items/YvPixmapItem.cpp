/*
 * Scales the picture once, before the base class stores it; a null picture passes through
 * unscaled.
 */
#include <YvGui/tabs/items/YvPixmapItem.h>

namespace YVGUI {

YvPixmapItem::YvPixmapItem(const QPixmap& pixmap, QSize size, QGraphicsItem* parent)
    : QGraphicsPixmapItem(size.isValid() && !pixmap.isNull() ? pixmap.scaled(size) : pixmap, parent)
{
}

} // namespace YVGUI
