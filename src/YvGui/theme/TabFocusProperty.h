#pragma once

#include <YvGui/Export.h>

class QWidget;

namespace YVGUI {

/// Sets the style property "TabType" of \a widget to "True" if \a tabFocus is set and the host asked
/// for the focus look, else to an empty text. The caller polishes the widget afterwards.
YVGUI_EXPORT void SetTabFocusProPerty(QWidget* widget, bool tabFocus);

} // namespace YVGUI
