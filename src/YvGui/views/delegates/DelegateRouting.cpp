#include <YvGui/views/delegates/DelegateRouting_p.h>

#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

namespace YVGUI {

namespace {

QPoint PositionOf(const QEvent* event)
{
    if (IsButtonEvent(event))
        return static_cast<const QMouseEvent*>(event)->pos();
    if (IsHoverEvent(event))
        return static_cast<const QHoverEvent*>(event)->pos();
    return static_cast<const QHelpEvent*>(event)->pos();
}

} // namespace

bool IsButtonEvent(const QEvent* event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
           || type == QEvent::MouseButtonDblClick;
}

bool IsHoverEvent(const QEvent* event)
{
    const QEvent::Type type = event->type();
    return type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::HoverMove;
}

ItemUnderEvent FindItemUnder(const QEvent* event, const QAbstractItemView* view,
                             const QStyleOptionViewItem& viewOptions)
{
    ItemUnderEvent item{view->indexAt(PositionOf(event)), viewOptions};
    const QItemSelectionModel* selection = view->selectionModel();
    item.option.widget = view;
    item.option.rect = view->visualRect(item.index);
    item.option.state.setFlag(QStyle::State_MouseOver, item.index.isValid());
    item.option.state.setFlag(QStyle::State_Selected, selection && selection->isSelected(item.index));
    return item;
}

ItemRole SendButtonEvent(QAbstractItemDelegate* delegate, QEvent* event, QAbstractItemView* view,
                         const ItemUnderEvent& item)
{
    ItemRole role = Roles::NoPixmapRole;
    if (qobject_cast<YvBaseViewItemDelegate*>(delegate)) {
        QMetaObject::invokeMethod(delegate, "mouseEvent", Q_RETURN_ARG(struTreeViewData::YvItemDataRole, role),
                                  Q_ARG(QMouseEvent*, static_cast<QMouseEvent*>(event)),
                                  Q_ARG(QAbstractItemView*, view), Q_ARG(QStyleOptionViewItem, item.option),
                                  Q_ARG(QModelIndex, item.index));
    }
    return role;
}

void SendHoverEvent(QAbstractItemDelegate* delegate, QEvent* event, QAbstractItemView* view, const ItemUnderEvent& item)
{
    if (qobject_cast<YvBaseViewItemDelegate*>(delegate)) {
        QMetaObject::invokeMethod(delegate, "hoverEvent", Q_ARG(QHoverEvent*, static_cast<QHoverEvent*>(event)),
                                  Q_ARG(QAbstractItemView*, view), Q_ARG(QStyleOptionViewItem, item.option),
                                  Q_ARG(QModelIndex, item.index));
    }
}

} // namespace YVGUI
