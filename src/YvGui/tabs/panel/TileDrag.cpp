/*
 * Turns the mouse and drag events of a tab panel's scene into reordering, page turns, drags out of
 * the panel and drops into it. Handle() sorts the events: Press() picks a tile, Move() reorders it
 * or starts a drag, and Release() settles it. Nearly all paths finish through EndPress(), which
 * clears the state of the press. DragOut() runs a nested event loop and can outlive the panel, so
 * DeliverMove() holds it back until the scene has finished with the mouse move.
 */
#include <YvGui/tabs/panel/TileDrag_p.h>

#include <YvGui/tabs/panel/DragFormat_p.h>
#include <YvGui/tabs/panel/YvTabPanel_p.h>
#include <YvGui/theme/ResourceCache_p.h>

#include <QApplication>
#include <QDrag>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

namespace YVGUI {

namespace {

// Above the resting tiles, which EndPress() returns to 0, and below the marker.
constexpr qreal kPressedZ = 65;
constexpr qreal kMarkerZ = 70;
constexpr qreal kMarkerWidth = 2;
constexpr int kGlideMs = 500;

QPoint Truncated(const QPointF& point)
{
    return {int(point.x()), int(point.y())};
}

/// Whether a tile from the cell \a home, now centred on \a centre, has passed the middle of \a other.
/// A cell straight above or below is never passed.
bool HasPassed(const QRectF& home, const QPointF& centre, const QRectF& other)
{
    // Going right from a cell at x = 0, a tile passes a cell at x = 100 that is 80 wide once its
    // centre is beyond 140. After the two swap, it has to come back below 40 to pass the other
    // again, so the tiles don't flicker.
    return (other.x() > home.x() && centre.x() > other.center().x())
           || (other.x() < home.x() && centre.x() < other.center().x());
}

/// How long \a tile takes to cover its offset, at one tile's width for a whole glide.
int SettlingMs(const YvTabPanelItem& tile)
{
    const int width = int(tile.size().width());
    // For a tile 100 wide, an offset of 40 takes 200 ms, and 250 is held to the full 500 ms.
    return width == 0 ? kGlideMs : qMin(qAbs(tile.GetOffset().x()) * kGlideMs / width, kGlideMs);
}

/// Accepts \a event if it carries a tile.
bool AcceptTile(QGraphicsSceneDragDropEvent* event)
{
    if (!event->mimeData())
        return false;
    event->setAccepted(DragFormat::CanRead(*event->mimeData()));
    if (event->isAccepted())
        event->setDropAction(Qt::MoveAction);
    return event->isAccepted();
}

/// Such a target takes the drag's plain text and has no use for the tile.
bool IsTextField(const QObject* target)
{
    // In a text edit the drop target is the viewport, whose parent is the edit itself.
    const QObject* area = target->parent();
    return qobject_cast<const QLineEdit*>(target) || qobject_cast<const QTextEdit*>(area)
           || qobject_cast<const QPlainTextEdit*>(area);
}

/// Drags \a tile until it is dropped, and returns whether this application has taken it.
bool RunDrag(YvTabPanel* source, const YvTabPanelItem& tile)
{
    // Qt deletes the drag object itself once the drag is over, and the drag owns its data.
    auto* drag = new QDrag(source);
    if (tile.IsCombine()) {
        drag->setMimeData(DragFormat::WriteFolder(tile.GetGroupName(), tile.Entries()).release());
    } else {
        drag->setMimeData(DragFormat::WriteTab(tile.Entry()).release());
        const int extent = source->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, source);
        drag->setPixmap(IconPixmap(tile.Entry().icon, source, {extent, extent}));
    }

    // Noted on the way, because neither the target nor the drag need outlive the drop.
    const auto overTaker = std::make_shared<bool>(false);
    // The last target before the drop counts. A null target, as over another application, resets
    // the flag.
    QObject::connect(drag, &QDrag::targetChanged, drag,
                     [overTaker](const QObject* target) { *overTaker = target && !IsTextField(target); });

    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction) {
        qDebug("InsertTab = dropAction == Qt::IgnoreAction");
        return false;
    }
    return *overTaker;
}

} // namespace

TileDrag::TileDrag(YvTabPanelPrivate& panel)
    : m_panel(panel)
    , m_marker(panel.m_owner->scene()->addLine({}, QPen(Qt::black, kMarkerWidth)))
{
    m_marker->setZValue(kMarkerZ);
    m_marker->hide();
    SetTileHeight(panel.m_gridSize.height());
}

TileDrag::~TileDrag()
{
    // The panel was deleted during its own drag, whose exec() is still running further up the
    // stack.
    if (m_draggingOut)
        QDrag::cancel();
}

void TileDrag::SetTileHeight(int height)
{
    m_marker->setLine(0, 0, 0, height);
}

// Mouse events are only watched and count as unhandled. Drag events count as handled, even when
// their data is refused.
bool TileDrag::Handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        Press(static_cast<QGraphicsSceneMouseEvent*>(event));
        return false;
    case QEvent::GraphicsSceneMouseMove:
        Move(static_cast<QGraphicsSceneMouseEvent*>(event));
        return false;
    case QEvent::GraphicsSceneMouseRelease:
        Release();
        return false;
    case QEvent::GraphicsSceneDragEnter:
    case QEvent::GraphicsSceneDragMove:
        if (auto* over = static_cast<QGraphicsSceneDragDropEvent*>(event); AcceptTile(over))
            m_marker->setPos(MarkerPosition(over->scenePos()));
        return true;
    case QEvent::GraphicsSceneDragLeave:
        return true;
    case QEvent::GraphicsSceneDrop:
        if (auto* drop = static_cast<QGraphicsSceneDragDropEvent*>(event); AcceptTile(drop))
            Drop(drop);
        return true;
    default:
        return false;
    }
}

// Move() may find, while the scene delivers the event, that the tile was pulled out. Starting the
// drag there could delete the scene in the midst of its delivery, so Move() only sets m_pulledOut
// and the drag starts here.
void TileDrag::DeliverMove(QMouseEvent* move, const std::function<void()>& deliver)
{
    // The old value is put back afterwards, so that a nested delivery doesn't clear the flag of
    // the outer one.
    const bool nested = std::exchange(m_deliveringMove, true);
    deliver();
    m_deliveringMove = nested;
    if (m_pulledOut) {
        // Accepted first, since this object may be gone when DragOut() returns.
        move->accept();
        DragOut();
    }
}

YvGraphicsPageLayout& TileDrag::Layout() const
{
    return *m_panel.m_layout;
}

int TileDrag::PressedIndex() const
{
    // A negative result means that no tile is pressed, or that it has left the layout.
    return Layout().IndexOfItem(m_pressed);
}

bool TileDrag::IsOnCurrentPage(int index) const
{
    const int last = Layout().GetLastIndex();
    // A negative last index sets no upper limit.
    return index >= Layout().GetFirstIndex() && (last < 0 || index <= last);
}

void TileDrag::Press(QGraphicsSceneMouseEvent* event)
{
    m_clickArmed = event->buttons() == Qt::LeftButton;
    if (!m_clickArmed)
        return event->ignore();

    // Settles an earlier press whose release never arrived, before its tile is forgotten.
    EndPress();
    m_pressPosition = event->scenePos();
    m_pressed = YvTabPanelItem::From(Layout().ItemAt(event->scenePos()));
    if (m_pressed)
        m_pressed->setZValue(kPressedZ);
}

void TileDrag::Move(const QGraphicsSceneMouseEvent* event)
{
    const YvTabPanel::DragDropModes modes = m_panel.m_modes;
    if (PressedIndex() < 0 || !modes)
        return;
    // A move without buttons shows that the release was missed.
    if (event->buttons() == Qt::NoButton)
        return ForgetStalePress();

    // Leaving the scene's area takes precedence over reordering. The drag starts at once only when
    // no DeliverMove() is there to start it later.
    if (modes & YvTabPanel::DragOut && !m_draggingOut && !m_panel.m_owner->sceneRect().contains(event->scenePos())) {
        m_pulledOut = true;
        if (!m_deliveringMove)
            DragOut();
    } else if (!(modes & YvTabPanel::InternalMove) || m_draggingOut) {
        m_clickArmed = false;
    } else if (int((event->scenePos() - m_pressPosition).manhattanLength()) > QApplication::startDragDistance()) {
        m_moveStarted = true;
        m_clickArmed = false;
        if (event->buttons() == Qt::LeftButton)
            Reorder(event->scenePos());
    }
}

void TileDrag::Release()
{
    // Noted before EndPress() clears both values.
    const bool reordered = m_moveStarted && PressedIndex() >= 0;
    // A tile dropped after a page turn, without having found a place there, takes the nearest
    // cell: the first after going forward, the last after going back.
    if (reordered && m_pageTurn == PageTurn::Next)
        StepTo(Layout().GetFirstIndex());
    else if (reordered && m_pageTurn == PageTurn::Previous)
        StepTo(Layout().GetLastIndex());

    EndPress();
    if (reordered)
        emit m_panel.m_owner->SignalLayoutChange();
}

// Waits while any tile is still gliding; a later move without buttons tries again.
void TileDrag::ForgetStalePress()
{
    for (int index = 0; index < m_panel.Count(); ++index) {
        const YvTabPanelItem* tile = m_panel.TileAt(index);
        if (tile && tile->GetAnimation()->state() == QAbstractAnimation::Running)
            return;
    }
    EndPress();
}

// Lets go of the pressed tile and lets it glide to its cell if it was moved. It leaves
// m_clickArmed alone, because Press() sets that just before calling this.
void TileDrag::EndPress()
{
    if (const int index = PressedIndex(); index >= 0) {
        m_pressed->setZValue(0);
        if (m_moveStarted) {
            // After a page turn the tile's cell may lie on a page that isn't showing.
            m_pressed->setVisible(IsOnCurrentPage(index));
            m_pressed->StartAnimation(SettlingMs(*m_pressed));
        }
    }
    m_pressed = nullptr;
    m_pageTurn = PageTurn::None;
    m_moveStarted = false;
}

void TileDrag::Reorder(const QPointF& pointer)
{
    const QPointer<YvTabPanelItem> tile = m_pressed;
    // The tile follows the pointer at the distance from its cell that the pointer has covered
    // since the press.
    const QPointF place = Layout().ActualItemRect(PressedIndex()).topLeft() + Truncated(pointer - m_pressPosition);
    // A running glide would pull the tile away from the pointer.
    tile->GetAnimation()->stop();
    MakeRoomAt(QRectF(place, tile->size()).center());
    // May follow MakeRoomAt() without working out the place again: StepTo() shifts the press
    // position along with the cell.
    TurnPageUnder(pointer);
    if (tile)
        tile->setPos(place);
}

void TileDrag::MakeRoomAt(const QPointF& centre)
{
    QList<QGraphicsItem*> beneath = Layout().ItemsAt(centre);
    // The dragged tile always lies under its own centre and would hide the one to pass.
    beneath.removeAll(m_pressed.data());
    const int target = beneath.isEmpty() ? -1 : Layout().IndexOfItem(beneath.last());

    if (target < 0) {
        const int last = m_panel.Count() - 1;
        // The free area after the last tile counts as the last cell, provided that the last tile
        // is on this page.
        if (IsOnCurrentPage(last) && Layout().GetLastEmptyArea().contains(centre)) {
            // The tile has found its place on this page, as when it passes a tile.
            m_pageTurn = PageTurn::None;
            StepTo(last);
        }
    } else if (HasPassed(Layout().ActualItemRect(PressedIndex()), centre, Layout().ActualItemRect(target))) {
        m_pageTurn = PageTurn::None;
        StepTo(target);
    }
}

// Moves the pressed tile by swapping neighbours. From 2 to 5 it swaps with 3, 4 and 5 in turn, so
// those tiles each move back by one and keep their order; a single swap would throw tile 5 to
// place 2. A negative target does nothing.
void TileDrag::StepTo(int target)
{
    for (int from = PressedIndex(); from >= 0 && target >= 0 && from != target; from = PressedIndex()) {
        const int to = target > from ? from + 1 : from - 1;
        YvTabPanelItem* neighbour = m_panel.TileAt(to);
        if (!neighbour)
            return;

        // Read before the swap, after which this cell belongs to the neighbour.
        const QPoint freedCell = Truncated(Layout().ActualItemRect(from).topLeft());
        Layout().SwapItem(from, to);
        // The folder behind a float panel keeps its entries in the same order as the tiles.
        if (m_panel.m_floatItem)
            m_panel.m_floatItem->SwapItem(from, to);
        // Keeps the tile under the pointer. With a press at x = 20 and the pointer at 150, a cell
        // at 0 puts the tile at 130; once the cell is at 100, the press counts as 120 and the tile
        // is still at 130.
        m_pressPosition += Truncated(Layout().ActualItemRect(to).topLeft()) - freedCell;

        // The offset leads from the new cell back to where the neighbour stands, so its glide
        // starts there without a jump.
        neighbour->SetOffset(Truncated(neighbour->pos()) - freedCell);
        neighbour->StartAnimation(kGlideMs);
        neighbour->setVisible(IsOnCurrentPage(from));
    }
}

void TileDrag::TurnPageUnder(const QPointF& pointer)
{
    const YvTabPanel* panel = m_panel.m_owner;
    // Button geometry is relative to the panel, while mapFromScene() answers in the viewport's
    // coordinates.
    const QPoint position = panel->viewport()->mapToParent(panel->mapFromScene(pointer));
    const auto isOver = [&](const QWidget* button) {
        return !button->isHidden() && button->geometry().contains(position);
    };

    // The turn is remembered for Release(), until the tile finds a place on the new page.
    if (isOver(m_panel.m_next)) {
        m_pageTurn = PageTurn::Next;
        Layout().MoveNextPage(PressedIndex());
    } else if (isOver(m_panel.m_previous)) {
        m_pageTurn = PageTurn::Previous;
        Layout().MovePrePage(PressedIndex());
    }
}

void TileDrag::DragOut()
{
    // The drag swallows the release.
    const int index = PressedIndex();
    // The index has to be read first, as this forgets the pressed tile.
    EndPress();
    m_clickArmed = false;
    m_pulledOut = false;
    if (index < 0)
        return;

    // From here on the host may delete the panel, and this object with it.
    const QPointer<YvTabPanel> panel(m_panel.m_owner);
    QPointer<YvTabPanelItem> folder = m_panel.m_floatItem;
    // An index past the folder's entries has no counterpart there, so the folder is left out of
    // this drag.
    if (folder && index >= folder->Entries().size())
        folder = nullptr;
    // A copy, because RemoveItem() drops the entry and a failed drag has to put it back.
    const TabItemInfo folderEntry = folder ? folder->Entry(index) : TabItemInfo();

    // The tile is owned here during the drag: it returns to the panel on failure and is destroyed
    // if it was taken.
    YvTabPanelPrivate::Tile tile = m_panel.Remove(index);
    if (folder)
        folder->RemoveItem(index);
    if (panel)
        emit panel->SignalDragLeave();

    if (panel) {
        m_draggingOut = true;
        const bool taken = RunDrag(panel, *tile);
        // If the panel is gone, so is this object, and the member must not be written.
        if (panel)
            m_draggingOut = false;
        if (taken)
            return;
    }

    // Checked apart from the panel, as the folder can outlive it and should get its entry back
    // even then.
    if (folder)
        folder->InsertItem(index, folderEntry);
    if (panel) {
        // The grid size may have changed during the drag.
        tile->resize(m_panel.m_gridSize);
        m_panel.InsertAndTell(index, std::move(tile));
    }
}

void TileDrag::Drop(const QGraphicsSceneDragDropEvent* event)
{
    const int index = DropIndex(event->scenePos());
    const TabItemInfo tab = DragFormat::ReadTab(*event->mimeData());
    const TabMimeData* folder = DragFormat::AsFolder(*event->mimeData());
    // A float panel's own tab has come back. Its folder would lose it at the next refill.
    if (m_draggingOut && m_panel.m_floatItem && !folder)
        m_panel.m_floatItem->InsertItem(index, tab);

    if (!folder)
        m_panel.m_owner->InsertTab(index, tab.icon, tab.strText, tab.strPluginID, {}, tab.strModuleName, tab.strDetail);
    else if (!folder->GetTabGroups().isEmpty())
        m_panel.m_owner->InsertTabGroup(index, folder->GetTabGroups(), tab.strText);
}

// Marks the left edge of the tile that would follow the drop, the right edge of the last tile for
// a drop at the end, and the origin in an empty panel.
QPointF TileDrag::MarkerPosition(const QPointF& point) const
{
    if (const QGraphicsItem* follower = m_panel.ItemAt(DropIndex(point)))
        return follower->sceneBoundingRect().topLeft();
    const QGraphicsItem* last = m_panel.ItemAt(m_panel.Count() - 1);
    return last ? last->sceneBoundingRect().topRight() : QPointF();
}

int TileDrag::DropIndex(const QPointF& point) const
{
    for (int index = Layout().GetFirstIndex(); index < m_panel.Count() && IsOnCurrentPage(index); ++index) {
        const QPointF centre = m_panel.ItemAt(index)->sceneBoundingRect().center();
        // Takes the first tile whose centre is neither left of nor above the point. With centres
        // at (50, 50) and (150, 50), a drop at (120, 30) gets index 1. If no tile on the page
        // fits, the drop goes to the end of the panel.
        if (centre.x() >= point.x() && centre.y() >= point.y())
            return index;
    }
    return m_panel.Count();
}

} // namespace YVGUI
