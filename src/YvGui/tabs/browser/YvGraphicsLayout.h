#pragma once

#include <YvGui/Export.h>

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRectF>

class QGraphicsItem;
class QGraphicsView;

namespace YVGUI {

/// Keeps the items of a YvPictureBrowser in order, places them and sizes the scene around them.
///
/// The scene owns the items. Take an item out with TakeAt() before you delete it. Spacings and
/// margins take effect at the next ReLayout(), which the browser calls whenever it is resized.
class YVGUI_EXPORT YvGraphicsLayout : public QObject
{
    Q_OBJECT

public:
    /// The layout becomes a child of \a view.
    explicit YvGraphicsLayout(QGraphicsView* view);

    /// Appends \a item to the layout and its scene, and returns its index. An item that the layout
    /// holds already stays where it is. Returns -1 for a null item and without a scene.
    virtual int AddItem(QGraphicsItem* item) = 0;
    /// Like AddItem(), at \a index clamped to the list; an item that is held already gives -1.
    virtual int InsertItem(int index, QGraphicsItem* item) = 0;
    /// Null if there is no such index.
    virtual QGraphicsItem* ItemAt(int index) const = 0;
    /// Takes the item out of layout and scene, and hands it to the caller. Null if there is no such index.
    virtual QGraphicsItem* TakeAt(int index) = 0;
    /// -1 if the layout does not hold \a item.
    virtual int IndexOfItem(QGraphicsItem* item) const = 0;
    virtual int GetItemCount() const = 0;
    virtual QList<QGraphicsItem*> GetItems() = 0;
    /// Exchanges two items in the order, if the layout can. They move at the next ReLayout().
    virtual bool SwapItem(int first, int second) = 0;
    /// The cell of \a index, wherever its item is now. Empty if the layout has no cells.
    virtual QRectF ActualItemRect(int index) = 0;
    /// Deletes the items. The scene keeps its size.
    virtual void DeleteAllItems() = 0;
    /// Places all items. Does nothing while there are none.
    virtual void ReLayout() = 0;

    /// The gap between the items of a row; 0 at first.
    int GetHorizontalSpacing() const;
    void SetHorizontalSpacing(int spacing);

    /// The gap between rows; 10 at first.
    int GetVerticalSpacing() const;
    void SetVerticalSpacing(int spacing);

    /// The room around the items; none at first.
    QMargins GetScenceMargins();
    void GetScenceMargins(int* left, int* top, int* right, int* bottom) const;
    void SetScenceMargins(const QMargins& margins);
    void SetScenceMargins(int left, int top, int right, int bottom);

private:
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 10;
    QMargins m_margins;
};

} // namespace YVGUI
