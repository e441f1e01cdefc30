#pragma once

class QWidget;

namespace YVGUI {

/// Keeps the size of the top-level \a window in Qt's coordinates when it goes to a screen of
/// another scale, as when the window manager moves it there. Qt 5.15 keeps the size in the X
/// server's pixels instead, which halves a window that goes onto a monitor at 2 and, where that is
/// less than the window's minimum, has the manager grow it, to a size that it keeps on the way back.
/// A window that fills its screen is left to whoever filled it. Nothing for a window that keeps it
/// already.
void KeepSizeOnEveryScreen(QWidget* window);

} // namespace YVGUI
