#pragma once

class QWidget;

namespace YVGUI {

/// Keeps Qt's idea of where the top-level \a window stands true when it is hidden, placed and shown
/// again under a window manager that puts each window it shows into a frame of its own. Without
/// this, Qt may believe such a window at (0, 0), and on the screen of that point, until it moves
/// again: pop-ups placed from its mapToGlobal() then open in the screen's corner, and on monitors of
/// different scales the window takes the size it would have on the other one. Nothing is moved.
void KeepPositionTrueWhenReshown(QWidget* window);

} // namespace YVGUI
