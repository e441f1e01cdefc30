#pragma once

#include <YvGui/tabs/browser/YvGraphicsLayout.h>

#include <functional>
#include <memory>

namespace YVGUI {

class YvPictureBrowser;

/// Shows items page by page, in a fixed number of rows and columns. Pages count from 0.
///
/// A row takes its columns however wide the viewport is. Items of other pages are hidden. The
/// current page stays as it is when pages go away, even if it then lies past the end.
class YVGUI_EXPORT YvGraphicsPageLayout : public YvGraphicsLayout
{
    Q_OBJECT

public:
    explicit YvGraphicsPageLayout(YvPictureBrowser* browser);
    ~YvGraphicsPageLayout() override;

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
    /// All items of the scene under \a scenePoint, topmost first, whether the layout holds them or not.
    QList<QGraphicsItem*> ItemsAt(const QPointF& scenePoint);

    /// Sets the size of a page, 100 x 100 at first. A 0 keeps that count.
    void SetPageCellCount(int rows, int columns);
    /// Counts the pages again. Only DeleteAllItems() leaves this to you.
    void UpdatePageCount();
    int GetPageCount() const;
    int GetCurrentPage() const;

    /// A page that does not exist is ignored.
    void SetCurrentPage(int page);
    void NextPage();
    void PrePage();

    /// \name While an item is dragged
    /// NextPage(), PrePage() and ReLayout(), but the item at \a draggedIndex stays visible.
    ///@{
    void MoveNextPage(int draggedIndex);
    void MovePrePage(int draggedIndex);
    void MoveReLayout(int draggedIndex);
    ///@}

    /// The index of the current page's first cell.
    int GetFirstIndex();
    /// The index of its last cell, or -1 on the last page.
    int GetLastIndex();
    /// The free strip from the last item to the right edge of the scene.
    QRectF GetLastEmptyArea();

signals:
    void SignalCurrentPageChanged(int page);
    void SignalPageCountChanged(int count);

private:
    friend class YvTabPanel;

    /// Has the effect and the signals of taking out and deleting one by one each item that \a doomed
    /// selects, but lays out only once.
    void DeleteItems(const std::function<bool(QGraphicsItem*)>& doomed);
    void TurnTo(int page, int draggedIndex);
    void ReLayoutAndRecount();

    const std::unique_ptr<class YvGraphicsPageLayoutPrivate> m_d;
};

} // namespace YVGUI
