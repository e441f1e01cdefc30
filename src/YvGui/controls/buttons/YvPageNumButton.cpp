/*
 * Makes the button checkable in each constructor and fits its size to the page number by moving
 * the maximum, leaving the minimum alone.
 */
#include <YvGui/controls/buttons/YvPageNumButton.h>

namespace YVGUI {

namespace {

constexpr int kLastShortNumber = 99;
constexpr int kTextPadding = 16;

} // namespace

YvPageNumButton::YvPageNumButton(QWidget* parent)
    : YvSubPushButton(parent)
{
    setCheckable(true);
}

YvPageNumButton::YvPageNumButton(const QString& text, QWidget* parent)
    : YvSubPushButton(text, parent)
{
    setCheckable(true);
}

YvPageNumButton::YvPageNumButton(const QIcon& icon, const QString& text, QWidget* parent)
    : YvSubPushButton(icon, text, parent)
{
    setCheckable(true);
}

void YvPageNumButton::SetAdaptiveText(const QString& text)
{
    setText(text);
    // Text that is not a number counts as 0 and takes this branch. Otherwise a 100 that is 24
    // pixels wide gives a maximum width of 40.
    if (text.toInt() <= kLastShortNumber)
        setMaximumSize(minimumSize());
    else if (const int fitting = fontMetrics().horizontalAdvance(text) + kTextPadding; fitting != width())
        setMaximumSize(fitting, height());
}

} // namespace YVGUI

#include "moc_YvPageNumButton.cpp"
