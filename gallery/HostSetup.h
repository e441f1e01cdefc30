#pragma once

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <array>

namespace Gallery {

struct Skin
{
    YVGUI::GuiStyleType type;
    const char* name;
};

/// The skins that the gallery offers. Style type 3 is not among them: it is for a host that brings
/// resources of its own, which the gallery does not.
constexpr std::array<Skin, 6> kSkins{{{YVGUI::GuiStyleKpDustyBlue, "Kp dusty blue"},
                                      {YVGUI::GuiStyleWhiteBlue, "White blue"},
                                      {YVGUI::GuiStyleDarkColor, "Dark"},
                                      {YVGUI::GuiStyleRuWhiteBlue, "Ru white blue"},
                                      {YVGUI::GuiStyleRuDustyBlue, "Ru dusty blue"},
                                      {YVGUI::GuiStyleRuObsidianBlack, "Ru obsidian black"}}};

/// Does what every host does once, before its first widget, and adds the gallery's own rules to the skin.
/// It changes the working folder.
void SetUpHost(YVGUI::GuiStyleType skin);

} // namespace Gallery
