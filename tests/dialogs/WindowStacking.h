// How a real window manager stacks windows, which it alone decides.

#pragma once

#include "RealInput.h"
#include "ServerWindows.h"

#include <QTest>
#include <QVector>
#include <QWidget>

#include <YvGui/platform/Xcb_p.h>

#include <xcb/xcb.h>

namespace Test {

/// The managed windows as the window manager stacks them, the lowest first.
inline QVector<WId> StackingOrder()
{
    xcb_connection_t* x = Server();
    const xcb_window_t root = QX11Info::appRootWindow();

    constexpr char kName[] = "_NET_CLIENT_LIST_STACKING";
    const auto atom =
        YVGUI::Xcb::TakeReply(xcb_intern_atom_reply(x, xcb_intern_atom(x, true, sizeof kName - 1, kName), nullptr));
    if (!atom)
        return {};
    constexpr uint32_t kMostWindows = 4096;
    const auto list = YVGUI::Xcb::TakeReply(xcb_get_property_reply(
        x, xcb_get_property(x, false, root, atom->atom, XCB_ATOM_WINDOW, 0, kMostWindows), nullptr));
    if (!list)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    return QVector<WId>(windows, windows + xcb_get_property_value_length(list.get()) / sizeof(xcb_window_t));
}

/// Whether the window manager stacks \a upper above \a lower.
inline bool StandsAbove(const QWidget& upper, const QWidget& lower)
{
    const QVector<WId> order = StackingOrder();
    const int up = order.indexOf(upper.winId());
    const int down = order.indexOf(lower.winId());
    return up >= 0 && down >= 0 && up > down;
}

/// Whether \a upper stands above \a lower and stays there while the window manager and the
/// application answer each other. A raise comes back in a few rounds, so one look may come too early.
inline bool StaysAbove(const QWidget& upper, const QWidget& lower)
{
    constexpr int kLooks = 10;
    constexpr int kRoundMs = 20;
    for (int look = 0; look < kLooks; ++look) {
        if (!StandsAbove(upper, lower))
            return false;
        QTest::qWait(kRoundMs);
    }
    return true;
}

/// The native windows beside that of \a window, itself among them, the lowest first.
inline QVector<WId> Siblings(const QWindow& window)
{
    xcb_connection_t* x = Server();
    const auto tree =
        YVGUI::Xcb::TakeReply(xcb_query_tree_reply(x, xcb_query_tree(x, xcb_window_t(window.winId())), nullptr));
    if (!tree)
        return {};
    const auto siblings = YVGUI::Xcb::TakeReply(xcb_query_tree_reply(x, xcb_query_tree(x, tree->parent), nullptr));
    if (!siblings)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(siblings.get());
    return QVector<WId>(children, children + xcb_query_tree_children_length(siblings.get()));
}

/// Whether the native window of \a window lies above all others in its parent's.
inline bool TopmostChild(const QWindow& window)
{
    const QVector<WId> siblings = Siblings(window);
    return !siblings.isEmpty() && siblings.last() == window.winId();
}

/// Whether the native window of \a window lies just above its sibling \a below.
inline bool JustAbove(const QWindow& window, WId below)
{
    const QVector<WId> siblings = Siblings(window);
    const int at = siblings.indexOf(window.winId());
    return at > 0 && siblings.at(at - 1) == below;
}

/// A real click at \a global, in Qt's coordinates, which the window manager sees and answers by
/// raising the window under the pointer.
inline void ClickAt(const QPoint& global)
{
    PointAtNative(ToServerPixels(global), {"click", "1"});
}

} // namespace Test
