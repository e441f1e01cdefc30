#pragma once

#include <YvGui/calendars/month/CalendarForm_p.h>
#include <YvGui/calendars/month/CalendarRules_p.h>
#include <YvGui/calendars/month/YvCalendar.h>

namespace YVGUI {

/// The state of a month calendar, how it is drawn, and what clicks do to it.
///
/// Whatever emits may find the calendar deleted afterwards; where more follows, it returns false then.
class YvCalendarPrivate
{
public:
    explicit YvCalendarPrivate(YvCalendar* owner);

    /// Moves the view to \a date without redrawing. Leaving a month drops its marks.
    void MoveTo(QDate date);
    /// Redraws everything, then tells the time field of a panel.
    bool Refresh();
    void RefreshArrows();
    void OpenPage(CalendarPage page);

    /// The cell of a day of the month on show; null for any other date.
    QTableWidgetItem* DayItem(int year, int month, int day) const;
    void DeselectRejectedDays();
    bool IsMultiSelection() const;

    /// One step of the inner arrows: a month, a year or a page of years.
    void Step(int direction);
    /// One step of the outer arrows.
    void StepYear(int direction);
    void PickDay(const QTableWidgetItem& item);
    void PickMonth(int month);
    void PickYear(int year);

    QuickPeriod Period() const;
    void RunQuickAction(const QDateTime& target);
    /// Emits SgnDateTimeChanged(), then redraws with whatever the slots have set.
    void ReportPick();

    YvCalendar* const m_owner;
    CalendarForm m_form;
    CalendarView m_view;
    CalendarRules m_rules;
    YvCalendar::DisplayType_e m_displayType = YvCalendar::DisplayDay;

    QDate m_selDate; ///< The last pick. It is highlighted while the view is on it.
    QTime m_time{0, 0};
    QDate m_weekStart;
    QDate m_dateEnd;
    bool m_leaveDst = false;
    bool m_showsStatus = false;
    QSet<QDate> m_selectedDays;
    int m_maxSelectDays = 0;

private:
    bool Emit(void (YvCalendar::*signal)());
    bool PicksDays() const;
    Qt::ItemFlags Flags(bool available) const;
    bool IsHighlighted(QDate date) const;

    void FillDays();
    void HighlightDays();
    void FillYearMonthPage();
    void HighlightYearOrMonth();

    void TurnDayGrid(int months);
    void TurnMonthPage(int direction);
    void TurnYearPage(int direction);
    bool ToggleDay(QDate date, bool joins);
};

} // namespace YVGUI
