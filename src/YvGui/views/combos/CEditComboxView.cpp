/*
 * Lets the list view process each viewport event first, then passes hover events on to the group
 * delegate with the item under the pointer.
 */
#include <YvGui/views/combos/CEditComboxView.h>

#include <YvGui/views/combos/YvGroupComboxDelegate.h>
#include <YvGui/views/delegates/DelegateRouting_p.h>

namespace YVGUI {

CEditComboxView::CEditComboxView(QWidget* parent)
    : YvListView(parent)
{
}

bool CEditComboxView::viewportEvent(QEvent* event)
{
    // The base class alone decides the result, whatever the delegate does with the event.
    const bool handled = YvListView::viewportEvent(event);
    if (IsHoverEvent(event)) {
        auto* delegate = qobject_cast<YvGroupComboxDelegate*>(itemDelegate());
        SendHoverEvent(delegate, event, this, FindItemUnder(event, this, viewOptions()));
    }
    return handled;
}

} // namespace YVGUI

#include "moc_CEditComboxView.cpp"
