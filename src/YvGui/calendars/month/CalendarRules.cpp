/*
 * Decides which days a calendar accepts, which arrows are enabled and where a step or quick action
 * leads. A limit closes one direction of time, a window confines an end calendar to days from the
 * start of a range, and the calendar's own years bound everything that is stepped to. Months are
 * compared by MonthIndex(), so a distance across a year's end is a plain subtraction. Nothing here
 * changes the rules or the view: callers get a date or arrow states back and apply them, and a
 * null date from a step means to stay put.
 */
#include <YvGui/calendars/month/CalendarRules_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/theme/services/LocalDays_p.h>

namespace YVGUI {

namespace {

/// The first and the last month that a page covers, by MonthIndex().
struct MonthSpan
{
    int first;
    int last;
};

MonthSpan MonthsOfYears(int firstYear, int lastYear)
{
    // Both ends are included: 2020 alone spans 24240 to 24251, and January 2021 is 24252.
    return {MonthIndex(firstYear, 1), MonthIndex(lastYear, kMonthsPerYear)};
}

MonthSpan MonthsOnShow(const CalendarView& view)
{
    if (view.page == CalendarPage::Years)
        return MonthsOfYears(view.firstYear, YearPageEnd(view.firstYear));
    if (view.page == CalendarPage::Months)
        return MonthsOfYears(view.date.year(), view.date.year());
    return {MonthIndex(view.date), MonthIndex(view.date)};
}

/// Whether a step of \a direction has gone past the calendar's years in reaching \a year.
bool Overshoots(int year, int direction)
{
    return direction > 0 ? year > kLastCalendarYear : year < kFirstCalendarYear;
}

} // namespace

bool DateLimit::Excludes(QDate day) const
{
    return IsBeyond(date.daysTo(day));
}

bool DateLimit::ExcludesMonth(int year, int month) const
{
    return IsBeyond(MonthIndex(year, month) - MonthIndex(date));
}

bool DateLimit::ExcludesYear(int year) const
{
    return IsBeyond(year - date.year());
}

bool DateLimit::IsBeyond(qint64 distance) const
{
    // A null limit excludes nothing, whatever distance was computed from it. The limit itself has
    // distance 0 and stays allowed.
    return date.isValid() && (excludesLater ? distance > 0 : distance < 0);
}

bool CalendarRules::Offers(QDate day) const
{
    return !limit.Excludes(day) && (!HasWindow() || (dateStart <= day && day <= WindowEnd()));
}

bool CalendarRules::Accepts(QDate day) const
{
    // An optional without a value does not equal 0, so only an explicit zero skips the window
    // here. Offers() would find such a window empty unless preciseHour lengthens it.
    return restrictDays == 0 ? !limit.Excludes(day) : Offers(day);
}

CalendarArrows CalendarRules::Arrows(const CalendarView& view) const
{
    const MonthSpan shown = MonthsOnShow(view);
    CalendarArrows arrows;
    if (limit.date.isValid() && limit.excludesLater)
        arrows.next = shown.last < MonthIndex(limit.date);
    else if (limit.date.isValid())
        arrows.previous = shown.first > MonthIndex(limit.date);

    // The order matters: a fixed month overrides the limit, and a window may write over what the
    // limit decided.
    if (!startCalendar && sameMonth)
        arrows.previous = arrows.next = false;
    else if (HasWindow())
        KeepWithinWindow(arrows, view.date);

    const MonthSpan all = MonthsOfYears(kFirstCalendarYear, kLastCalendarYear);
    // The calendar's years come last and can only disable an arrow, never enable one again.
    arrows.previous &= shown.first > all.first;
    arrows.next &= shown.last < all.last;
    arrows.previousYear = view.page == CalendarPage::Days && view.date.year() > kFirstCalendarYear;
    arrows.nextYear = view.page == CalendarPage::Days && view.date.year() < kLastCalendarYear;
    return arrows;
}

QDate CalendarRules::StepMonths(QDate shown, int pickedDay, int months) const
{
    const QDate month = shown.addMonths(months);
    if (Overshoots(month.year(), months))
        return {};

    // The picked day is used instead of the shown one, so a short month does not wear it down:
    // from 28 February with 31 picked, the next step shows 31 March.
    const QDate date = DayInMonth(month.year(), month.month(), pickedDay);
    // Stepping back into the month of an earliest date must not land before it. With a limit of 15
    // March, going back from 10 April gives 15 March.
    const bool stopsAtLimit = months < 0 && !limit.excludesLater && SameMonth(date, limit.date);
    return stopsAtLimit ? qMax(date, limit.date) : date;
}

QDate CalendarRules::StepMonthPage(QDate shown, int years) const
{
    const int year = shown.year() + years;
    if (Overshoots(year, years))
        return {};

    // Only a step towards the limit can run into it. With a latest date in March 2020, one year on
    // from May 2019 gives March 2020, as May would be excluded.
    const bool towardsLimit = limit.excludesLater == (years > 0);
    const bool stopsAtLimit = towardsLimit && year == limit.date.year() && limit.ExcludesMonth(year, shown.month());
    return DayInMonth(year, stopsAtLimit ? limit.date.month() : shown.month(), shown.day());
}

QDate CalendarRules::WindowEnd() const
{
    // The start counts as the first day: 7 days from 1 March end on the 7th, or on the 8th with
    // preciseHour. The caller must have checked that restrictDays has a value.
    return dateStart.addDays(qint64(*restrictDays) - (preciseHour ? 0 : 1));
}

void CalendarRules::KeepWithinWindow(CalendarArrows& arrows, QDate shown) const
{
    const QDate windowEnd = WindowEnd();
    const bool crossesYears = dateStart.year() < windowEnd.year();
    const auto showsMonthOf = [&](QDate date) {
        // A window that crosses a year's end can meet the same month twice, so there the year has
        // to match too.
        return crossesYears ? SameMonth(shown, date) : shown.month() == date.month();
    };

    if (!crossesYears && dateStart.month() == windowEnd.month()) {
        arrows.previous = arrows.next = false;
        return;
    }
    const bool atStart = showsMonthOf(dateStart);
    const bool atEnd = showsMonthOf(windowEnd);
    arrows.previous = !atStart;
    // Between the ends of a window that crosses years, the next arrow keeps the state it came
    // with.
    if (atStart || atEnd || !crossesYears)
        arrows.next = !atEnd;
}

QDateTime ThisPeriod(QuickPeriod period, const QDateTime& now, QDate shown)
{
    if (period == QuickPeriod::Day || period == QuickPeriod::Week)
        return now;

    // The year action keeps the shown month and changes only the year. Either way the shown day is
    // shortened to fit: 31 becomes 28 in February 2021.
    const int month = period == QuickPeriod::Month ? now.date().month() : shown.month();
    return FirstInstantOf(DayInMonth(now.date().year(), month, shown.day()));
}

QDateTime LastPeriod(QuickPeriod period, QDate today, QDate shown)
{
    switch (period) {
    case QuickPeriod::Day:
        return FirstInstantOf(today.addDays(-1));
    case QuickPeriod::Week:
        return FirstInstantOf(today.addDays(-kDaysPerWeek));
    case QuickPeriod::Month:
        return FirstInstantOf(today.addMonths(-1));
    case QuickPeriod::Year:
        break;
    }
    // Takes the day from today but the month from the calendar: on 31 May 2021 with April shown,
    // it selects 30 April 2020.
    const QDate yearAgo = today.addYears(-1);
    return FirstInstantOf(DayInMonth(yearAgo.year(), shown.month(), yearAgo.day()));
}

} // namespace YVGUI
