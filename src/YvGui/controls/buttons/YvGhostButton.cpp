/*
 * Sets up the main button with the ghost colour roles, which the style setters then exchange for
 * others. Apart from the main style, they also mark the button as an icon button for the sheet.
 */
#include <YvGui/controls/buttons/YvGhostButton.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/buttons/ButtonLook_p.h>

namespace YVGUI {

YvGhostButton::YvGhostButton(QWidget* parent)
    : YvPushButton(parent)
{
    InitPainterAttr();
}

YvGhostButton::YvGhostButton(const QString& text, QWidget* parent)
    : YvPushButton(text, parent)
{
    InitPainterAttr();
}

YvGhostButton::YvGhostButton(const QIcon& icon, const QString& text, QWidget* parent)
    : YvPushButton(icon, text, parent)
{
    InitPainterAttr();
}

void YvGhostButton::SetMainStyle()
{
    m_imageRole = BgImageGhost;
    m_checkedImageRole = BgImageGhostChecked;
}

void YvGhostButton::SetSubStyle()
{
    SetIconStyle(BgImageGhostSub, BgImageGhostSubChecked);
}

void YvGhostButton::SetSubStyleEx()
{
    // Differs from SetSubStyle() only while unchecked; the checked role is the same.
    SetIconStyle(BgImageGhostSubEx, BgImageGhostSubChecked);
}

void YvGhostButton::SetSubStyleWhite()
{
    SetIconStyle(BgImageGhostWhite, BgImageGhostWhiteChecked);
}

void YvGhostButton::SetSquareSize(bool small)
{
    MakeSquare(this, small);
    // The spinner follows the size, so a small square gets the small one.
    SetSmallSpinner(small);
}

void YvGhostButton::InitPainterAttr()
{
    SetRoles(BgImageGhost, BgImageGhostChecked, BorderGhost, BorderGhostChecked);
}

void YvGhostButton::SetIconStyle(int role, int checkedRole)
{
    // Hands the current checked border back, since only the other three roles are to change.
    SetRoles(role, checkedRole, BorderGhostSub, m_checkedBorderRole);
    SetStyleProperty(this, "ghostType", "icon");
}

} // namespace YVGUI

#include "moc_YvGhostButton.cpp"
