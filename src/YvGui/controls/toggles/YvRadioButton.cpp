/*
 * Adds tab focus tracking to QRadioButton, set up in the constructor that the other one delegates
 * to, and a style property for its image look.
 */
#include <YvGui/controls/toggles/YvRadioButton.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>

namespace YVGUI {

YvRadioButton::YvRadioButton(QWidget* parent)
    : YvRadioButton(QString(), parent)
{
}

YvRadioButton::YvRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    TrackTabFocus(this);
}

void YvRadioButton::SetImageStyle()
{
    SetStyleProperty(this, "ImageStyle", "True");
}

} // namespace YVGUI

#include "moc_YvRadioButton.cpp"
