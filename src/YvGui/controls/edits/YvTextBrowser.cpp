#include <YvGui/controls/edits/YvTextBrowser.h>

#include <YvGui/controls/containers/ScrollBars_p.h>

namespace YVGUI {

YvTextBrowser::YvTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    InstallScrollBars(this);
    ensurePolished();
}

} // namespace YVGUI

#include "moc_YvTextBrowser.cpp"
