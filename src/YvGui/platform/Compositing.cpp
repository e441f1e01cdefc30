#include <YvGui/platform/Compositing_p.h>

#include <QX11Info>

namespace YVGUI {

bool ShowsTranslucentWindows()
{
    // Qt spreads all monitors of a desktop over one X screen, the application's.
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

} // namespace YVGUI
