/*
 * Lets the icon's colour roles and two custom colours be set one by one on a ghost button. The
 * setters only store their value in the base class's fields, for the painting to pick up.
 */
#include <YvGui/controls/buttons/YvGhostButtonEx.h>

namespace YVGUI {

YvGhostButtonEx::YvGhostButtonEx(QWidget* parent)
    : YvPushButton(parent)
{
    InitPainterAttr();
}

YvGhostButtonEx::YvGhostButtonEx(const QString& text, QWidget* parent)
    : YvPushButton(text, parent)
{
    InitPainterAttr();
}

YvGhostButtonEx::YvGhostButtonEx(const QIcon& icon, const QString& text, QWidget* parent)
    : YvPushButton(icon, text, parent)
{
    InitPainterAttr();
}

void YvGhostButtonEx::SetImageType(int choice)
{
    // Numbers other than 1, such as 0 or 2, give the role that InitPainterAttr() starts with.
    m_imageRole = choice == 1 ? BgImageGhostSubEx : BgImageGhostSub;
}

int YvGhostButtonEx::GetImageType() const
{
    return m_imageRole;
}

void YvGhostButtonEx::SetCheckedImageType(int choice)
{
    // Here 1 leads to the checked role of the main ghost style, not to one of the quieter style.
    m_checkedImageRole = choice == 1 ? BgImageGhostChecked : BgImageGhostSubChecked;
}

int YvGhostButtonEx::GetCheckedImageType() const
{
    return m_checkedImageRole;
}

void YvGhostButtonEx::SetCustomColor(const QColor& color)
{
    m_customColor = color;
}

QColor YvGhostButtonEx::GetCustomColor() const
{
    return m_customColor;
}

void YvGhostButtonEx::SetCustomCheckedColor(const QColor& color)
{
    m_customCheckedColor = color;
}

QColor YvGhostButtonEx::GetCustomCheckedColor() const
{
    return m_customCheckedColor;
}

void YvGhostButtonEx::InitPainterAttr()
{
    // No border role for the checked state, unlike in YvGhostButton.
    SetRoles(BgImageGhostSub, BgImageGhostSubChecked, BorderGhostSub, BorderNone);
}

} // namespace YVGUI

#include "moc_YvGhostButtonEx.cpp"
