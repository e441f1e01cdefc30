#pragma once

#include <YvGui/tabs/browser/YvGraphicsLayout.h>

#include <memory>

namespace YVGUI {

class YvPictureBrowser;

/// Lays items out in one row, as a strip of the latest events.
///
/// The browser scrolls to each added item until the user chooses one, and again once the selection
/// is cleared. A strip that grows leftward also stops following while its scroll bar is left
/// anywhere but at the newest end. ActualItemRect() is always empty.
class YVGUI_EXPORT YvGraphicsHorLayout : public YvGraphicsLayout
{
    Q_OBJECT

public:
    /// The way in which the strip grows.
    enum LayoutDirection {
        LeftToRight = 0,
        RightToLeft = 1,
    };

    /// Aligns the scene of \a browser with the edge at which the strip starts.
    YvGraphicsHorLayout(LayoutDirection direction, YvPictureBrowser* browser);
    ~YvGraphicsHorLayout() override;

    int AddItem(QGraphicsItem* item) override;
    int InsertItem(int index, QGraphicsItem* item) override;
    QGraphicsItem* ItemAt(int index) const override;
    QGraphicsItem* TakeAt(int index) override;
    int IndexOfItem(QGraphicsItem* item) const override;
    int GetItemCount() const override;
    QList<QGraphicsItem*> GetItems() override;
    bool SwapItem(int first, int second) override;
    QRectF ActualItemRect(int index) override;
    void DeleteAllItems() override;
    void ReLayout() override;

    /// The topmost item of the layout under \a scenePoint, or null.
    virtual QGraphicsItem* ItemAt(const QPointF& scenePoint) const;

    /// Scrolls by the single step.
    void MoveLeft();
    void MoveRight();
    /// 60 pixels at first.
    void SetSingleStep(int step);

    /// Has no effect: following the newest item cannot be switched off.
    void SetOpenAutoMoveEnable(bool enable);

private slots:
    void OnClickedItem(QGraphicsItem* pItem);
    void OnSliderReleased();

private:
    const std::unique_ptr<class YvGraphicsHorLayoutPrivate> m_d;
};

} // namespace YVGUI
