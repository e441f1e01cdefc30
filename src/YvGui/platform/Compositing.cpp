#include <YvGui/platform/Compositing_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace YVGUI {

namespace {

/// The compositing manager's selection of the application's screen; 0 where the server has none.
xcb_atom_t CompositorSelection(xcb_connection_t* connection)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen());
    return Xcb::Atom(connection, name.constData(), uint16_t(name.size()));
}

} // namespace

bool ShowsTranslucentWindows()
{
    // Qt spreads all monitors of a desktop over one X screen, the application's.
    return !QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning();
}

bool TellsOfCompositor(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t" || !message || !QX11Info::isPlatformX11())
        return false;
    xcb_connection_t* connection = QX11Info::connection();
    // Qt asks the server for these notices of the selection, to follow the manager itself.
    static const int notice = [connection] {
        const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
        return xfixes && xfixes->present ? xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY : -1;
    }();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (Xcb::EventType(event) != notice)
        return false;
    static const xcb_atom_t selection = CompositorSelection(connection);
    return reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection == selection;
}

} // namespace YVGUI
