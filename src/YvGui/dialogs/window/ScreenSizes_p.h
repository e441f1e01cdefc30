#pragma once

class QWidget;

namespace YVGUI {

/// Asks that the top-level \a window keep its size in Qt's coordinates when it goes to a screen of
/// another scale, as when the window manager moves it there. Qt 5.15 keeps the size in the X
/// server's pixels instead, and so rounds the size in its own coordinates anew at each crossing
/// onto a monitor at 1.5: a window dragged there and back would come home a pixel larger. A manager
/// that holds a drag may not grant the size until the drag ends. A window that fills its screen is
/// left to whoever filled it. Nothing for a window that keeps it already.
void KeepSizeOnEveryScreen(QWidget* window);

} // namespace YVGUI
