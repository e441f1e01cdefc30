#include <YvGui/platform/WindowOrigin_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <xcb/xcb.h>

namespace YVGUI {

namespace {

/// The child of the root that holds \a window; none where the server knows no such window.
xcb_window_t TopAncestor(xcb_connection_t* x, xcb_window_t window)
{
    const xcb_window_t root = QX11Info::appRootWindow();
    while (window != XCB_WINDOW_NONE) {
        const auto tree = Xcb::Ask(x, xcb_query_tree_reply, xcb_query_tree(x, window));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == root)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

/// Where the server has \a window on the root, by the time it answers.
std::optional<QPoint> OriginOnRoot(xcb_window_t window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const auto origin = Xcb::Ask(connection, xcb_translate_coordinates_reply,
                                 xcb_translate_coordinates(connection, window, QX11Info::appRootWindow(), 0, 0));
    return origin ? std::optional<QPoint>(QPoint(origin->dst_x, origin->dst_y)) : std::nullopt;
}

/// Turns \a notice, the server's notice of a change to the frame of \a window, a child of the root,
/// into a window manager's notice to the window: where it stands on the screen, and its size.
void ForwardFrameNotice(xcb_connection_t* x, xcb_window_t window, xcb_configure_notify_event_t* notice)
{
    const xcb_window_t frame = notice->window;
    const auto geometry = Xcb::Ask(x, xcb_get_geometry_reply, xcb_get_geometry(x, window));
    const auto within = Xcb::Ask(x, xcb_translate_coordinates_reply, xcb_translate_coordinates(x, window, frame, 0, 0));
    if (!geometry || !within)
        return;
    // The place of the frame is the one that the notice tells, so that notices keep their order.
    notice->x = int16_t(notice->x + notice->border_width + within->dst_x);
    notice->y = int16_t(notice->y + notice->border_width + within->dst_y);
    notice->event = window;
    notice->window = window;
    notice->above_sibling = XCB_WINDOW_NONE;
    notice->width = geometry->width;
    notice->height = geometry->height;
    notice->border_width = geometry->border_width;
    notice->override_redirect = 0;
    notice->response_type |= Xcb::kSentByClient;
}

} // namespace

void WindowOriginNotices::Read(quintptr window, const QByteArray& eventType, void* message)
{
    if (!window || eventType != "xcb_generic_event_t" || !message)
        return;

    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (Xcb::EventType(event)) {
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->window == window) {
            m_onRoot = reparent->parent == QX11Info::appRootWindow();
            FollowFrame(reparent->parent);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        // Events come in the order of what they report, so the last move between parents that came
        // before tells which parent this place is within.
        if (configure->window == window && m_onRoot)
            event->response_type |= Xcb::kSentByClient;
        else if (m_frame && configure->window == m_frame && configure->event == m_frame)
            ForwardFrameNotice(QX11Info::connection(), xcb_window_t(window),
                               static_cast<xcb_configure_notify_event_t*>(message));
        break;
    }
    default:
        break;
    }
}

void WindowOriginNotices::FollowFrame(quint32 parent)
{
    m_frame = 0;
    if (m_onRoot)
        return;
    xcb_connection_t* x = QX11Info::connection();
    m_frame = TopAncestor(x, parent);
    if (!m_frame)
        return;
    // The manager may have destroyed the frame by then.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    Xcb::Send(x, xcb_change_window_attributes_checked(x, m_frame, XCB_CW_EVENT_MASK, &mask));
    // A move of the frame before the server took the request came before Qt's own question of where
    // the window stands, and the answer holds it.
}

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

void PlaceNativeWindow(quintptr window, const QRect& rect)
{
    if (!QX11Info::isPlatformX11() || rect.isEmpty())
        return;
    xcb_connection_t* connection = QX11Info::connection();
    const uint32_t values[] = {uint32_t(rect.x()), uint32_t(rect.y()), uint32_t(rect.width()), uint32_t(rect.height())};
    xcb_configure_window(connection, xcb_window_t(window),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(connection);
}

} // namespace YVGUI
