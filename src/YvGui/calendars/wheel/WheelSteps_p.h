#pragma once

#include <QString>

namespace YVGUI {

/// A wheel shows its value and the next six.
constexpr int kWheelRows = 7;

/// The values that a number wheel offers, and how input moves through them. Nothing wraps around.
struct WheelRange
{
    int min = 0;
    int max = 0;

    /// \a value after the mouse wheel turned by \a angleDelta eighths of a degree: one step at most,
    /// upwards for a turn towards the user.
    int Turn(int value, int angleDelta) const;

    /// \a value after a click at \a y on a wheel of \a height. Above the wheel the rows count backwards.
    int Click(int value, int y, int height) const;
};

/// \a number with a leading zero if it has a single digit.
QString TwoDigits(int number);

} // namespace YVGUI
