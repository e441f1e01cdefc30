// What the X server itself says of a window, for tests that run on a real X server. Link X11::xcb.

#pragma once

#include "ServerPixels.h"
#include "TestSupport.h"

#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <memory>

#include <YvGui/platform/Xcb_p.h>

#include <xcb/xcb.h>

namespace Test {

/// Qt's own connection to the X server, on which a question comes after all that Qt has asked
/// before, such as making the window in question.
inline xcb_connection_t* Server()
{
    return QX11Info::connection();
}

/// Where the X server has the top-left corner of the inside of \a window, in the server's pixels,
/// which are the screen's device pixels; (-1, -1) where the server knows no such window.
inline QPoint ServerOrigin(const QWidget& window)
{
    // Qt may make the window's native window anew, such as for another visual, without telling the widget.
    const WId id = window.windowHandle() ? window.windowHandle()->winId() : window.winId();
    xcb_connection_t* x = Server();
    const auto origin = YVGUI::Xcb::TakeReply(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, xcb_window_t(id), QX11Info::appRootWindow(), 0, 0), nullptr));
    return origin ? QPoint(origin->dst_x, origin->dst_y) : QPoint(-1, -1);
}

/// The size of the native window of \a window as the X server has it, in its pixels; empty where
/// the server knows no such window.
inline QSize ServerSize(const QWindow& window)
{
    xcb_connection_t* x = Server();
    const auto geometry =
        YVGUI::Xcb::TakeReply(xcb_get_geometry_reply(x, xcb_get_geometry(x, xcb_window_t(window.winId())), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

/// Where the X server has \a window, in Qt's coordinates.
inline QRect OnServer(const QWidget& window)
{
    const QPoint origin = ServerOrigin(window);
    return origin == QPoint(-1, -1) ? QRect() : QRect(FromServerPixels(origin), window.size());
}

/// Whether the top-level \a window stands with its frame's corner at \a place where the X server
/// has it, and Qt, having read what the server told it up to then, believes it there too. Qt takes
/// the place that it asks for at once, and a notice that the window manager sent before it moved the
/// window may still take Qt back to the old place for a while.
inline bool MovedTo(const QWidget& window, const QPoint& place)
{
    const QPoint onServer = OnServer(window).topLeft();
    return CatchUpWithServer(window) && window.pos() == place && window.geometry().topLeft() == onServer;
}

/// Whether another client, such as the window manager during a move, holds the pointer.
inline bool PointerHeldElsewhere()
{
    // A connection of its own: the test's grab would take over one of Qt's.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> other(xcb_connect(nullptr, nullptr),
                                                                               xcb_disconnect);
    if (xcb_connection_has_error(other.get()))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other.get())).data->root;
    const auto grab = YVGUI::Xcb::TakeReply(
        xcb_grab_pointer_reply(other.get(),
                               xcb_grab_pointer(other.get(), false, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr));
    return grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

} // namespace Test
