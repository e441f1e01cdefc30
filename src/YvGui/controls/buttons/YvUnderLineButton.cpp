/*
 * Both constructors end in the one that makes the button checkable, so it toggles on each click.
 */
#include <YvGui/controls/buttons/YvUnderLineButton.h>

namespace YVGUI {

YvUnderLineButton::YvUnderLineButton(QWidget* parent)
    : YvUnderLineButton(QString(), parent)
{
}

YvUnderLineButton::YvUnderLineButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setCheckable(true);
}

} // namespace YVGUI

#include "moc_YvUnderLineButton.cpp"
