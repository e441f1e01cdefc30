// What the X server itself says of a window, for tests that run on a real X server. Link X11::xcb.

#pragma once

#include "ServerPixels.h"

#include <QRect>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace Test {

/// A connection of the test's own, so that nothing that Qt has queued on its own comes in between.
using ServerConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

inline ServerConnection ConnectToServer()
{
    return {xcb_connect(nullptr, nullptr), xcb_disconnect};
}

inline xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

/// Where the X server has the top-left corner of the inside of \a window, in the server's pixels,
/// which are the screen's device pixels; (-1, -1) where the server knows no such window.
inline QPoint ServerOrigin(const QWidget& window)
{
    const ServerConnection connection = ConnectToServer();
    xcb_connection_t* x = connection.get();
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
        xcb_translate_coordinates_reply(
            x, xcb_translate_coordinates(x, xcb_window_t(window.winId()), RootWindow(x), 0, 0), nullptr),
        free);
    return origin ? QPoint(origin->dst_x, origin->dst_y) : QPoint(-1, -1);
}

/// Where the X server has \a window, in Qt's coordinates.
inline QRect OnServer(const QWidget& window)
{
    const QPoint origin = ServerOrigin(window);
    return origin == QPoint(-1, -1) ? QRect() : QRect(FromServerPixels(origin), window.size());
}

} // namespace Test
