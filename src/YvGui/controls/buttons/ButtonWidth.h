#pragma once

#include <YvGui/Export.h>

class QPushButton;

namespace YVGUI {

/// Fixes the width of \a button to suit its text, between 80 and 255 pixels. A YvIconPushButton
/// gets room for its icon as well. A null button, or one without a text, is left alone.
YVGUI_EXPORT void AutoAdjustButtonWidth(QPushButton* button);

} // namespace YVGUI
