#pragma once

#include <YvGui/timeaxis/intervals/Interval.h>

#include <QDate>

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

// Local days and hours need not be 24 hours and one hour long: clocks go forward or back, by an hour
// or by half of one, at midnight or across it, and a zone may even skip a date. The bounds of a day are
// those of its local date as theme/services/LocalDays_p.h finds them, so that every instant lies within
// the day of its own date. Like QDateTime, they follow 2037's rules in the years after it.
// Times before the year 1 or after the year 9999, such as the largest number there is, which hosts give
// as "no end", have no local date: the functions below give them back unchanged, and DayOf() a day of
// that instant alone.

/// The local date of \a time; null out of those years.
QDate DateOf(qint64 time);

/// The first instant of the local date of \a time: the earliest whose local date it is. That is its first
/// midnight, or the end of a gap that skips midnight.
qint64 StartOfDay(qint64 time);

/// The first instant of the local date that follows that of \a time; of the one after, if a zone skips it.
qint64 StartOfNextDay(qint64 time);

/// The first instant and the last whole second of the local date of \a time.
Span DayOf(qint64 time);

/// The last instant, at or before \a time, at which the local clock shows a whole hour.
qint64 StartOfHour(qint64 time);

/// The first instant after \a time at which the local clock shows a whole hour.
qint64 NextWholeHour(qint64 time);

/// The local zone's offset from UTC when first asked, or 0 unless it is a multiple of half an hour.
qint64 ZoneOffset();

/// Milliseconds on a clock that is never set.
qint64 SteadyNow();

} // namespace YVGUI::Axis
