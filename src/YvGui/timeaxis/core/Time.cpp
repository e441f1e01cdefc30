#include <YvGui/timeaxis/core/Time_p.h>

#include <YvGui/theme/services/LocalDays_p.h>

#include <QDateTime>

#include <chrono>
#include <cmath>
#include <optional>

namespace YVGUI::Axis {

namespace {

/// A zone changes its clock at most this often within an hour.
constexpr int kChangesInAnHour = 2;

/// How long ago, by its setting at \a time, the local clock last showed a whole hour.
qint64 SinceWholeHour(qint64 time)
{
    const qint64 since = (time + LocalOffsetAt(time)) % kHour;
    return since < 0 ? since + kHour : since;
}

} // namespace

double TimeMapping::X(qint64 time) const
{
    constexpr double kRoundingError = 1e-10;
    if (msPerPixel == 0)
        return 0;
    const double x = Offset(time) / msPerPixel;
    const double pixel = std::floor(x + 0.5);
    return std::abs(x - pixel) < kRoundingError ? pixel : x;
}

qint64 TimeMapping::TimeAt(double x) const
{
    return static_cast<qint64>(x * msPerPixel + static_cast<double>(origin));
}

QDate DateOf(qint64 time)
{
    return LocalDateAt(time);
}

qint64 StartOfDay(qint64 time)
{
    return FirstInstantFrom(DateOf(time)).value_or(time);
}

qint64 StartOfNextDay(qint64 time)
{
    const QDate date = DateOf(time);
    return date.isValid() ? FirstInstantFrom(date.addDays(1)).value_or(time) : time;
}

Span DayOf(qint64 time)
{
    const QDate date = DateOf(time);
    return {FirstInstantFrom(date).value_or(time), LastSecondUpTo(date).value_or(time)};
}

qint64 StartOfHour(qint64 time)
{
    if (!DateOf(time).isValid())
        return time;
    qint64 whole = time;
    for (int change = 0; change <= kChangesInAnHour; ++change) {
        whole = time - SinceWholeHour(time);
        const std::optional<qint64> moved = ClockChange(whole, time);
        if (!moved)
            break;
        // At that instant the clock showed another time; the whole hour came before it was moved.
        time = *moved - 1;
    }
    return whole;
}

qint64 NextWholeHour(qint64 time)
{
    if (!DateOf(time).isValid())
        return time;
    qint64 whole = time;
    for (int change = 0; change <= kChangesInAnHour; ++change) {
        whole = time + kHour - SinceWholeHour(time);
        const std::optional<qint64> moved = ClockChange(time, whole);
        if (!moved)
            break;
        // The clock may have been moved onto a whole hour; if not, the next one counts from there.
        if (SinceWholeHour(*moved) == 0)
            return *moved;
        time = *moved;
    }
    return whole;
}

qint64 ZoneOffset()
{
    // From the instant: a local date-time goes back from its reading, which may come twice.
    static const qint64 offset = LocalOffsetAt(QDateTime::currentMSecsSinceEpoch());
    return offset % (kHour / 2) == 0 ? offset : 0;
}

qint64 SteadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace YVGUI::Axis
