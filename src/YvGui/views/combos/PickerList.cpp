/*
 * Sets options of the view alone; its model, delegate and selection stay as the caller has them.
 */
#include <YvGui/views/combos/PickerList_p.h>

#include <QAbstractItemView>

namespace YVGUI {

void SetUpPickerList(QAbstractItemView* list)
{
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDropIndicatorShown(true);
    list->setAutoScroll(false);
    list->setTextElideMode(Qt::ElideNone);
}

} // namespace YVGUI
