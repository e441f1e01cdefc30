#pragma once

#include <QGraphicsPixmapItem>
#include <QStyleOptionGraphicsItem>

#include <array>

namespace YVGUI {

/// The pictures of a control. A state without one shows the normal picture.
struct StatePixmaps
{
    enum State { Normal, Hover, Pressed, Disabled, StateCount };

    static State AtRest(bool enabled) { return enabled ? Normal : Disabled; }
    const QPixmap& operator[](State state) const { return pixmaps[pixmaps[state].isNull() ? Normal : state]; }

    std::array<QPixmap, StateCount> pixmaps;
};

/// Lets \a item take hovers and clicks, also on the transparent parts of its picture.
inline void MakePictureControl(QGraphicsPixmapItem* item)
{
    // Only a selectable item accepts the press, without which it would get no release.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setAcceptHoverEvents(true);
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
}

/// Paints the picture of \a item without Qt's dashed selection outline.
inline void PaintWithoutSelection(QGraphicsPixmapItem* item, QPainter* painter, const QStyleOptionGraphicsItem* option,
                                  QWidget* widget)
{
    QStyleOptionGraphicsItem plain = option ? *option : QStyleOptionGraphicsItem();
    plain.state &= ~QStyle::State_Selected;
    item->QGraphicsPixmapItem::paint(painter, &plain, widget);
}

} // namespace YVGUI
