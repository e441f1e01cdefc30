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

namespace {

/// Where the server has \a window on the root, by the time it answers.
std::optional<QPoint> OriginOnRoot(xcb_window_t window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const auto origin = Xcb::TakeReply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, QX11Info::appRootWindow(), 0, 0), nullptr));
    return origin ? std::optional<QPoint>(QPoint(origin->dst_x, origin->dst_y)) : std::nullopt;
}

} // namespace

bool ServerOriginNotices::Read(quintptr window, const QByteArray& eventType, void* message)
{
    if (!window || eventType != "xcb_generic_event_t" || !message)
        return false;

    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (Xcb::EventType(event)) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->window == window)
            m_onRoot = reparent->parent == QX11Info::appRootWindow();
        return false;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configure->window != window)
            return false;
        const bool onScreen = m_onRoot || (event->response_type & Xcb::kSentByClient);
        const std::optional<QPoint> origin =
            onScreen ? QPoint(configure->x, configure->y) : OriginOnRoot(xcb_window_t(window));
        if (!origin || origin == m_origin)
            return false;
        m_origin = origin;
        return true;
    }
    default:
        return false;
    }
}

void ServerOriginNotices::Restart()
{
    m_origin.reset();
    m_onRoot = true;
}

void MoveNativeWindow(quintptr window, const QPoint& origin)
{
    if (!QX11Info::isPlatformX11())
        return;
    xcb_connection_t* connection = QX11Info::connection();
    const uint32_t values[] = {uint32_t(origin.x()), uint32_t(origin.y())};
    xcb_configure_window(connection, xcb_window_t(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
}

} // namespace YVGUI
