#pragma once

#include <YvGui/views/model/ItemRoles_p.h>

#include <QStyleOptionViewItem>

class QAbstractItemDelegate;
class QAbstractItemView;
class QEvent;

// How a view hands the events of its viewport to a YvBaseViewItemDelegate. The slots are called by
// name, because a subclass replaces them by declaring them again.
namespace YVGUI {

/// A press, release or double click.
bool IsButtonEvent(const QEvent* event);
/// A hover enter, leave or move.
bool IsHoverEvent(const QEvent* event);

/// The item that an event happened over.
struct ItemUnderEvent
{
    QModelIndex index;
    QStyleOptionViewItem option;
};

/// The item of \a view under a button, hover or tool-tip \a event. Its option is \a viewOptions with
/// the item's rectangle, and with the selected and mouse-over states that it is painted with.
ItemUnderEvent FindItemUnder(const QEvent* event, const QAbstractItemView* view,
                             const QStyleOptionViewItem& viewOptions);

/// Calls "mouseEvent" and returns the slot that was hit. Delegates of other families hit nothing.
ItemRole SendButtonEvent(QAbstractItemDelegate* delegate, QEvent* event, QAbstractItemView* view,
                         const ItemUnderEvent& item);

/// Calls "hoverEvent", unless \a delegate is null or of another family.
void SendHoverEvent(QAbstractItemDelegate* delegate, QEvent* event, QAbstractItemView* view,
                    const ItemUnderEvent& item);

} // namespace YVGUI
