/*
 * Converts between values and x positions by linear scaling in 64 bits, where even the full int
 * range times the length does not overflow.
 */
#include <YvGui/controls/sliders/RangeScale_p.h>

#include <QWidget>

#include <algorithm>
#include <climits>
#include <numeric>

namespace YVGUI {

int RangeScale::PositionOf(int value) const
{
    const qint64 span = qint64(maximum) - minimum;
    if (span <= 0)
        return kStart;
    // Multiplies before dividing to keep precision: in a range of 0 to 100 over 200 pixels, 25
    // gives 25 * 200 / 100 + 2 = 52.
    const qint64 x = (qint64(value) - minimum) * length / span + kStart;
    return static_cast<int>(std::clamp<qint64>(x, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int RangeScale::ValueAt(int x) const
{
    if (length <= 0)
        return minimum;
    const qint64 offset = qint64(std::clamp(x, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) - kStart;
    const qint64 value = offset * (qint64(maximum) - minimum) / length + minimum;
    return static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

QVector<int> RangeScale::Ticks(int interval) const
{
    const qint64 span = qint64(maximum) - minimum;
    if (span <= 0 || length <= 0 || interval <= 0)
        return {};

    const qint64 steps = span / interval;
    QVector<int> ticks;
    // With at least as many steps as pixels, each column gets one mark, which also bounds the
    // work. Below that, neighbouring marks are more than a pixel apart and cannot coincide.
    if (steps >= length) {
        ticks.resize(length);
        std::iota(ticks.begin(), ticks.end(), kStart);
        return ticks;
    }
    // The maximum lies just past the groove, so its mark moves onto the last column.
    const int lastColumn = kStart + length - 1;
    // For 0 to 100 at intervals of 50 over 10 pixels, the marks are 2, 7 and 11, the last moved
    // from 12.
    for (qint64 step = 0; step <= steps; ++step)
        ticks << std::min(PositionOf(static_cast<int>(minimum + step * interval)), lastColumn);
    return ticks;
}

} // namespace YVGUI
