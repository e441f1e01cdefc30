#pragma once

#include <YvGui/Export.h>

#include <QGraphicsRectItem>
#include <QObject>

#include <memory>

namespace YVGUI {

/// A selectable rectangle on which to build an entry of a YvPictureBrowser. It reports the pointer,
/// outlines itself while selected, and can pulse to draw attention.
class YVGUI_EXPORT YvBackgroundItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    YvBackgroundItem(double x, double y, double width, double height, QGraphicsItem* parent = nullptr);
    ~YvBackgroundItem() override;

    /// The outline while selected; transparent at first.
    void SetSelectedPen(const QPen& pen);

    /// Switches the width of pen() between 2 and 4 every \a intervalMs, selected or not. 0 stops that.
    void SetSelectedTime(int intervalMs);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    void SignalHoverEnter(YvBackgroundItem* item);
    void SignalHoverLeave();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private slots:
    void onTimeout();

private:
    const std::unique_ptr<class YvBackgroundItemPrivate> m_d;
};

} // namespace YVGUI
