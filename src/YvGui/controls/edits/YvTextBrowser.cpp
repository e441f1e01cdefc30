/*
 * Sets up the library's scroll bars and focus tracking on a QTextBrowser, and lets mouse moves
 * reach the base class only through the drag helper, which receives that call as a lambda.
 */
#include <YvGui/controls/edits/YvTextBrowser.h>

#include <YvGui/common/DragStarts_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>

namespace YVGUI {

YvTextBrowser::YvTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    InstallScrollBars(this);
    ensurePolished();
    TrackTabFocus(this, OnPress::KeepLook);
}

void YvTextBrowser::mouseMoveEvent(QMouseEvent* event)
{
    HandleMoveThatMayDrag(event, [this, event] { QTextBrowser::mouseMoveEvent(event); });
}

} // namespace YVGUI

#include "moc_YvTextBrowser.cpp"
