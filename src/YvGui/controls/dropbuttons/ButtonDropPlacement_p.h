#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace YVGUI {

/// How far a button's drop-down stands from the button's bottom edge.
struct ButtonDropRule
{
    int gap;  ///< Down to the top of a drop-down that opens below.
    int rise; ///< Up to the bottom of one that opens above.
};

constexpr ButtonDropRule kDropButtonRule{4, 36};
constexpr ButtonDropRule kMultiSelectButtonRule{0, 32};

/// The top-left corner of a drop-down of \a size: below \a corner, a button's bottom-left one, and
/// right of it, but on the other side wherever it would leave \a screen. Where the other side has no
/// room either, it is pushed back within the screen.
QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QPoint& corner, const QSize& size, const QRect& screen);

/// The same for \a button and the available area of the screen that holds its corner, in global
/// coordinates.
QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QWidget* button, const QSize& size);

} // namespace YVGUI
