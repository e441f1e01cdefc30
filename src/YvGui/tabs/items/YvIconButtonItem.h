#pragma once

#include <YvGui/Export.h>

#include <QGraphicsPixmapItem>
#include <QObject>

#include <memory>

namespace YVGUI {

/// A button for a graphics scene, drawn from pictures. A state without a picture shows the normal one.
class YVGUI_EXPORT YvIconButtonItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    YvIconButtonItem(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed, const QPixmap& disabled,
                     QGraphicsItem* parent = nullptr);
    /// This form can also take the focus.
    explicit YvIconButtonItem(const QPixmap& normal, QGraphicsItem* parent = nullptr);
    ~YvIconButtonItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// A press on the button ended, on it or off it. A slot may delete the button.
    void SignalClicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    const std::unique_ptr<class YvIconButtonItemPrivate> m_d;
};

} // namespace YVGUI
