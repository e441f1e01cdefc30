#pragma once

#include <QModelIndex>
#include <QVector>

class QComboBox;
class QWidget;

// The three editors of a table cell: how each is made from the cell's roles, and what it stores.
namespace YVGUI {

class YvDateTimeEdit;

QWidget* MakeComboEditor(QWidget* parent, const QModelIndex& cell, const QSize& size);
QWidget* MakeDateTimeEditor(QWidget* parent, const QModelIndex& cell);
QWidget* MakeLineEditor(QWidget* parent, const QModelIndex& cell, bool hasClearButton);

/// The entry of \a box that \a cell has stored or, failing that, whose text it shows. -1 if neither.
int EntryOfCell(const QComboBox& box, const QModelIndex& cell);

/// Roles and their values, in the order in which they are written.
using CellValues = QVector<QPair<int, QVariant>>;

/// The chosen entry, its icon, text and user data; for an empty box no entry (-1), no icon and no
/// text. Nothing where the box has entries and none is chosen.
CellValues EditedValues(const QComboBox& box);
/// The instant that \a edit stands for, and its reading in the cell's format.
CellValues EditedValues(const YvDateTimeEdit& edit);

/// Stops if a write makes the cell leave \a model.
void WriteCell(QAbstractItemModel* model, const QPersistentModelIndex& cell, const CellValues& values);

} // namespace YVGUI
