#pragma once

#include <QDateTime>

namespace Gallery {

/// Calls \a mark with the year, month and day of each day in \a month, and whether a made-up camera
/// recorded on it.
template<typename Mark>
void ForEachRecordingDay(QDate month, Mark mark)
{
    for (int day = 1; day <= month.daysInMonth(); ++day) {
        const QDate date(month.year(), month.month(), day);
        const bool recorded = date <= QDate::currentDate() && date.toJulianDay() * 7 % 11 < 7;
        mark(date.year(), date.month(), day, recorded);
    }
}

/// Marks those days through \a setRecord of \a calendar.
template<typename Calendar, typename Result>
void MarkRecordings(Calendar* calendar, Result (Calendar::*setRecord)(int, int, int, bool), QDate month)
{
    ForEachRecordingDay(month, [=](auto... day) { (calendar->*setRecord)(day...); });
}

/// Marks both halves of a range calendar, each for the month that it shows.
template<typename RangeCalendar>
void MarkRangeRecordings(RangeCalendar* calendar)
{
    QDateTime start;
    QDateTime end;
    calendar->DatePageTimeRange(start, end);
    MarkRecordings(calendar, &RangeCalendar::SetStartRecordDate, start.date());
    MarkRecordings(calendar, &RangeCalendar::SetEndRecordDate, end.date());
}

/// The range that \a calendar has selected, for the status line.
template<typename RangeCalendar>
QString DescribeRange(RangeCalendar* calendar)
{
    QDateTime start;
    QDateTime end;
    calendar->DateTimeRange(start, end);
    return "Search from " + start.toString("d MMM yyyy hh:mm:ss") + " to " + end.toString("d MMM yyyy hh:mm:ss");
}

} // namespace Gallery
