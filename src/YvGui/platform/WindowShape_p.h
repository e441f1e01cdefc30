#pragma once

#include <QRegion>

#include <optional>

class QWindow;

namespace YVGUI {

/// Whether SetNativeShape() can shape windows here: on X11 with the shape extension.
bool HasNativeShapes();

/// Cuts the native window of \a window to \a region, in the window's own device pixels as the X
/// server counts them, which Qt's masks cannot address on a scaled screen. A region of any number
/// of rectangles is sent in parts (Qt sends one request, which the server drops once it grows too
/// long). An empty region shows nothing of the window. False, and nothing done, for a window with no native window yet
/// and without HasNativeShapes().
bool SetNativeShape(const QWindow* window, const QRegion& region);

/// Makes the native window of \a window whole again. False where SetNativeShape() would be.
bool ClearNativeShape(const QWindow* window);

/// The shape of the native window of \a window, in its device pixels; nothing if it is whole, has
/// no native window yet, or the platform has no shapes.
std::optional<QRegion> NativeShape(const QWindow* window);

/// Empties the input region of \a window, a native window, so that the X server hands every press
/// and pointer motion on it to what lies beneath. Qt gives a window flagged
/// Qt::WindowTransparentForInput that region when it creates it, before a window manager manages
/// it; but a window manager that lays a frame around the window and copies the window's shapes to
/// it, as openbox does, copies only those that change while it manages the window. So call this
/// each time the window has been mapped.
void LetMouseInputThrough(const QWindow* window);

} // namespace YVGUI
