#pragma once

class QWidget;

namespace YVGUI {

/// Keeps the window manager from rounding the sizes that Qt asks for the top-level \a window to
/// steps of more than one of the X server's pixels, which Qt asks for on a scaled screen (see
/// SizeStepNotices). Nothing is resized that Qt has not asked for.
void KeepSizesExact(QWidget* window);

} // namespace YVGUI
