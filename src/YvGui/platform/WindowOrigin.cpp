#include <YvGui/platform/WindowOrigin_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <xcb/xcb.h>

namespace YVGUI {

void WindowOriginNotices::Read(quintptr window, const QByteArray& eventType, void* message)
{
    if (!window || eventType != "xcb_generic_event_t" || !message)
        return;

    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (Xcb::EventType(event)) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->window == window)
            m_onRoot = reparent->parent == QX11Info::appRootWindow();
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        // Events come in the order of what they report, so the last move between parents that came
        // before tells which parent this place is within.
        if (static_cast<const xcb_configure_notify_event_t*>(message)->window == window && m_onRoot)
            event->response_type |= Xcb::kSentByClient;
        break;
    default:
        break;
    }
}

} // namespace YVGUI
