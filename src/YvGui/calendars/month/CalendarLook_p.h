#pragma once

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QLayout>

class QTableWidget;
class QTableWidgetItem;

namespace YVGUI {

/// \a compact in the Ru skins, whose calendars are smaller, and \a regular in the others.
template<typename Value>
Value BySkin(const Value& compact, const Value& regular)
{
    return YvStyleConfigMgr::Instance().IsRuStyleType() ? compact : regular;
}

/// Whether the skin is the white-blue one, whose calendar panels have a form of their own.
bool IsWhiteBlueSkin();

/// The size of a month calendar.
QSize MonthCalendarSize();

/// Makes a named widget and appends it to \a layout, which must belong to a widget already.
template<typename Widget = QWidget>
Widget* AddNamed(QLayout* layout, const char* objectName)
{
    auto* widget = MakeNamed<Widget>(objectName, layout->parentWidget());
    layout->addWidget(widget);
    return widget;
}

/// The same for a plain widget of a fixed \a height.
QWidget* AddStrip(QLayout* layout, const char* objectName, int height);

/// Makes \a grid a bare table of centred items that are picked with the mouse, one at a time.
void SetUpPickGrid(QTableWidget* grid, int rows, int columns, const QSize& cellSize);

/// The item of \a grid that is number \a cell when counting row by row; null if there is none.
QTableWidgetItem* ItemAt(const QTableWidget* grid, int cell);
int CellOf(const QTableWidgetItem* item);

/// Selects \a cells of \a grid and no others.
void SelectCells(QTableWidget* grid, const QVector<int>& cells);

/// \name Record marks
/// A mark is a label over a cell. The skin draws it by its object name and its "state".
///@{
/// Adds or removes the mark that just says "holds recordings". A null \a item is ignored.
void SetPlainRecordMark(QTableWidgetItem* item, bool record);
/// Puts a new mark on \a item, in place of any other.
void PutRecordMark(QTableWidgetItem* item, const char* objectName, const QString& text = {});
void RemoveRecordMark(QTableWidgetItem* item);
void RemoveRecordMarks(QTableWidget* grid);
/// Has each mark of \a grid show whether its cell is selected.
void UpdateRecordMarks(QTableWidget* grid);
///@}

} // namespace YVGUI
