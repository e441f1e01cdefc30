#pragma once

class QByteArray;

namespace YVGUI {

/// Whether a top-level window with a translucent background shows what lies beneath it. On X11
/// that takes a compositing manager, the owner of the _NET_WM_CM_S selection of the application's
/// screen; without one, the window's clear pixels are black. The answer follows the manager as it
/// starts and stops. Other platforms, the offscreen one among them, always answer true.
bool ShowsTranslucentWindows();

/// Whether \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, tells that the
/// compositing manager of the application's screen has started or stopped. Qt reads the same
/// notice once the filters have, so ShowsTranslucentWindows() answers anew after the event.
bool TellsOfCompositor(const QByteArray& eventType, const void* message);

} // namespace YVGUI
