#pragma once

#include <YvGui/Export.h>

#include <QGraphicsItem>

#include <memory>

namespace YVGUI {

/// A picture, centred on its origin, that the user drags with the left button and zooms with the
/// wheel around the pointer. Zooming stops once the scale has passed 0.02 or 50.
class YVGUI_EXPORT YvImageGraphicsItem : public QGraphicsItem
{
public:
    explicit YvImageGraphicsItem(const QPixmap& pixmap);
    ~YvImageGraphicsItem() override;

    /// Makes the picture a tenth \e smaller.
    void ZoomIn();
    /// Makes the picture a tenth \e larger.
    void ZoomOut();
    /// Scales the picture to fit into \a width x \a height. A null picture keeps its scale.
    void setQGraphicsViewWH(int width, int height);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    const std::unique_ptr<class YvImageGraphicsItemPrivate> m_d;
};

} // namespace YVGUI
