#pragma once

class QWidget;

namespace YVGUI {

/// Keeps Qt's idea of where the frameless top-level \a window stands true when it is shown again.
/// Under openbox, a window that is hidden and shown again is put back in a new frame, and Qt may
/// take the place of the window within that frame, (0, 0), for its place on the screen, where it
/// stays until the window moves again. Pop-ups placed from the window's mapToGlobal() would then
/// open in the screen's corner. After each show, the first place that the window manager reports
/// is checked against the X server's, and the window is put where the server has it.
void KeepPositionTrueWhenReshown(QWidget* window);

} // namespace YVGUI
