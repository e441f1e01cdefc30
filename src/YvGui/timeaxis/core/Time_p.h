#pragma once

#include <YvGui/timeaxis/intervals/Interval.h>

namespace YVGUI::Axis {

/// The core's one kind of interval; each axis converts at its interface.
using Span = Interval;

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

template<typename To, typename From>
To IntervalCast(const From& interval)
{
    return {interval.start, interval.end};
}

inline Span SpanBetween(qint64 one, qint64 other)
{
    return {std::min(one, other), std::max(one, other)};
}

/// \a x brought near enough to the screen for integer arithmetic. At full zoom, a time that is a few
/// years away lies beyond any int.
inline double NearScreen(double x)
{
    constexpr double kFar = 1e6;
    return std::clamp(x, -kFar, kFar);
}

/// The whole pixel of \a x, toward zero.
inline int ToPixel(double x)
{
    return static_cast<int>(NearScreen(x));
}

/// Where times lie on a widget or pixmap.
struct TimeMapping
{
    qint64 origin = 0;
    double msPerPixel = 0;

    /// The milliseconds from the origin to \a time, which may be the largest number there is.
    double Offset(qint64 time) const { return static_cast<double>(time) - static_cast<double>(origin); }
    /// A time that is on a pixel but for rounding errors gives exactly that pixel.
    double X(qint64 time) const;
    qint64 TimeAt(double x) const;
};

/// The local midnight \a daysLater days after the start of the day of \a time.
qint64 StartOfDay(qint64 time, int daysLater = 0);

/// The local whole hour \a hoursLater hours after the start of the hour of \a time.
qint64 StartOfHour(qint64 time, int hoursLater = 0);

/// The local zone's offset from UTC when first asked, or 0 unless it is a multiple of half an hour.
qint64 ZoneOffset();

/// Milliseconds on a clock that is never set.
qint64 SteadyNow();

} // namespace YVGUI::Axis
