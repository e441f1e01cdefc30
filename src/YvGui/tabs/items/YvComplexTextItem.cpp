/*
 * Switches the item's cursor as the pointer enters and leaves links: Qt reports leaving a link as
 * a hover over an empty address.
 */
#include <YvGui/tabs/items/YvComplexTextItem.h>

#include <QCursor>

namespace YVGUI {

YvComplexTextItem::YvComplexTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    connect(this, &QGraphicsTextItem::linkHovered, this, &YvComplexTextItem::OnLinkHovered);
}

void YvComplexTextItem::OnLinkHovered(QString strUrl)
{
    if (strUrl.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

} // namespace YVGUI

#include "moc_YvComplexTextItem.cpp"
