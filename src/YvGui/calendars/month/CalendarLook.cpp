/*
 * Shared look of the calendar tables: their setup, cell numbering, selection and record marks.
 * Cells are numbered row by row, and ItemAt() and CellOf() convert between number and item. A mark
 * is a label laid over a cell as its cell widget, so the table itself keeps track of which cells
 * have one. Marks copy the selection state when they are made and do not follow it afterwards, so
 * UpdateRecordMarks() has to run after the selection changes.
 */
#include <YvGui/calendars/month/CalendarLook_p.h>

#include <YvGui/common/Polish_p.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace YVGUI {

namespace {

constexpr char kMarkState[] = "state";

int CellCount(const QTableWidget* grid)
{
    return grid->rowCount() * grid->columnCount();
}

QWidget* MarkOf(const QTableWidgetItem* item)
{
    return item->tableWidget()->cellWidget(item->row(), item->column());
}

QString MarkState(const QTableWidgetItem* item)
{
    return item->isSelected() ? QStringLiteral("select") : QStringLiteral("normal");
}

void SetUpHeader(QHeaderView* header, int sectionSize)
{
    header->hide();
    header->setHighlightSections(false);
    // With the minimum equal to the cell size, a stretched header cannot squeeze its sections
    // below it.
    header->setMinimumSectionSize(sectionSize);
    header->setDefaultSectionSize(sectionSize);
}

} // namespace

bool IsWhiteBlueSkin()
{
    return YvStyleConfigMgr::Instance().GetStyleType() == GuiStyleWhiteBlue;
}

QSize MonthCalendarSize()
{
    return BySkin(QSize(264, 256), QSize(300, 320));
}

QWidget* AddStrip(QLayout* layout, const char* objectName, int height)
{
    QWidget* strip = AddNamed(layout, objectName);
    strip->setFixedHeight(height);
    return strip;
}

void SetUpPickGrid(QTableWidget* grid, int rows, int columns, const QSize& cellSize)
{
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without focus the table gets no key presses, so the arrow keys cannot move the selection.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setMouseTracking(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetUpHeader(grid->horizontalHeader(), cellSize.width());
    SetUpHeader(grid->verticalHeader(), cellSize.height());

    // The size must be set before the items, because CellCount() reads it and setItem() needs an
    // existing cell. With seven columns, cell 9 lands in row 1, column 2.
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    for (int cell = 0; cell < CellCount(grid); ++cell) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(cell / columns, cell % columns, item);
    }
}

QTableWidgetItem* ItemAt(const QTableWidget* grid, int cell)
{
    // Callers may pass the number of a date outside the grid, which can be negative or too large.
    if (cell < 0 || cell >= CellCount(grid))
        return nullptr;
    return grid->item(cell / grid->columnCount(), cell % grid->columnCount());
}

int CellOf(const QTableWidgetItem* item)
{
    // The item must already be in a table, since its row, column and column count come from there.
    return item->row() * item->tableWidget()->columnCount() + item->column();
}

void SelectCells(QTableWidget* grid, const QVector<int>& cells)
{
    // Going through the selection model allows several cells despite the single selection mode,
    // which only governs picking by the user. One call replaces the old selection at once; an
    // empty list clears it.
    QItemSelection selection;
    for (const int cell : cells) {
        const QModelIndex index = grid->model()->index(cell / grid->columnCount(), cell % grid->columnCount());
        selection.select(index, index);
    }
    grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void SetPlainRecordMark(QTableWidgetItem* item, bool record)
{
    if (item && record)
        PutRecordMark(item, "lbRecord");
    else if (item)
        RemoveRecordMark(item);
}

void PutRecordMark(QTableWidgetItem* item, const char* objectName, const QString& text)
{
    RemoveRecordMark(item);

    QTableWidget* grid = item->tableWidget();
    auto* mark = MakeNamed<QLabel>(objectName, text, grid->viewport());
    mark->setAlignment(Qt::AlignCenter);
    // The label covers the cell, so clicks and hovering have to pass through it to the table.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setProperty(kMarkState, MarkState(item));
    grid->setCellWidget(item->row(), item->column(), mark);
}

void RemoveRecordMark(QTableWidgetItem* item)
{
    if (QWidget* mark = MarkOf(item)) {
        // The table only deletes it later.
        mark->hide();
        item->tableWidget()->removeCellWidget(item->row(), item->column());
    }
}

void RemoveRecordMarks(QTableWidget* grid)
{
    for (int cell = 0; cell < CellCount(grid); ++cell)
        RemoveRecordMark(ItemAt(grid, cell));
}

void UpdateRecordMarks(QTableWidget* grid)
{
    for (int cell = 0; cell < CellCount(grid); ++cell) {
        const QTableWidgetItem* item = ItemAt(grid, cell);
        QWidget* mark = MarkOf(item);
        // Only marks whose state differs are restyled, which spares the rest of the grid the work.
        if (mark && mark->property(kMarkState) != MarkState(item))
            SetStyleProperty(mark, kMarkState, MarkState(item));
    }
}

} // namespace YVGUI
