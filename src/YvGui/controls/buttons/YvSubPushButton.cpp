/*
 * Sets the secondary roles at the end of each constructor, after the base constructor has set the
 * main ones.
 */
#include <YvGui/controls/buttons/YvSubPushButton.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

namespace YVGUI {

YvSubPushButton::YvSubPushButton(QWidget* parent)
    : YvPushButton(parent)
{
    InitPainterAttr();
}

YvSubPushButton::YvSubPushButton(const QString& text, QWidget* parent)
    : YvPushButton(text, parent)
{
    InitPainterAttr();
}

YvSubPushButton::YvSubPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : YvPushButton(icon, text, parent)
{
    InitPainterAttr();
}

void YvSubPushButton::InitPainterAttr()
{
    // Asked at construction only, so the skin type must be known before the button is made. The Ru
    // skins get no border.
    if (YvStyleConfigMgr::Instance().IsRuStyleType())
        SetRoles(BgImageSub, BgImageSubChecked, BorderNone, BorderNone);
    else
        SetRoles(BgImageSub, BgImageSubChecked, BorderSub, BorderSubChecked);
}

} // namespace YVGUI

#include "moc_YvSubPushButton.cpp"
