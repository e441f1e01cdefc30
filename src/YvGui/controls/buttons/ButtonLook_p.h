#pragma once

#include <QIcon>

class QAbstractButton;
class QStyleOptionButton;

namespace YVGUI {

constexpr int kSmallButtonHeight = 24;
constexpr int kButtonHeight = 32;

/// Icons that replace a button's own icon in one state each.
struct StateIcons
{
    QIcon hover;
    QIcon pressed;
    QIcon disabled;
    QIcon checked;
};

/// Puts into \a option the icon for its state: one of \a icons, or else the button's own in the
/// matching QIcon::Mode. A button without a parent keeps its own icon.
void ChooseStateIcon(const QAbstractButton& button, QStyleOptionButton& option, const StateIcons& icons = {});

/// Fixes \a button at the small or the normal square size and sets "SizeType", without restyling.
void MakeSquare(QAbstractButton* button, bool small);

} // namespace YVGUI
