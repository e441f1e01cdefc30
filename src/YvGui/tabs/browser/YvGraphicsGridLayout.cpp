/*
 * Wraps items into rows that fit the viewport, and keeps the flow between calls. ReLayout() starts
 * a fresh flow and places everything, while AddItem() may continue the kept one and place just the
 * new item. Insertion and removal always lay out from the start.
 */
#include <YvGui/tabs/browser/YvGraphicsGridLayout.h>

#include <YvGui/tabs/browser/LayoutItems_p.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>

namespace YVGUI {

class YvGraphicsGridLayoutPrivate
{
public:
    explicit YvGraphicsGridLayoutPrivate(YvPictureBrowser* browser)
        : m_items(browser)
    {
    }

    void PlaceFrom(int first);

    LayoutItems m_items;
    RowFlow m_flow;
};

// The flow must already stand where the item at this index belongs: fresh for 0, otherwise as the
// previous call left it. A scene is required.
void YvGraphicsGridLayoutPrivate::PlaceFrom(int first)
{
    for (int index = first; index < m_items.Count(); ++index) {
        const QSizeF size = m_items.SizeAt(index);
        if (!m_flow.HasRoomFor(size.width()))
            m_flow.StartRow();
        m_items.At(index)->setPos(m_flow.Place(size));
        m_items.At(index)->setVisible(true);
    }
    m_items.MarkPlaced();
    // The scene is sized last, when the height of the final row is known.
    m_items.Scene()->setSceneRect(m_flow.Extent());
}

YvGraphicsGridLayout::YvGraphicsGridLayout(YvPictureBrowser* browser)
    : YvGraphicsLayout(browser)
    , m_d(std::make_unique<YvGraphicsGridLayoutPrivate>(browser))
{
}

YvGraphicsGridLayout::~YvGraphicsGridLayout() = default;

int YvGraphicsGridLayout::AddItem(QGraphicsItem* item)
{
    return m_d->m_items.Add(item, [this] {
        // The kept flow fits only the viewport, margins and spacings it was started with. If one
        // of them has changed, the earlier rows have to be broken anew as well.
        if (m_d->m_items.OnlyLastIsUnplaced() && m_d->m_flow.Frame() == m_d->m_items.Frame(*this))
            m_d->PlaceFrom(GetItemCount() - 1);
        else
            ReLayout();
    });
}

int YvGraphicsGridLayout::InsertItem(int index, QGraphicsItem* item)
{
    return m_d->m_items.Insert(index, item, [this] { ReLayout(); });
}

QGraphicsItem* YvGraphicsGridLayout::TakeAt(int index)
{
    return m_d->m_items.Take(index, [this] { ReLayout(); });
}

bool YvGraphicsGridLayout::SwapItem(int, int)
{
    return false;
}

QRectF YvGraphicsGridLayout::ActualItemRect(int)
{
    return {};
}

void YvGraphicsGridLayout::ReLayout()
{
    // Once the last item is taken out, this returns early and the scene keeps its size.
    if (!m_d->m_items.CanArrange())
        return;
    m_d->m_flow = RowFlow(m_d->m_items.Frame(*this));
    m_d->PlaceFrom(0);
}

QGraphicsItem* YvGraphicsGridLayout::ItemAt(int index) const
{
    return m_d->m_items.At(index);
}

int YvGraphicsGridLayout::IndexOfItem(QGraphicsItem* item) const
{
    return m_d->m_items.IndexOf(item);
}

int YvGraphicsGridLayout::GetItemCount() const
{
    return m_d->m_items.Count();
}

QList<QGraphicsItem*> YvGraphicsGridLayout::GetItems()
{
    return m_d->m_items.All();
}

void YvGraphicsGridLayout::DeleteAllItems()
{
    m_d->m_items.Delete();
}

} // namespace YVGUI

#include "moc_YvGraphicsGridLayout.cpp"
