#pragma once

#include <QtGlobal>

class QByteArray;
class QWidget;

namespace YVGUI {

/// The native window on which a native event, as Qt hands it to a QAbstractNativeEventFilter,
/// presses a mouse button or which it gives the keyboard focus; 0 for any other event, and for the
/// focus that a grab of the keyboard takes away and gives back, as a menu does while it is open. A
/// window manager may raise windows at either moment, yet Qt passes on neither a press on a window
/// that a modal one blocks nor the focus that comes back to the window that had it.
quintptr NativePressOrFocusWindow(const QByteArray& eventType, const void* message);

/// The native window whose flags a native event, as Qt hands it to a QAbstractNativeEventFilter,
/// tells that Qt has set anew; 0 for any other event. Qt writes the window's type in
/// QWindow::setFlags(), just after it has set the events that it takes on the window, all of them
/// its own, and the new flags, such as to stay on top, are in place by then.
quintptr NativeWindowOfNewFlags(const QByteArray& eventType, const void* message);

/// The native window that Qt has now for \a widget, a window or a native child; 0 where it has none.
///
/// Qt may make a widget's native window anew in place, without a word to the widget, whose
/// internalWinId() then keeps naming the old one: the xcb plugin of Qt 5.15 does so when a shown
/// window is shown again after it has been given or has lost Qt::WindowStaysOnTopHint or
/// Qt::WindowStaysOnBottomHint (QXcbWindow::show() in qxcbwindow.cpp, as of Qt 5.15.8). The new window
/// is made as the widget shows, after its QEvent::Show, and NativeWindowOfNewFlags() then names it;
/// by the widget's next paint it is in place. Whatever the library keeps on a native window of its
/// own asks for it here, and again at one of those moments.
quintptr NativeWindowNow(const QWidget* widget);

} // namespace YVGUI
