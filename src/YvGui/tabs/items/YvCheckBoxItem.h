#pragma once

#include <YvGui/Export.h>

#include <QGraphicsPixmapItem>
#include <QObject>

#include <memory>

namespace YVGUI {

/// A check box for a graphics scene, drawn from pictures. A state without a picture shows the
/// normal one of its check state.
class YVGUI_EXPORT YvCheckBoxItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    /// With the skin's pictures.
    explicit YvCheckBoxItem(QGraphicsItem* parent = nullptr);
    YvCheckBoxItem(const QPixmap& unchecked, const QPixmap& checked, QGraphicsItem* parent = nullptr);
    YvCheckBoxItem(const QPixmap& unchecked, const QPixmap& uncheckedHover, const QPixmap& uncheckedDisabled,
                   const QPixmap& checked, const QPixmap& checkedHover, const QPixmap& checkedDisabled,
                   QGraphicsItem* parent = nullptr);
    ~YvCheckBoxItem() override;

    /// Emits nothing.
    void SetChecked(bool checked);
    bool IsChecked() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// The user clicked the box.
    void SignalCheckStateChanged(bool bChecked);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    const std::unique_ptr<class YvCheckBoxItemPrivate> m_d;
};

} // namespace YVGUI
