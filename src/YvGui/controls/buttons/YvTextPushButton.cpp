/*
 * Leaves the look to the skin; both constructors end in the one that tracks tab focus.
 */
#include <YvGui/controls/buttons/YvTextPushButton.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>

namespace YVGUI {

YvTextPushButton::YvTextPushButton(QWidget* parent)
    : YvTextPushButton(QString(), parent)
{
}

YvTextPushButton::YvTextPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    TrackTabFocus(this);
}

void YvTextPushButton::SetFontSizeSmall()
{
    // The skin selects the font by this property's value.
    SetStyleProperty(this, "FontType", "font12");
}

} // namespace YVGUI

#include "moc_YvTextPushButton.cpp"
