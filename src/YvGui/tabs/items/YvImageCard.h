#pragma once

#include <YvGui/Export.h>

#include <QGraphicsWidget>
#include <QVariant>
#include <QVector>

#include <memory>

class QAction;

namespace YVGUI {

/// One entry of a YvImageCard's menu.
struct menuInfo
{
    QString text;
    QVariant data; ///< What YvImageCard::SignalMenuClicked() reports.
};

/// A rounded tile for a graphics scene that shows a picture, fitted and centred. It can have a
/// check box, and a menu behind a button that appears under the pointer.
class YVGUI_EXPORT YvImageCard : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit YvImageCard(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = {});
    ~YvImageCard() override;

    /// Loads the picture, which shows from the next repaint on.
    void SetImage(const QString& path);

    /// Adds the menu, unless there is one or \a entries is empty. Its button keeps its place in the
    /// top right corner, so size the card first.
    void SetMenuShow(const QVector<menuInfo>& entries);
    /// Reports \a action, if any, as the menu's choice.
    void Do(QAction* action);

    /// Adds a check box in the top left corner. Call it once.
    void SetCheckBoxShow();
    /// Emits nothing, and needs a check box.
    void SetChecked(bool checked);
    bool IsChecked();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    /// The user clicked the check box.
    void SignalCheckStateChanged(bool checked);
    /// A slot may take the card out of its layout and delete it.
    void SignalMenuClicked(QVariant data);

protected slots:
    void OnCheckStateChanged(bool bChecked);
    /// Runs the menu.
    void OnBtnClicked();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    const std::unique_ptr<class YvImageCardPrivate> m_d;
};

} // namespace YVGUI
