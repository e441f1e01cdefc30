/*
 * Works out which number a wheel turn or a click leads to, stopping at the ends of the range.
 */
#include <YvGui/calendars/wheel/WheelSteps_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr double kDeltasPerDegree = 8;

} // namespace

int WheelRange::Turn(int value, int angleDelta) const
{
    // A usual notch of 120 is 15 degrees and steps down by one; a delta of 3 rounds to zero and
    // changes nothing.
    const int degrees = qRound(angleDelta / kDeltasPerDegree);
    if (degrees < 0)
        return value < max ? value + 1 : max;
    if (degrees > 0)
        return value > min ? value - 1 : min;
    return value;
}

int WheelRange::Click(int value, int y, int height) const
{
    const int rowHeight = height / kWheelRows;
    if (rowHeight == 0)
        return value;

    // Division truncates towards zero, so with rows of 20 a click at -5 would land in row 0; the
    // subtraction makes it row -1.
    const qint64 clicked = qint64(value) + y / rowHeight - (y < 0 ? 1 : 0);
    return clicked >= max ? max : int(std::max<qint64>(clicked, min));
}

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

} // namespace YVGUI
