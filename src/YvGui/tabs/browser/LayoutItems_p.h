#pragma once

#include <YvGui/tabs/browser/Placement_p.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

namespace YVGUI {

class YvGraphicsLayout;

/// The topmost of \a candidates whose shape contains \a point of \a scene, which may be null.
QGraphicsItem* TopmostItem(const QGraphicsScene* scene, const QPointF& point, const QList<QGraphicsItem*>& candidates);

/// The ordered items of a layout, and their membership of the view's scene. Placing them is the
/// layout's job, which the operations that change the list call back for.
class LayoutItems
{
public:
    using Arrange = std::function<void()>;

    explicit LayoutItems(QGraphicsView* view);

    QGraphicsView* View() const;
    QGraphicsScene* Scene() const;
    /// Whether there are items, and a scene to place them in.
    bool CanArrange() const;
    /// The viewport, with the settings of \a layout. Needs a view.
    LayoutFrame Frame(YvGraphicsLayout& layout) const;

    const QList<QGraphicsItem*>& All() const { return m_items; }
    int Count() const { return m_items.size(); }
    QGraphicsItem* At(int index) const { return m_items.value(index); }
    int IndexOf(QGraphicsItem* item) const { return m_indices.value(item, -1); }
    QSizeF SizeAt(int index) const;

    int Add(QGraphicsItem* item, const Arrange& arrange);
    int Insert(int index, QGraphicsItem* item, const Arrange& arrange);
    QGraphicsItem* Take(int index, const Arrange& arrange);
    bool Swap(int first, int second);
    /// Deletes the items that \a doomed selects; without it, all.
    void Delete(const std::function<bool(QGraphicsItem*)>& doomed = {});

    /// Notes that all items have just been placed.
    void MarkPlaced();
    /// Whether only the last item lacks its place, so that filling a long list need not take
    /// quadratic time. Nothing tells a layout that an item has changed its size, so earlier places
    /// are trusted only until the event loop turns, and never in a short list.
    bool OnlyLastIsUnplaced() const;

private:
    void Renumber(int from);

    const QPointer<QGraphicsView> m_view;
    QList<QGraphicsItem*> m_items;
    QHash<QGraphicsItem*, int> m_indices;

    int m_placedCount = 0;
    QSizeF m_lastPlacedSize;
    QTimer m_placesTrusted;
};

} // namespace YVGUI
