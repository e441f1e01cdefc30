#pragma once

#include <YvGui/Export.h>

#include <QGraphicsTextItem>

namespace YVGUI {

/// Rich text whose links show the pointing hand. As with any text item, links come alive with
/// Qt::LinksAccessibleByMouse.
class YVGUI_EXPORT YvComplexTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    explicit YvComplexTextItem(QGraphicsItem* parent = nullptr);

private slots:
    void OnLinkHovered(QString strUrl);
};

} // namespace YVGUI
