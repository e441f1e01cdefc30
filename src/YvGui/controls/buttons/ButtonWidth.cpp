/*
 * Sizes a push button from the width of its text plus a fixed padding, kept within limits.
 */
#include <YvGui/controls/buttons/ButtonWidth.h>

#include <YvGui/controls/buttons/YvIconPushButton.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kPadding = 24;
constexpr int kPaddingWithIcon = 48;
constexpr int kMinimumWidth = 80;
constexpr int kMaximumWidth = 255;

} // namespace

void AutoAdjustButtonWidth(QPushButton* button)
{
    if (!button || button->text().isEmpty())
        return;

    const int padding = qobject_cast<YvIconPushButton*>(button) ? kPaddingWithIcon : kPadding;
    // A text 100 wide gives 124, or 148 with an icon; on a plain button, 40 gives 64, raised to
    // 80.
    const int width = button->fontMetrics().horizontalAdvance(button->text()) + padding;
    button->setFixedWidth(std::clamp(width, kMinimumWidth, kMaximumWidth));
}

} // namespace YVGUI
