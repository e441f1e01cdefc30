#pragma once

class QWidget;

namespace YVGUI {

/// Keeps the size of the top-level \a window in Qt's coordinates when it goes to a screen of
/// another scale, as when the window manager moves it there. Qt 5.15 keeps the size in the X
/// server's pixels instead: a window dragged onto a monitor at 2 comes there at half its size, or
/// at the minimum that the manager then holds it to, which it keeps on the way back, and one
/// dragged onto a monitor at 1.5 and back comes home a pixel larger. A manager that holds a drag
/// does not resize the window before the drag ends, so the size is asked for again then. A window
/// that fills its screen is left to whoever filled it. Nothing for a window that keeps it already.
void KeepSizeOnEveryScreen(QWidget* window);

/// While \a stretching, the top-level \a window is resized in the X server's pixels by whoever
/// stretches it, and the size that it takes on a new screen is the one to keep there: nothing is
/// asked for it.
void SetStretchedInServerPixels(QWidget* window, bool stretching);

} // namespace YVGUI
