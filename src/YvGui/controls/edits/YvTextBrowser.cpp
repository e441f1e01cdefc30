#include <YvGui/controls/edits/YvTextBrowser.h>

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

} // namespace YVGUI

#include "moc_YvTextBrowser.cpp"
