/*
 * Extends a tree view with grid lines, a column that keeps fitting its contents, and clicks
 * reported down to the picture slot that was hit. Mouse and hover events pass through QTreeView
 * first, then go to the delegate of the item under them, and a release ends in up to three
 * signals. Changes of size, data or rows, and expanding, do not fit the column at once but start
 * one shared timer, whose event does the work. Slots may delete the view or its rows, so guarded
 * pointers and persistent indexes are carried across such calls.
 */
#include <YvGui/views/tables/YvBaseView.h>

#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/delegates/DelegateRouting_p.h>
#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>
#include <YvGui/views/header/YvHeaderView.h>

#include <QBasicTimer>
#include <QPainter>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr int kNoColumn = -1;
constexpr int kFitDelayMs = 50;

// The hint is a colour packed into an int. One style type keeps its alpha, so its lines can be
// translucent; for the others alpha is ignored and the lines are opaque.
QColor GridColor(const QStyleOption& option, const QWidget* view)
{
    const auto hint = QRgb(view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view));
    return YvStyleConfigMgr::Instance().IsRuStyleType() ? QColor::fromRgba(hint) : QColor::fromRgb(hint);
}

/// A slot may delete the view or remove the row before the next signal is due.
void ReportRelease(const QPointer<YvBaseView>& view, const QPersistentModelIndex& item, Qt::MouseButton button,
                   ItemRole slot)
{
    // The caller has just tested the view, so only the later signals need a test. The first two go
    // out even for an invalid item; the slot signal needs a valid one.
    emit view->SignalClicked(item);
    if (view)
        emit view->SignalClicked(item, button);
    if (view && item.isValid() && slot != Roles::NoPixmapRole)
        emit view->SignalPixmapClicked(item, slot);
}

} // namespace

class YvBaseViewPrivate
{
public:
    explicit YvBaseViewPrivate(YvBaseView* view)
        : q_ptr(view)
    {
    }

    // Starting a running timer begins its delay anew, so a burst of changes costs one fit: changes
    // at 0, 20 and 40 ms lead to a fit at about 90 ms. Nothing is started until a column has been
    // chosen.
    void ScheduleFit()
    {
        if (m_iResizeColumn != kNoColumn)
            m_timerResize.start(kFitDelayMs, q_ptr);
    }

    YvBaseView* const q_ptr;
    bool m_bHorizontalGridVisible = true;
    bool m_bVerticalGridVisible = true;
    int m_iResizeColumn = kNoColumn;
    QBasicTimer m_timerResize;
};

YvBaseView::YvBaseView(QWidget* parent)
    : QTreeView(parent)
    , m_d(std::make_unique<YvBaseViewPrivate>(this))
{
    InstallScrollBars(this);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    ensurePolished();
    // Makes Qt send hover events to the viewport, which viewportEvent() passes on to the
    // delegates.
    viewport()->setAttribute(Qt::WA_Hover);
    TrackTabFocus(this, OnPress::KeepLook);

    auto* header = new YvHeaderView(Qt::Horizontal, this);
    connect(header, &YvHeaderView::sgnColumnHidden, this, &YvBaseView::OnColumnHidden);
    setHeader(header);
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    header->setSectionsMovable(false);

    // The view does not take ownership of a delegate, so it is deleted as a child.
    setItemDelegate(new YvBaseViewItemDelegate(this));
    connect(this, &QTreeView::expanded, this, &YvBaseView::OnExpanded);
}

YvBaseView::~YvBaseView() = default;

// -1 is ignored and does not end the fitting of a column chosen before.
void YvBaseView::SetColumnResizeToContents(int column)
{
    if (column == kNoColumn)
        return;
    m_d->m_iResizeColumn = column;
    m_d->ScheduleFit();
}

void YvBaseView::SetHorizontalGridVisible(bool visible)
{
    m_d->m_bHorizontalGridVisible = visible;
}

void YvBaseView::SetVerizontalGridVisible(bool visible)
{
    m_d->m_bVerticalGridVisible = visible;
}

void YvBaseView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_d->m_timerResize.timerId()) {
        // Without rows there is nothing to measure, and the column keeps its width.
        if (model() && model()->rowCount() > 0)
            resizeColumnToContents(m_d->m_iResizeColumn);
        // A QBasicTimer repeats until it is stopped, and one fit is enough.
        m_d->m_timerResize.stop();
    }
    // The base class runs timers of its own through this handler, so it has to see the event too.
    QTreeView::timerEvent(event);
}

void YvBaseView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    m_d->ScheduleFit();
}

bool YvBaseView::viewportEvent(QEvent* event)
{
    const QPointer<YvBaseView> alive = this;
    const bool handled = QTreeView::viewportEvent(event);
    if (!alive || !(IsButtonEvent(event) || IsHoverEvent(event)))
        return handled;

    // Looked up after the base class has handled the event, so the item is the one that lies there
    // now.
    const ItemUnderEvent item = FindItemUnder(event, this, viewOptions());
    if (IsHoverEvent(event)) {
        SendHoverEvent(itemDelegate(item.index), event, this, item);
        return handled;
    }

    // Delegate code may change the model, and a plain index could then point to the wrong row.
    const QPersistentModelIndex index = item.index;
    const ItemRole slot = SendButtonEvent(itemDelegate(item.index), event, this, item);
    if (alive && isEnabled() && event->type() == QEvent::MouseButtonRelease)
        ReportRelease(alive, index, static_cast<QMouseEvent*>(event)->button(), slot);
    return handled;
}

void YvBaseView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The row is painted first, or its cells would cover the grid.
    QTreeView::drawRow(painter, option, index);
    if (!model() || !(m_d->m_bHorizontalGridVisible || m_d->m_bVerticalGridVisible))
        return;

    const QRect& row = option.rect;
    // The view goes on painting other rows with the same painter, so the pen is put back at the
    // end.
    painter->save();
    painter->setPen(GridColor(option, this));
    if (m_d->m_bHorizontalGridVisible)
        painter->drawLine(row.bottomLeft(), row.bottomRight());
    if (m_d->m_bVerticalGridVisible) {
        for (int column = 0, count = model()->columnCount(); column < count; ++column) {
            // The line takes the last pixel of the column before: a column that starts at 120 has
            // its line at 119. The first column's line falls just outside, and none follows the
            // last column.
            const int x = columnViewportPosition(column) - 1;
            painter->drawLine(x, row.top(), x, row.bottom());
        }
    }
    painter->restore();
}

void YvBaseView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight, const QVector<int>& roles)
{
    QTreeView::dataChanged(miTopLeft, miBottomRight, roles);
    m_d->ScheduleFit();
    // Through a key mapping, other cells may show the data that changed.
    viewport()->update();
}

void YvBaseView::rowsInserted(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsInserted(miParent, iStart, iEnd);
    m_d->ScheduleFit();
}

void YvBaseView::rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsAboutToBeRemoved(miParent, iStart, iEnd);
    // The rows still exist at this point. The timer fires from the event loop, when they are gone
    // and no longer count for the width.
    m_d->ScheduleFit();
}

void YvBaseView::OnColumnHidden(int iColumn, bool bHidden)
{
    setColumnHidden(iColumn, bHidden);
}

void YvBaseView::OnExpanded(const QModelIndex& index)
{
    // Newly shown children may be wider than the rows seen so far.
    if (index.isValid())
        m_d->ScheduleFit();
}

} // namespace YVGUI

#include "moc_YvBaseView.cpp"
