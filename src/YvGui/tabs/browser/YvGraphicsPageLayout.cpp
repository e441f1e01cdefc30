/*
 * Divides the items into pages of rows times columns cells, places those of the current page and
 * hides the others. Insertion, removal and a new grid lay out again and then recount the pages,
 * while page turns go through TurnTo(), which lays out before it signals. The page count is stored
 * rather than computed on request, and page turns are checked against the stored value.
 */
#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>

#include <YvGui/tabs/browser/LayoutItems_p.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>

namespace YVGUI {

namespace {

// As a dragged index it matches no item, so a plain page turn shows nothing extra. GetLastIndex()
// also returns it for the last page.
constexpr int kNoItem = -1;

} // namespace

class YvGraphicsPageLayoutPrivate
{
public:
    explicit YvGraphicsPageLayoutPrivate(YvPictureBrowser* browser)
        : m_items(browser)
    {
    }

    void PlaceFrom(int first);
    int PagesNeeded() const { return m_grid.PagesFor(m_items.Count()); }

    LayoutItems m_items;
    RowFlow m_flow;
    PageGrid m_grid;
    int m_currentPage = 0;
    // The count last announced, which is compared with PagesNeeded() to see whether a signal is
    // due.
    int m_pageCount = 0;
};

// Items on other pages are hidden without advancing the flow, so the current page always starts at
// the top left.
void YvGraphicsPageLayoutPrivate::PlaceFrom(int first)
{
    for (int index = first; index < m_items.Count(); ++index) {
        const bool onPage = m_grid.PageOf(index) == m_currentPage;
        if (onPage) {
            // A row ends by count, not by width: with 3 columns, the fourth item finds 3 in the
            // row and starts the next.
            if (m_flow.ItemsInRow() >= m_grid.columns)
                m_flow.StartRow();
            m_items.At(index)->setPos(m_flow.Place(m_items.SizeAt(index)));
        }
        m_items.At(index)->setVisible(onPage);
    }
    m_items.MarkPlaced();

    QRectF extent = m_flow.Extent();
    // The flow's extent grows only in height, so the width is raised here to that of the widest
    // single item.
    extent.setWidth(qMax(extent.width(), m_flow.WidestItem()));
    m_items.Scene()->setSceneRect(extent);
}

YvGraphicsPageLayout::YvGraphicsPageLayout(YvPictureBrowser* browser)
    : YvGraphicsLayout(browser)
    , m_d(std::make_unique<YvGraphicsPageLayoutPrivate>(browser))
{
}

YvGraphicsPageLayout::~YvGraphicsPageLayout() = default;

int YvGraphicsPageLayout::AddItem(QGraphicsItem* item)
{
    return m_d->m_items.Add(item, [this] {
        // Placing just the new item requires that the earlier places still hold and that the flow
        // was started with the present frame.
        if (!m_d->m_items.OnlyLastIsUnplaced() || !(m_d->m_flow.Frame() == m_d->m_items.Frame(*this)))
            return ReLayoutAndRecount();
        m_d->PlaceFrom(GetItemCount() - 1);
        // The short path has to recount too, since the new item may open a page.
        UpdatePageCount();
    });
}

int YvGraphicsPageLayout::InsertItem(int index, QGraphicsItem* item)
{
    return m_d->m_items.Insert(index, item, [this] { ReLayoutAndRecount(); });
}

QGraphicsItem* YvGraphicsPageLayout::TakeAt(int index)
{
    return m_d->m_items.Take(index, [this] { ReLayoutAndRecount(); });
}

bool YvGraphicsPageLayout::SwapItem(int first, int second)
{
    return m_d->m_items.Swap(first, second);
}

QRectF YvGraphicsPageLayout::ActualItemRect(int index)
{
    const LayoutItems& items = m_d->m_items;
    if (!items.At(index))
        return {};
    // The cell follows from the sizes and the index alone, so an item that has been moved
    // elsewhere does not affect it.
    return m_d->m_grid.CellRect(items.Frame(*this), index, [&items](int other) { return items.SizeAt(other); });
}

void YvGraphicsPageLayout::ReLayout()
{
    if (!m_d->m_items.CanArrange())
        return;
    m_d->m_flow = RowFlow(m_d->m_items.Frame(*this));
    m_d->PlaceFrom(0);
}

QGraphicsItem* YvGraphicsPageLayout::ItemAt(int index) const
{
    return m_d->m_items.At(index);
}

int YvGraphicsPageLayout::IndexOfItem(QGraphicsItem* item) const
{
    return m_d->m_items.IndexOf(item);
}

int YvGraphicsPageLayout::GetItemCount() const
{
    return m_d->m_items.Count();
}

QList<QGraphicsItem*> YvGraphicsPageLayout::GetItems()
{
    return m_d->m_items.All();
}

void YvGraphicsPageLayout::DeleteAllItems()
{
    m_d->m_items.Delete();
}

QGraphicsItem* YvGraphicsPageLayout::ItemAt(const QPointF& scenePoint) const
{
    return TopmostItem(m_d->m_items.Scene(), scenePoint, m_d->m_items.All());
}

QList<QGraphicsItem*> YvGraphicsPageLayout::ItemsAt(const QPointF& scenePoint)
{
    const QGraphicsScene* scene = m_d->m_items.Scene();
    // Unlike ItemAt(), this also returns items of the scene that the layout does not hold.
    return scene ? scene->items(scenePoint) : QList<QGraphicsItem*>();
}

void YvGraphicsPageLayout::SetPageCellCount(int rows, int columns)
{
    // A value of zero or less leaves its dimension as it was, so (0, 4) changes only the columns.
    if (rows > 0)
        m_d->m_grid.rows = rows;
    if (columns > 0)
        m_d->m_grid.columns = columns;
    ReLayoutAndRecount();
}

void YvGraphicsPageLayout::UpdatePageCount()
{
    const int count = m_d->PagesNeeded();
    // The new count is stored before the signal, so a slot that asks for it gets the new value.
    // With 2 rows of 2, 4 items need one page and a fifth makes it two.
    if (std::exchange(m_d->m_pageCount, count) != count)
        emit SignalPageCountChanged(count);
}

int YvGraphicsPageLayout::GetPageCount() const
{
    return m_d->m_pageCount;
}

int YvGraphicsPageLayout::GetCurrentPage() const
{
    return m_d->m_currentPage;
}

void YvGraphicsPageLayout::SetCurrentPage(int page)
{
    if (page != m_d->m_currentPage && page >= 0 && page < m_d->m_pageCount)
        TurnTo(page, kNoItem);
}

void YvGraphicsPageLayout::NextPage()
{
    MoveNextPage(kNoItem);
}

void YvGraphicsPageLayout::PrePage()
{
    MovePrePage(kNoItem);
}

void YvGraphicsPageLayout::MoveNextPage(int draggedIndex)
{
    if (m_d->m_currentPage < m_d->m_pageCount - 1)
        TurnTo(m_d->m_currentPage + 1, draggedIndex);
}

void YvGraphicsPageLayout::MovePrePage(int draggedIndex)
{
    if (m_d->m_currentPage > 0)
        TurnTo(m_d->m_currentPage - 1, draggedIndex);
}

void YvGraphicsPageLayout::MoveReLayout(int draggedIndex)
{
    ReLayout();
    // The layout has just hidden a dragged item that belongs to another page. Showing it again
    // lets it stay in sight across the page turn.
    if (QGraphicsItem* dragged = ItemAt(draggedIndex))
        dragged->setVisible(true);
}

int YvGraphicsPageLayout::GetFirstIndex()
{
    return m_d->m_grid.FirstIndexOf(m_d->m_currentPage);
}

int YvGraphicsPageLayout::GetLastIndex()
{
    const int nextPage = m_d->m_currentPage + 1;
    // With 4 cells a page, page 1 of 3 ends at 2 * 4 - 1 = 7.
    return nextPage == m_d->m_pageCount ? kNoItem : m_d->m_grid.FirstIndexOf(nextPage) - 1;
}

QRectF YvGraphicsPageLayout::GetLastEmptyArea()
{
    const QGraphicsScene* scene = m_d->m_items.Scene();
    if (!scene)
        return {};
    const QRectF last = ActualItemRect(GetItemCount() - 1);
    // Reaches from the last item's right edge to the scene's width, at the height of that item.
    return {last.right(), last.y(), scene->width() - last.right(), last.height()};
}

void YvGraphicsPageLayout::DeleteItems(const std::function<bool(QGraphicsItem*)>& doomed)
{
    m_d->m_items.Delete(doomed);
    // ReLayout() does nothing when no item is left, so the scene is first shrunk to the viewport
    // here.
    if (QGraphicsScene* scene = m_d->m_items.Scene())
        scene->setSceneRect(m_d->m_items.Frame(*this).area);
    ReLayout();

    // A slot may delete the layout, so this is checked before members are read again.
    const QPointer<YvGraphicsPageLayout> alive(this);
    // Each lost page is announced separately: going from 5 pages to 3 emits 4 and then 3.
    while (alive && m_d->m_pageCount > m_d->PagesNeeded())
        emit SignalPageCountChanged(--m_d->m_pageCount);
}

void YvGraphicsPageLayout::TurnTo(int page, int draggedIndex)
{
    // The page must be set first, because placing depends on it. The signal comes last, when the
    // new page is already in place.
    m_d->m_currentPage = page;
    MoveReLayout(draggedIndex);
    emit SignalCurrentPageChanged(page);
}

void YvGraphicsPageLayout::ReLayoutAndRecount()
{
    ReLayout();
    // Runs even if ReLayout() returned early, so that taking out the last item brings the count to
    // 0.
    UpdatePageCount();
}

} // namespace YVGUI

#include "moc_YvGraphicsPageLayout.cpp"
