/*
 * Keeps a list of graphics items and a hash from item to index in step, and moves the items in and
 * out of the view's scene. Adding and taking settle list, hash and scene first and then run the
 * caller's arrange callback, which therefore sees the final state. The count of placed items, the
 * last one's size and a zero-length timer together decide whether a layout may place just the
 * newest item and leave the others alone.
 */
#include <YvGui/tabs/browser/LayoutItems_p.h>

#include <YvGui/tabs/browser/YvGraphicsLayout.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

namespace YVGUI {

namespace {

// The placed count must exceed this, so the 34th item is the first that can be placed without a
// full layout.
constexpr int kShortList = 32;

} // namespace

QGraphicsItem* TopmostItem(const QGraphicsScene* scene, const QPointF& point, const QList<QGraphicsItem*>& candidates)
{
    if (!scene)
        return nullptr;
    // The scene returns items in descending stacking order, so the first match is the topmost
    // candidate, even with other items above it.
    const QList<QGraphicsItem*> stack = scene->items(point);
    const auto found = std::find_first_of(stack.begin(), stack.end(), candidates.begin(), candidates.end());
    return found == stack.end() ? nullptr : *found;
}

LayoutItems::LayoutItems(QGraphicsView* view)
    : m_view(view)
{
    m_placesTrusted.setSingleShot(true);
}

QGraphicsView* LayoutItems::View() const
{
    return m_view;
}

QGraphicsScene* LayoutItems::Scene() const
{
    return m_view ? m_view->scene() : nullptr;
}

bool LayoutItems::CanArrange() const
{
    return Scene() && !m_items.isEmpty();
}

LayoutFrame LayoutItems::Frame(YvGraphicsLayout& layout) const
{
    return {m_view->viewport()->rect(), layout.GetScenceMargins(), layout.GetHorizontalSpacing(),
            layout.GetVerticalSpacing()};
}

QSizeF LayoutItems::SizeAt(int index) const
{
    const QGraphicsItem* item = At(index);
    return item ? item->boundingRect().size() : QSizeF(0, 0);
}

int LayoutItems::Add(QGraphicsItem* item, const Arrange& arrange)
{
    const int index = IndexOf(item);
    // An item that is already held gets no arrange call.
    return index >= 0 ? index : Insert(Count(), item, arrange);
}

int LayoutItems::Insert(int index, QGraphicsItem* item, const Arrange& arrange)
{
    if (!item || !Scene() || m_indices.contains(item))
        return -1;

    index = qBound(0, index, Count());
    m_items.insert(index, item);
    // The items from here on have shifted by one.
    Renumber(index);
    if (item->scene() != Scene())
        Scene()->addItem(item);
    arrange();
    return index;
}

QGraphicsItem* LayoutItems::Take(int index, const Arrange& arrange)
{
    QGraphicsItem* item = At(index);
    if (!item)
        return nullptr;

    m_items.removeAt(index);
    m_indices.remove(item);
    Renumber(index);
    if (Scene() && item->scene() == Scene())
        Scene()->removeItem(item);
    arrange();
    return item;
}

bool LayoutItems::Swap(int first, int second)
{
    if (!At(first) || !At(second))
        return false;

    m_items.swapItemsAt(first, second);
    m_indices[At(first)] = first;
    m_indices[At(second)] = second;
    // Both items still stand at their old places, so the next addition must not build on them.
    m_placedCount = 0;
    return true;
}

void LayoutItems::Delete(const std::function<bool(QGraphicsItem*)>& doomed)
{
    // The list is settled first, because deleting a selected item reaches the host's slots.
    const QList<QGraphicsItem*> before = std::exchange(m_items, {});
    QList<QGraphicsItem*> deleted;
    for (QGraphicsItem* item : before)
        (!doomed || doomed(item) ? deleted : m_items).append(item);
    m_indices.clear();
    Renumber(0);
    qDeleteAll(deleted);
}

void LayoutItems::MarkPlaced()
{
    m_placedCount = Count();
    m_lastPlacedSize = SizeAt(Count() - 1);
    // A running timer is not restarted, so steady additions cannot prolong the trust.
    if (!m_placesTrusted.isActive())
        m_placesTrusted.start(0);
}

bool LayoutItems::OnlyLastIsUnplaced() const
{
    return m_placedCount > kShortList && m_placedCount == Count() - 1 && m_placesTrusted.isActive()
           && SizeAt(m_placedCount - 1) == m_lastPlacedSize;
}

void LayoutItems::Renumber(int from)
{
    for (int index = from; index < Count(); ++index)
        m_indices.insert(m_items.at(index), index);
    // Appending behind 40 placed items starts at 40 and keeps the count; a change at 39 or before
    // resets it.
    if (from < m_placedCount)
        m_placedCount = 0;
}

} // namespace YVGUI
