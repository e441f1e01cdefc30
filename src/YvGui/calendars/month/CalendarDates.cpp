/*
 * Date arithmetic for the calendars: it finds the start of a week or year page, numbers months in
 * sequence and shortens days to fit a month.
 */
#include <YvGui/calendars/month/CalendarDates_p.h>

#include <YvGui/theme/services/DateTime.h>

namespace YVGUI {

MonthLayout::MonthLayout(QDate date)
    : m_firstCell(StartOfWeek(QDate(date.year(), date.month(), 1), Qt::Sunday))
{
}

QDate StartOfWeek(QDate date, Qt::DayOfWeek firstDay)
{
    // Adding a week keeps the remainder from going negative. With Sunday (7) as first day, a
    // Wednesday (3) gives 3 and goes back three days.
    return date.addDays(-((date.dayOfWeek() - firstDay + kDaysPerWeek) % kDaysPerWeek));
}

int MonthIndex(int year, int month)
{
    return year * kMonthsPerYear + month - 1;
}

int MonthIndex(QDate date)
{
    return MonthIndex(date.year(), date.month());
}

bool SameMonth(QDate a, QDate b)
{
    return a.isValid() && b.isValid() && MonthIndex(a) == MonthIndex(b);
}

QDate DayInMonth(int year, int month, int day)
{
    return {year, month, qMin(day, QDate(year, month, 1).daysInMonth())};
}

int YearPageStart(int year)
{
    const int covered = qBound(kFirstCalendarYear, year, kLastCalendarYear);
    // Pages count from the first calendar year: 1990 is 19 years in, 7 into its page, which starts
    // in 1983.
    return covered - (covered - kFirstCalendarYear) % kYearsPerPage;
}

int YearPageEnd(int firstYear)
{
    return qMin(firstYear + kYearsPerPage - 1, kLastCalendarYear);
}

QDateTime LocalDateTime(QDate date, QTime time)
{
    return CTimeConvert::UpdateTime(QDateTime(date, time), false);
}

void GetTimeParts(QTime time, int* hour, int* minute, int* second)
{
    if (hour)
        *hour = time.hour();
    if (minute)
        *minute = time.minute();
    if (second)
        *second = time.second();
}

} // namespace YVGUI
