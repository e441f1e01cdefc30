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

/// Turns \a notice, the server's notice of a change to the frame of a window, a child of the root,
/// into a window manager's notice to \a window: where it stands on the screen, \a inFrame within the
/// frame, and its \a size and \a border.
void ForwardFrameNotice(xcb_window_t window, const QPoint& inFrame, const QSize& size, uint16_t border,
                        xcb_configure_notify_event_t* notice)
{
    // The place of the frame is the one that the notice tells, so that notices keep their order.
    notice->x = int16_t(notice->x + notice->border_width + inFrame.x());
    notice->y = int16_t(notice->y + notice->border_width + inFrame.y());
    notice->event = window;
    notice->window = window;
    notice->above_sibling = XCB_WINDOW_NONE;
    notice->width = uint16_t(size.width());
    notice->height = uint16_t(size.height());
    notice->border_width = border;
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
            FollowFrame(quint32(window), reparent->parent);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        // Events come in the order of what they report, so the last move between parents that came
        // before tells which parent this place is within.
        if (configure->window == window)
            ReadOwnNotice(*configure);
        if (configure->window == window && m_onRoot)
            event->response_type |= Xcb::kSentByClient;
        else if (m_frame && configure->window == m_frame && configure->event == m_frame && HoldsWindow(*configure))
            ForwardFrameNotice(xcb_window_t(window), m_inFrame, m_size, m_border,
                               static_cast<xcb_configure_notify_event_t*>(message));
        break;
    }
    default:
        break;
    }
}

bool WindowOriginNotices::HoldsWindow(const xcb_configure_notify_event_t& notice) const
{
    if (!m_size.isValid())
        return false;
    const QPoint border(m_border, m_border);
    const QRect window(m_inFrame - border, m_size + QSize(2 * m_border, 2 * m_border));
    return QRect(0, 0, notice.width, notice.height).contains(window);
}

void WindowOriginNotices::ReadOwnNotice(const xcb_configure_notify_event_t& notice)
{
    m_size = QSize(notice.width, notice.height);
    m_border = notice.border_width;
    // A notice that the server sent tells the place within the parent; the manager's, on the screen.
    if (!(notice.response_type & Xcb::kSentByClient) && m_frame && m_parent == m_frame)
        m_inFrame = QPoint(notice.x + notice.border_width, notice.y + notice.border_width);
}

void WindowOriginNotices::FollowFrame(quint32 window, quint32 parent)
{
    m_frame = 0;
    m_parent = parent;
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
    // the window stands, and the answer holds it. Both questions go before either answer is read.
    const auto placeCookie = xcb_translate_coordinates(x, window, m_frame, 0, 0);
    const auto geometryCookie = xcb_get_geometry(x, window);
    const auto place = Xcb::Ask(x, xcb_translate_coordinates_reply, placeCookie);
    const auto geometry = Xcb::Ask(x, xcb_get_geometry_reply, geometryCookie);
    if (!place || !geometry) {
        m_frame = 0;
        return;
    }
    m_inFrame = QPoint(place->dst_x, place->dst_y);
    m_size = QSize(geometry->width, geometry->height);
    m_border = geometry->border_width;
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
