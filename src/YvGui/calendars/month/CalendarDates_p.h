#pragma once

#include <QDateTime>

namespace YVGUI {

/// The years that every calendar covers.
constexpr int kFirstCalendarYear = 1971;
constexpr int kLastCalendarYear = 2037;

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;
constexpr int kYearsPerPage = 12;

/// Where the days of a month stand in a grid of six weeks that start on Sunday. Cells count row by row.
class MonthLayout
{
public:
    static constexpr int kRows = 6;
    static constexpr int kCells = kRows * kDaysPerWeek;

    /// The layout of the month of \a date.
    explicit MonthLayout(QDate date);

    QDate DateAt(int cell) const { return m_firstCell.addDays(cell); }
    int CellOf(QDate date) const { return static_cast<int>(m_firstCell.daysTo(date)); }

private:
    QDate m_firstCell;
};

/// The latest day up to \a date that is a \a firstDay.
QDate StartOfWeek(QDate date, Qt::DayOfWeek firstDay);

/// A number that grows by one from each month to the next.
int MonthIndex(int year, int month);
int MonthIndex(QDate date);

/// False if either date is null.
bool SameMonth(QDate a, QDate b);

/// \a day of the given month, or its last day if it is too short.
QDate DayInMonth(int year, int month, int day);

/// The first year on the page that holds \a year.
int YearPageStart(int year);
/// The last year on the page that starts with \a firstYear.
int YearPageEnd(int firstYear);

/// The local time \a time on \a date. One that the clock skips comes out after the gap.
QDateTime LocalDateTime(QDate date, QTime time);

/// Does for \a time what QDate::getDate() does for a date: null pointers are skipped.
void GetTimeParts(QTime time, int* hour, int* minute, int* second);

} // namespace YVGUI
