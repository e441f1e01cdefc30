#pragma once

#include <YvGui/tabs/browser/YvGraphicsLayout.h>

#include <memory>

namespace YVGUI {

class YvPictureBrowser;

/// Flows items from left to right and wraps at the edge of the viewport, so the browser scrolls
/// only vertically. A row is as high as its tallest item.
///
/// The flow has no fixed cells: SwapItem() refuses, and ActualItemRect() is always empty.
class YVGUI_EXPORT YvGraphicsGridLayout : public YvGraphicsLayout
{
    Q_OBJECT

public:
    explicit YvGraphicsGridLayout(YvPictureBrowser* browser);
    ~YvGraphicsGridLayout() override;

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

private:
    const std::unique_ptr<class YvGraphicsGridLayoutPrivate> m_d;
};

} // namespace YVGUI
