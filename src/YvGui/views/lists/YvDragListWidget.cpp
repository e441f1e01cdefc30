/*
 * Lets the user drag the selected rows of a list with a picture of them under the cursor. Mouse
 * moves go through HandleMoveThatMayDrag(), whose callback runs the base handler. From there Qt
 * calls startDrag(), which packs the selected rows into mime data, paints their picture and runs
 * the drag.
 */
#include <YvGui/views/lists/YvDragListWidget.h>

#include <YvGui/common/DragStarts_p.h>

#include <QDrag>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr QRgb kRowColor = qRgb(48, 53, 67);
constexpr QRgb kOutlineColor = qRgba(217, 227, 255, 107);
constexpr int kOutlineRightMargin = 11;

/// The viewport of \a list with nothing but \a rows on it.
QPixmap DragPicture(const QAbstractItemView& list, const QModelIndexList& rows)
{
    QWidget* viewport = list.viewport();
    QPixmap picture(viewport->visibleRegion().boundingRect().size());
    // A viewport with no visible part gives a null pixmap, on which nothing can be painted.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    // The outline is translucent, and QColor(QRgb) would drop its alpha.
    painter.setPen(QColor::fromRgba(kOutlineColor));
    for (const QModelIndex& row : rows) {
        const QRect rect = list.visualRect(row);
        painter.fillRect(rect, QColor(kRowColor));
        painter.drawPixmap(rect.intersected(viewport->rect()), viewport->grab(rect.intersected(viewport->rect())));
        // A row 300 pixels wide gets an outline rectangle 289 wide.
        painter.drawRect(rect.adjusted(0, 0, -kOutlineRightMargin, 0));
    }
    return picture;
}

} // namespace

YvDragListWidget::YvDragListWidget(QWidget* parent)
    : YvListWidget(parent)
{
}

void YvDragListWidget::SetDragSortEnable()
{
    setAcceptDrops(true);
    setDragEnabled(true);
}

void YvDragListWidget::performDrag()
{
    delete takeItem(currentRow());
}

void YvDragListWidget::dropEvent(QDropEvent* event)
{
    QListWidget::dropEvent(event);
}

void YvDragListWidget::mouseMoveEvent(QMouseEvent* event)
{
    HandleMoveThatMayDrag(event, [this, event] { YvListWidget::mouseMoveEvent(event); });
}

void YvDragListWidget::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList rows = selectedIndexes();
    // Null if no row is selected, and then no drag starts.
    QMimeData* data = model()->mimeData(rows);
    if (!data)
        return;

    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(DragPicture(*this, rows));
    // The picture uses viewport coordinates: with the cursor at (40, 90) in the viewport, that is
    // also the hot spot, so the rows start out where the list shows them.
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()));
    drag->exec(supportedActions, Qt::MoveAction);
}

} // namespace YVGUI

#include "moc_YvDragListWidget.cpp"
