#pragma once

#include <YvGui/Export.h>

#include <QMap>
#include <QString>
#include <QVector>

namespace YVGUI {

/// A colour role: the key of the image table and of the border table. The names say what a role
/// means in the image table; the border table gives 4 to 12 meanings of its own, see BorderRole.
/// Any int is a role, see YvPainterHelper::SetCustomBgImageColor().
enum YvBgImageType : int {
    BgImageNone = 0,
    BgImageMain = 1,
    BgImageSub = 2,
    BgImageGhost = 3,
    BgImageGhostSub = 4,
    BgImageGhostSubEx = 5,
    BgImageFloat = 6,
    BgImageGhostWhite = 7,
    BgImageCustom = 8,
    BgImageSubChecked = 9,
    BgImageGhostChecked = 10,
    BgImageGhostSubChecked = 11,
    BgImageGhostWhiteChecked = 12,
    BgImageDropMainChecked = 13,
    BgImageDropSubChecked = 14,
    BgImageDropGhostChecked = 15,
    BgImageDropGhostSubChecked = 16,
    BgImageFloatChecked = 17,
    BgImageOnColor = 18,
    BgImageCustomChecked = 19,
};

/// The roles under the names that they have in the border table.
enum BorderRole : int {
    BorderNone = 0,
    BorderMain = 1,
    BorderSub = 2,
    BorderGhost = 3,
    BorderGhostSub = 4,
    BorderFloat = 5,
    BorderSubChecked = 6,
    BorderGhostChecked = 7,
    BorderDropMainChecked = 8,
    BorderDropSubChecked = 9,
    BorderFloatChecked = 12,
};

/// The position of a state's token in a role's entry.
enum ColorState : int {
    ColorStateNormal = 0,
    ColorStateHover = 1,
    ColorStatePressed = 2,
    ColorStateDisabled = 3,
};

/// Token names by role: four in ColorState order, or one for every state. An empty name is no colour.
using ColorTable = QMap<int, QVector<QString>>;

/// The colours of button borders, fixed by the style type at the first call.
YVGUI_EXPORT ColorTable GetBackgroundBorderColorMap();

/// The colours into which icons are recoloured, fixed by the style type at the first call.
YVGUI_EXPORT ColorTable GetBackgroundImageColorMap();

} // namespace YVGUI
