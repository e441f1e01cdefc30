#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>

class QWindow;

namespace YVGUI {

/// Hands the drag that the pointer's left button holds on the top-level \a window to the window
/// manager, which moves the window with the pointer until the button is released. \a grip is the
/// point of the window that the pointer took when the button went down, in the window's
/// coordinates, and the window must still stand where it stood then: the manager keeps that point
/// under the pointer. It moves the window in the X server's pixels, where a bezel between monitors
/// of different scales is no jump. The button is then the manager's: Qt is told that it was
/// released, so that the widgets leave their drag.
///
/// False where it cannot, and nothing is done: off X11, under a manager that does not offer it, and
/// where the server does not hold the button down, as for an event that no device gave.
bool HandDragToWindowManager(QWindow* window, const QPointF& grip);

/// Whether the X server holds the pointer's left button down, as during a drag that the window
/// manager has taken; false off X11.
bool ServerHoldsLeftButton();

/// Where the X server has the pointer, in its pixels, while it holds the pointer's left button down;
/// none while it does not, as for a press that no device gave, and off X11.
std::optional<QPoint> PointerHeldDown();

/// Where the X server has the top-left corner of the top-level \a window, in its pixels; none off X11
/// or where it has no such window.
std::optional<QPoint> ServerOriginOf(const QWindow* window);

/// Where the X server has the top-level \a window and what size, in its pixels; none off X11 or
/// where it has no such window.
std::optional<QRect> ServerRectOf(const QWindow* window);

} // namespace YVGUI
