#pragma once

#include <QDateTime>

#include <optional>

namespace YVGUI {

// Where local dates, as QDateTime gives them, start and end, so that every instant lies within the bounds
// of its own date. A date need not start at midnight or last 24 hours: a clock may skip its midnight or show
// it twice, a gap may end off a whole minute, a zone may skip a whole date, and a few clocks went back
// across midnight, so that the first minutes of a date came before the last hour of the one before it.
// Qt 5 works out instants after 2037 by the rules of 2037 (moved to the same day of the month), and
// instants before 1970 by the zone's present standard offset; so do these functions.
//
// Times before the year 1 or after the year 9999 have no local date here. Hosts pass the largest numbers
// there are as "no end", and the arithmetic of dates would overflow on them.

/// The local date at \a time, in milliseconds since the epoch; null outside the years 1 to 9999.
QDate LocalDateAt(qint64 time);

/// The milliseconds by which the local clock is ahead of UTC at \a time, as its reading of that instant shows.
qint64 LocalOffsetAt(qint64 time);

/// The first instant after \a from, up to \a to, at which the local clock is set otherwise than at \a from.
/// A clock that changes and changes back in between is not seen.
std::optional<qint64> ClockChange(qint64 from, qint64 to);

/// The earliest instant whose local date is \a date or a later one: the first instant of \a date, or of
/// the next date that the clock shows if it skips \a date. Nothing for a null date or one out of reach.
std::optional<qint64> FirstInstantFrom(QDate date);

/// The latest whole second whose local date is \a date or an earlier one: the last of \a date, unless
/// the clock skips it. Nothing for a null date or one out of reach.
std::optional<qint64> LastSecondUpTo(QDate date);

/// Which instant of a reading that the clock shows more than once.
enum class Reading { First, Last };

/// The first or the last instant at which the local clock shows \a time on \a date. Nothing if the clock skips
/// that reading, or out of the years of local dates.
std::optional<qint64> InstantShowing(QDate date, QTime time, Reading which);

/// The same for the reading of \a dateTime, whatever its time spec, as InstantAt() gives it; \a dateTime itself
/// if the clock skips that reading.
QDateTime InstantShowing(const QDateTime& dateTime, Reading which);

/// \a time, in milliseconds since the epoch, as a date-time with the local clock's offset at that instant fixed
/// in it: it shows the local reading, and stands for that instant however often it is read. A local QDateTime
/// keeps only the reading, and Qt 5 goes back from it through mktime() at every read, which may take either
/// instant of a reading that the clock shows twice, the one or the other from one read to the next. Out of the
/// years of local dates, a local date-time.
QDateTime InstantAt(qint64 time);

/// The first instant of \a date, as InstantAt() gives it; invalid if the clock skips the date.
QDateTime FirstInstantOf(QDate date);

/// The last whole second of \a date, as InstantAt() gives it; invalid if the clock skips the date.
QDateTime LastSecondOf(QDate date);

} // namespace YVGUI
