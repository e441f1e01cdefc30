#pragma once

#include <YvGui/Export.h>

#include <QGraphicsWidget>
#include <QVector>

#include <memory>

namespace YVGUI {

/// One button of a YvCard.
struct BtnInfo
{
    QString objectName; ///< What YvCard::SignalButtonClicked() reports.
    QString toolTip;
    QString normalImage;
    QString hoverImage;
    QString pressedImage;
    QString disabledImage;
};

/// A rounded tile for a graphics scene, with a band of icon buttons along its bottom edge. Fill
/// its body with child items. A checked card is framed in the selection colour.
class YVGUI_EXPORT YvCard : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit YvCard(QGraphicsItem* parent = nullptr, Qt::WindowFlags flags = {});
    ~YvCard() override;

    /// Adds \a buttons to the band, from the right edge leftward. They keep their places, so size
    /// the card first.
    void SetButtonsShow(const QVector<BtnInfo>& buttons);

    /// Adds a check box in the top left corner. Call it once.
    void SetCheckBoxShow();
    /// Emits nothing, and needs a check box.
    void SetChecked(bool checked);
    bool IsChecked();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

signals:
    /// The user clicked the check box.
    void SignalCheckStateChanged(bool checked);
    /// A slot may take the card out of its layout and delete it.
    void SignalButtonClicked(QString objectName);

protected slots:
    void OnCheckStateChanged(bool bChecked);
    void OnBtnClicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    const std::unique_ptr<class YvCardPrivate> m_d;
};

} // namespace YVGUI
