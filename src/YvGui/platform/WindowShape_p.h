#pragma once

class QRegion;
class QWindow;

namespace YVGUI {

/// Cuts the native window of \a window to \a shape, in its device pixels, so that nothing of it
/// shows outside. Unlike QWindow::setMask(), it takes a shape of any number of rectangles (Qt sends
/// one request, which the X server drops when it grows too long) and pixels finer than Qt's.
/// An empty shape leaves nothing of the window to be seen. Returns whether the window has a
/// native window on X11 to be cut.
bool CutNativeWindow(const QWindow* window, const QRegion& shape);

/// Gives the native window of \a window back the whole of its rectangle.
void UncutNativeWindow(const QWindow* window);

/// Empties the input region of \a window, a native window, so that the X server hands every press
/// and pointer motion on it to what lies beneath. Qt gives a window flagged
/// Qt::WindowTransparentForInput that region when it creates it, before a window manager manages
/// it; but a window manager that lays a frame around the window and copies the window's shapes to
/// it, as openbox does, copies only those that change while it manages the window. So call this
/// each time the window has been mapped.
void LetMouseInputThrough(const QWindow* window);

} // namespace YVGUI
