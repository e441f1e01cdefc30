#pragma once

namespace YVGUI {

/// Whether a top-level window with a translucent background shows what lies beneath it. On X11
/// that takes a compositing manager, the owner of the _NET_WM_CM_S selection of the application's
/// screen; without one, the window's clear pixels are black. The answer follows the manager as it
/// starts and stops. Other platforms, the offscreen one among them, always answer true.
bool ShowsTranslucentWindows();

} // namespace YVGUI
