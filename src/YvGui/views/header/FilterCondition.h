#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace YVGUI {

/// One value of a column's filter, or one column of the column chooser. Two items are the same
/// entry when both id and text are equal.
struct FilterItem
{
    QVariant id; ///< The host's key; in the column chooser, the column.
    QString text;
    QString image;       ///< The path of a picture before the text, or empty.
    bool locked = false; ///< The user cannot change its check box.
    bool checked = true;
};

/// The filter of one column of a YvHeaderView.
struct FilterCondition
{
    int column = -1;
    bool checkable = false; ///< Several values can be checked; otherwise a click chooses one.
    bool open = false;      ///< Set in the header's own copy while the pop-up is open.
    QVector<FilterItem> items;
};

} // namespace YVGUI
