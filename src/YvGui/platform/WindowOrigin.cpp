#include <YvGui/platform/WindowOrigin_p.h>

#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace YVGUI {

std::optional<QPoint> NativeWindowOrigin(const QWindow* window)
{
    if (!window || !window->handle() || !QX11Info::isPlatformX11())
        return std::nullopt;
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_translate_coordinates_cookie_t cookie = xcb_translate_coordinates(
        connection, xcb_window_t(window->winId()), xcb_window_t(QX11Info::appRootWindow()), 0, 0);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace YVGUI
