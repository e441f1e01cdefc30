#pragma once

#include <YvGui/Export.h>

#include <QGraphicsPixmapItem>

namespace YVGUI {

/// A picture, such as a tick, that shows only while its parent item is selected.
class YVGUI_EXPORT YvSelectPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit YvSelectPixmapItem(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace YVGUI
