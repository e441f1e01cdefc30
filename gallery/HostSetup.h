#pragma once

#include <YvGui/theme/YvStyleConfigMgr.h>

namespace Gallery {

/// Does what every host does once, before its first widget, and adds the gallery's own rules to the skin.
/// It changes the working folder.
void SetUpHost(YVGUI::GuiStyleType skin);

} // namespace Gallery
