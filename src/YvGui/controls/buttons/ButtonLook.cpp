/*
 * Picks the icon that a button is painted with from its style option, and gives square buttons
 * their size.
 */
#include <YvGui/controls/buttons/ButtonLook_p.h>

#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QAbstractButton>
#include <QStyleOptionButton>

namespace YVGUI {

void ChooseStateIcon(const QAbstractButton& button, QStyleOptionButton& option, const StateIcons& icons)
{
    if (!button.parentWidget())
        return;

    const auto choose = [&](const QIcon& given, QIcon::Mode mode) {
        option.icon = given.isNull() ? QIcon(IconPixmap(button.icon(), &button, option.iconSize, mode)) : given;
    };
    // The first match wins: a pressed button under the mouse gets the pressed icon, and a checked
    // one its checked icon only when neither pressed nor hovered. With no match the option keeps
    // the icon it came with.
    if (option.state & QStyle::State_Sunken)
        choose(icons.pressed, QIcon::Selected);
    else if (option.state & QStyle::State_MouseOver)
        choose(icons.hover, QIcon::Active);
    else if (!(option.state & QStyle::State_Enabled))
        choose(icons.disabled, QIcon::Disabled);
    else if (button.isChecked())
        choose(icons.checked, QIcon::Normal);
}

void MakeSquare(QAbstractButton* button, bool small)
{
    const int side = small ? kSmallButtonHeight : YvStyleConfigMgr::Instance().GetCompSizeS();
    button->setFixedSize(side, side);
    button->setProperty("SizeType", small ? QStringLiteral("Small") : QString());
}

} // namespace YVGUI
