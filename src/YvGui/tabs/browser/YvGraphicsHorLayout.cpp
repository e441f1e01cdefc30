/*
 * Places items side by side in one row that grows to the right or to the left, as fixed at
 * construction. An added item is set against its predecessor alone, and the view then scrolls to
 * the newest end while the following flag is set. Insertion, removal and ReLayout() handle the
 * whole row. Signals of the browser and its scroll bar maintain the flag.
 */
#include <YvGui/tabs/browser/YvGraphicsHorLayout.h>

#include <YvGui/tabs/browser/LayoutItems_p.h>
#include <YvGui/tabs/browser/YvPictureBrowser.h>

#include <QScrollBar>

#include <cmath>

namespace YVGUI {

class YvGraphicsHorLayoutPrivate
{
public:
    YvGraphicsHorLayoutPrivate(YvGraphicsHorLayout::LayoutDirection direction, YvPictureBrowser* browser)
        : m_items(browser)
        , m_leftward(direction == YvGraphicsHorLayout::RightToLeft)
    {
    }

    void PlaceLast(const LayoutFrame& frame);
    void PlaceAllRightward(const LayoutFrame& frame);
    void PlaceAllLeftward(LayoutFrame frame);
    void ScrollBy(int distance);
    QScrollBar* ScrollBar() const { return m_items.View()->horizontalScrollBar(); }
    // A leftward strip has its newest item at the left, which is the minimum of the scroll bar.
    int NewestEnd() const { return m_leftward ? ScrollBar()->minimum() : ScrollBar()->maximum(); }

    LayoutItems m_items;
    const bool m_leftward;
    int m_singleStep = 60;
    bool m_following = true;
};

// Reads the position of the previous item instead of summing all widths, so the cost does not grow
// with the strip.
void YvGraphicsHorLayoutPrivate::PlaceLast(const LayoutFrame& frame)
{
    const int last = m_items.Count() - 1;
    const QGraphicsItem* previous = m_items.At(last - 1);
    const qreal width = m_items.SizeAt(last).width();

    qreal x = 0;
    if (m_leftward) {
        // With a right edge of 400, a margin of 10 and gaps of 5, a first item 100 wide goes to
        // 290 and a second one 80 wide to 290 - 5 - 80 = 205.
        x = (previous ? previous->scenePos().x() - frame.horizontalSpacing : frame.area.right() - frame.margins.right())
            - width;
    } else {
        x = previous ? previous->scenePos().x() + m_items.SizeAt(last - 1).width() + frame.horizontalSpacing
                     : frame.area.x() + frame.margins.left();
    }
    m_items.At(last)->setPos(x, frame.margins.top());
    // The strip ends at the new item's left edge when it grows leftward, and at its right edge
    // otherwise.
    m_items.Scene()->setSceneRect(m_leftward ? LeftwardStripExtent(frame, x) : RightwardStripExtent(frame, x + width));
}

void YvGraphicsHorLayoutPrivate::PlaceAllRightward(const LayoutFrame& frame)
{
    // The row never wraps, because StartRow() is not called.
    RowFlow row(frame);
    for (int index = 0; index < m_items.Count(); ++index) {
        m_items.At(index)->setPos(row.Place(m_items.SizeAt(index)));
        m_items.At(index)->setVisible(true);
    }
    // Needs at least one item, which ReLayout() checks beforehand.
    const qreal end = m_items.All().last()->x() + m_items.SizeAt(m_items.Count() - 1).width();
    m_items.Scene()->setSceneRect(RightwardStripExtent(frame, end));
}

void YvGraphicsHorLayoutPrivate::PlaceAllLeftward(LayoutFrame frame)
{
    // This direction measures from the widget's own edge, frame and scroll bar included.
    frame.area = m_items.View()->rect();
    // One gap is added in advance, because the loop subtracts a gap before each item, the first
    // included.
    qreal x = frame.area.right() - frame.margins.right() + frame.horizontalSpacing;
    for (int index = 0; index < m_items.Count(); ++index) {
        // Cuts the fraction off, so that items stand on whole coordinates: 289.5 becomes 289. The
        // next item starts from the cut value.
        x = std::trunc(x - frame.horizontalSpacing - m_items.SizeAt(index).width());
        m_items.At(index)->setPos(x, frame.margins.top());
        m_items.At(index)->setVisible(true);
    }
    m_items.Scene()->setSceneRect(LeftwardStripExtent(frame, x));
    m_items.Scene()->update();
}

void YvGraphicsHorLayoutPrivate::ScrollBy(int distance)
{
    // The view may be gone, in which case nothing happens. The scroll bar itself clamps the value
    // to its range.
    if (m_items.View())
        ScrollBar()->setValue(ScrollBar()->value() + distance);
}

YvGraphicsHorLayout::YvGraphicsHorLayout(LayoutDirection direction, YvPictureBrowser* browser)
    : YvGraphicsLayout(browser)
    , m_d(std::make_unique<YvGraphicsHorLayoutPrivate>(direction, browser))
{
    // Without a browser there is no scroll bar to connect to. Additions then fail with -1, as
    // there is no scene either.
    if (!browser)
        return;
    connect(browser, &YvPictureBrowser::SignalClickedItem, this, &YvGraphicsHorLayout::OnClickedItem);
    connect(browser, &YvPictureBrowser::SignalCurrentChanged, this, &YvGraphicsHorLayout::OnClickedItem);
    connect(m_d->ScrollBar(), &QScrollBar::sliderReleased, this, &YvGraphicsHorLayout::OnSliderReleased);
    // The alignment shows while the strip is narrower than the view.
    browser->setAlignment(m_d->m_leftward ? Qt::AlignRight : Qt::AlignLeft);
}

YvGraphicsHorLayout::~YvGraphicsHorLayout() = default;

int YvGraphicsHorLayout::AddItem(QGraphicsItem* item)
{
    // This runs only after the item has entered the scene, so the view and its scroll bar exist
    // here.
    return m_d->m_items.Add(item, [this] {
        m_d->PlaceLast(m_d->m_items.Frame(*this));
        // PlaceLast() has resized the scene by now, so the end of the scroll range already takes
        // in the new item.
        if (m_d->m_following)
            m_d->ScrollBar()->setValue(m_d->NewestEnd());
    });
}

int YvGraphicsHorLayout::InsertItem(int index, QGraphicsItem* item)
{
    return m_d->m_items.Insert(index, item, [this] { ReLayout(); });
}

QGraphicsItem* YvGraphicsHorLayout::TakeAt(int index)
{
    return m_d->m_items.Take(index, [this] { ReLayout(); });
}

bool YvGraphicsHorLayout::SwapItem(int first, int second)
{
    return m_d->m_items.Swap(first, second);
}

QRectF YvGraphicsHorLayout::ActualItemRect(int)
{
    return {};
}

void YvGraphicsHorLayout::ReLayout()
{
    if (!m_d->m_items.CanArrange())
        return;
    if (m_d->m_leftward)
        m_d->PlaceAllLeftward(m_d->m_items.Frame(*this));
    else
        m_d->PlaceAllRightward(m_d->m_items.Frame(*this));
}

QGraphicsItem* YvGraphicsHorLayout::ItemAt(int index) const
{
    return m_d->m_items.At(index);
}

int YvGraphicsHorLayout::IndexOfItem(QGraphicsItem* item) const
{
    return m_d->m_items.IndexOf(item);
}

int YvGraphicsHorLayout::GetItemCount() const
{
    return m_d->m_items.Count();
}

QList<QGraphicsItem*> YvGraphicsHorLayout::GetItems()
{
    return m_d->m_items.All();
}

void YvGraphicsHorLayout::DeleteAllItems()
{
    m_d->m_items.Delete();
}

QGraphicsItem* YvGraphicsHorLayout::ItemAt(const QPointF& scenePoint) const
{
    // Limiting the search to the layout's own items skips anything else that the scene shows at
    // this point.
    return TopmostItem(m_d->m_items.Scene(), scenePoint, m_d->m_items.All());
}

void YvGraphicsHorLayout::MoveLeft()
{
    m_d->ScrollBy(-m_d->m_singleStep);
}

void YvGraphicsHorLayout::MoveRight()
{
    m_d->ScrollBy(m_d->m_singleStep);
}

void YvGraphicsHorLayout::SetSingleStep(int step)
{
    m_d->m_singleStep = step;
}

void YvGraphicsHorLayout::SetOpenAutoMoveEnable(bool) {}

void YvGraphicsHorLayout::OnClickedItem(QGraphicsItem* pItem)
{
    m_d->m_following = !pItem;
}

void YvGraphicsHorLayout::OnSliderReleased()
{
    // A rightward strip ignores the slider, and only the selection changes its flag.
    if (m_d->m_leftward)
        m_d->m_following = m_d->ScrollBar()->value() == m_d->NewestEnd();
}

} // namespace YVGUI

#include "moc_YvGraphicsHorLayout.cpp"
