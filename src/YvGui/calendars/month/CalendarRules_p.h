#pragma once

#include <QDateTime>

#include <optional>

namespace YVGUI {

enum class CalendarPage { Days, Months, Years };

/// What a month calendar has on show.
struct CalendarView
{
    CalendarPage page = CalendarPage::Days;
    QDate date;        ///< The shown year and month, with the day that the calendar reports.
    int firstYear = 0; ///< The first year of the year page.
};

/// The last date that can be picked in one direction. A default one excludes nothing.
struct DateLimit
{
    QDate date;
    bool excludesLater = false;

    bool Excludes(QDate day) const;
    bool ExcludesMonth(int year, int month) const;
    bool ExcludesYear(int year) const;

private:
    /// Whether something \a distance days, months or years after the limit is on its wrong side.
    bool IsBeyond(qint64 distance) const;
};

/// Which of the title row's arrows are enabled.
struct CalendarArrows
{
    bool previous = true;
    bool next = true;
    bool previousYear = true;
    bool nextYear = true;
};

/// What restricts the days that a month calendar offers and the pages that it turns to.
struct CalendarRules
{
    DateLimit limit;

    /// \name The window: the days from the start of a range that an end calendar offers
    ///@{
    bool startCalendar = true;
    QDate dateStart;
    std::optional<int> restrictDays; ///< Without a value there is no window.
    bool preciseHour = false;        ///< Makes the window a day longer.
    bool sameMonth = false;          ///< Keeps an end calendar on its month.
    ///@}

    /// Whether the grid shows \a day as available.
    bool Offers(QDate day) const;
    /// Whether \a day may be selected. Unlike Offers(), this takes a window of no days for no window.
    bool Accepts(QDate day) const;

    CalendarArrows Arrows(const CalendarView& view) const;

    /// The date to show \a months from \a shown on the day grid, on \a pickedDay if that month has
    /// it. Null outside the calendar's years.
    QDate StepMonths(QDate shown, int pickedDay, int months) const;
    /// The date to show \a years from \a shown on the month page. Null outside the calendar's years.
    QDate StepMonthPage(QDate shown, int years) const;

private:
    bool HasWindow() const { return !startCalendar && restrictDays; }
    QDate WindowEnd() const;
    void KeepWithinWindow(CalendarArrows& arrows, QDate shown) const;
};

/// The period that the quick actions "this" and "last" refer to.
enum class QuickPeriod { Day, Week, Month, Year };

/// What "this day", "this month" and so on select at \a now in a calendar that shows \a shown.
QDateTime ThisPeriod(QuickPeriod period, const QDateTime& now, QDate shown);
/// What "last day", "last month" and so on select.
QDateTime LastPeriod(QuickPeriod period, QDate today, QDate shown);

} // namespace YVGUI
