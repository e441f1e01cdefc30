/*
 * Keeps the calendar's state and derives the whole picture from it. A click becomes a step or a
 * pick, which asks the rules, moves the view with MoveTo(), emits signals and redraws. MoveTo()
 * leaves m_selDate alone, so turning pages keeps the last pick, which is highlighted again when
 * the view returns to it. In multi-selection the highlight comes from m_selectedDays instead.
 * Slots may change the rules or delete the calendar, so the code after a signal depends on a guard
 * held on the stack.
 */
#include <YvGui/calendars/month/YvCalendar_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/month/YvCalendarDelegate.h>

#include <QPointer>
#include <QPushButton>

namespace YVGUI {

namespace {

/// Neither enabled nor selectable, yet told apart from the days of neighbouring months, which have no flags.
constexpr Qt::ItemFlags kRestricted = Qt::ItemIsUserCheckable;

} // namespace

YvCalendarPrivate::YvCalendarPrivate(YvCalendar* owner)
    : m_owner(owner)
    , m_form(owner)
{
    m_view.date = m_selDate = m_rules.dateStart = QDate::currentDate();
    // The callbacks set the selection again from the state, so what the mouse did to a table lasts
    // only if the state agrees.
    m_form.dayTable->onReleased = [this] { HighlightDays(); };
    m_form.yearMonthTable->onReleased = [this] { HighlightYearOrMonth(); };
}

void YvCalendarPrivate::MoveTo(QDate date)
{
    // This must come before the assignment below. Afterwards both dates would be equal, and the
    // marks of the old month would stay on the new one.
    if (!SameMonth(date, m_view.date))
        RemoveRecordMarks(m_form.dayTable);
    m_view.date = date;
    if (m_displayType == YvCalendar::DisplayWeek)
        m_weekStart = StartOfWeek(date, Qt::Sunday);
}

bool YvCalendarPrivate::Refresh()
{
    // Goes back to the page of years that holds the date, whatever page was turned to before.
    m_view.firstYear = YearPageStart(m_view.date.year());
    m_form.ShowPage(m_view);
    FillYearMonthPage();
    FillDays();
    RefreshArrows();

    // The guard is a local, so it can still be read after a slot has deleted the calendar and this
    // object with it.
    const QPointer alive(m_owner);
    if (m_selDate == m_view.date)
        emit m_owner->SgnUpdateTimeEdit(LocalDateTime(m_selDate, m_time));
    return alive;
}

void YvCalendarPrivate::RefreshArrows()
{
    m_form.EnableArrows(m_rules.Arrows(m_view));
}

void YvCalendarPrivate::OpenPage(CalendarPage page)
{
    m_view.page = page;
    Refresh();
}

QTableWidgetItem* YvCalendarPrivate::DayItem(int year, int month, int day) const
{
    const QDate date(year, month, day);
    // By the time the layout is built, the date is known to share the month on view, so its cells
    // match those of the grid.
    return SameMonth(date, m_view.date) ? ItemAt(m_form.dayTable, MonthLayout(date).CellOf(date)) : nullptr;
}

void YvCalendarPrivate::DeselectRejectedDays()
{
    const MonthLayout layout(m_view.date);
    // The loop needs this copy of the list, because each deselection changes the table's selection
    // while it runs.
    const QList<QTableWidgetItem*> selected = m_form.dayTable->selectedItems();
    for (QTableWidgetItem* item : selected) {
        if (!m_rules.Accepts(layout.DateAt(CellOf(item))))
            item->setSelected(false);
    }
}

bool YvCalendarPrivate::IsMultiSelection() const
{
    return m_form.dayTable->selectionMode() == QAbstractItemView::MultiSelection;
}

void YvCalendarPrivate::Step(int direction)
{
    switch (m_view.page) {
    case CalendarPage::Days:
        return TurnDayGrid(direction);
    case CalendarPage::Months:
        return TurnMonthPage(direction);
    case CalendarPage::Years:
        return TurnYearPage(direction);
    }
}

void YvCalendarPrivate::StepYear(int direction)
{
    // In the day grid a year is twelve months, taken through the same rules as the month arrows.
    // The other pages stay where they are and only ask for marks.
    if (m_view.page == CalendarPage::Days)
        TurnDayGrid(direction * kMonthsPerYear);
    else
        emit m_owner->SgnUpdateRecordStatus();
}

void YvCalendarPrivate::PickDay(const QTableWidgetItem& item)
{
    const QDate date = MonthLayout(m_view.date).DateAt(CellOf(&item));
    if (!SameMonth(date, m_view.date)) {
        const bool forward = date > m_view.date;
        // The click turns the page but does not pick the day. With May on show, a click on 2 June
        // acts like the next arrow, provided that this is a start calendar and the arrow is
        // enabled.
        if (m_rules.startCalendar && (forward ? m_form.next : m_form.previous)->isEnabled())
            Step(forward ? 1 : -1);
        return;
    }
    if (item.flags() == kRestricted)
        return;
    // The flags alone do not settle it. They date from the last redraw, and FillDays() keeps the
    // last pick available even if the rules do not offer it. A day rejected here brings the grid
    // up to date.
    if (!m_rules.Accepts(date)) {
        Refresh();
        return;
    }

    MoveTo(date);
    m_selDate = date;
    // The table has already handled the click, so isSelected() tells whether the day is to join
    // the set. ToggleDay() returns false only if the calendar is gone: a day refused for the
    // maximum is still reported, and the redraw takes its highlight off.
    if (!IsMultiSelection() || ToggleDay(date, item.isSelected()))
        ReportPick();
}

void YvCalendarPrivate::PickMonth(int month)
{
    if (m_rules.limit.ExcludesMonth(m_view.date.year(), month))
        return;

    MoveTo(DayInMonth(m_view.date.year(), month, m_view.date.day()));
    // MoveTo() keeps the marks if the same month is picked again, but the signal below asks for
    // all of them anew.
    RemoveRecordMarks(m_form.dayTable);
    if (m_displayType != YvCalendar::DisplayMonth)
        m_view.page = CalendarPage::Days;

    // The view has moved already, so slots that ask for the date get the new month. The second
    // signal is skipped if the first one ended the calendar.
    if (!Emit(&YvCalendar::SgnDatePageChanged) || !Emit(&YvCalendar::SgnUpdateRecordStatus))
        return;
    // Where days or weeks are picked, a month is only a stop on the way and SgnDateTimeChanged()
    // is not emitted.
    if (PicksDays())
        Refresh();
    else
        ReportPick();
}

void YvCalendarPrivate::PickYear(int year)
{
    if (m_rules.limit.ExcludesYear(year))
        return;

    MoveTo(DayInMonth(year, m_view.date.month(), m_view.date.day()));
    // A year leads on to its months unless years are what is picked. In DisplayMonth the page
    // turns and the year is reported as well.
    if (PicksDays() || m_displayType == YvCalendar::DisplayMonth)
        m_view.page = CalendarPage::Months;

    if (PicksDays())
        Refresh();
    else
        ReportPick();
}

QuickPeriod YvCalendarPrivate::Period() const
{
    // A status display works in years whichever page is on show, so this test comes first.
    if (m_showsStatus || m_view.page == CalendarPage::Years)
        return QuickPeriod::Year;
    if (m_view.page == CalendarPage::Months)
        return QuickPeriod::Month;
    return m_displayType == YvCalendar::DisplayWeek ? QuickPeriod::Week : QuickPeriod::Day;
}

void YvCalendarPrivate::RunQuickAction(const QDateTime& target)
{
    // SetDateTime() emits a signal as it redraws. After that even m_owner may be out of reach, so
    // the local pointer is used for the second signal.
    const QPointer calendar(m_owner);
    calendar->SetDateTime(target);
    if (calendar)
        emit calendar->SgnDateTimeChanged();
}

void YvCalendarPrivate::ReportPick()
{
    if (Emit(&YvCalendar::SgnDateTimeChanged))
        Refresh();
}

bool YvCalendarPrivate::Emit(void (YvCalendar::*signal)())
{
    const QPointer alive(m_owner);
    emit(m_owner->*signal)();
    return alive;
}

bool YvCalendarPrivate::PicksDays() const
{
    return m_displayType == YvCalendar::DisplayDay || m_displayType == YvCalendar::DisplayWeek;
}

Qt::ItemFlags YvCalendarPrivate::Flags(bool available) const
{
    if (!available)
        return kRestricted;
    // A cell that is enabled but not selectable still takes clicks, without being selected by
    // them.
    return m_showsStatus ? Qt::ItemFlags(Qt::ItemIsEnabled) : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool YvCalendarPrivate::IsHighlighted(QDate date) const
{
    if (IsMultiSelection())
        return SameMonth(date, m_view.date) && m_selectedDays.contains(date);
    // Once the view has left the last pick, no day is highlighted, not even in the same month.
    if (m_selDate != m_view.date)
        return false;
    return m_displayType == YvCalendar::DisplayWeek ? StartOfWeek(date, Qt::Sunday) == m_weekStart : date == m_selDate;
}

void YvCalendarPrivate::FillDays()
{
    const MonthLayout layout(m_view.date);
    const QDate today = QDate::currentDate();
    for (int cell = 0; cell < MonthLayout::kCells; ++cell) {
        const QDate date = layout.DateAt(cell);
        const bool inMonth = SameMonth(date, m_view.date);
        // The pick stays available in its own month even if the rules no longer offer it.
        const bool picked = date == m_selDate && date == m_view.date;

        QTableWidgetItem* item = ItemAt(m_form.dayTable, cell);
        item->setData(Qt::DisplayRole, date.day());
        item->setData(YvCalendarDelegate::kTodayRole, inMonth && date == today);
        // Days of neighbouring months are not enabled. They become selectable only as part of a
        // highlighted week, such as 29 June to 5 July 2025, which shows in both months.
        if (inMonth)
            item->setFlags(Flags(picked || m_rules.Offers(date)));
        else
            item->setFlags(IsHighlighted(date) ? Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    HighlightDays();
}

void YvCalendarPrivate::HighlightDays()
{
    const MonthLayout layout(m_view.date);
    QVector<int> cells;
    for (int cell = 0; cell < MonthLayout::kCells; ++cell) {
        if (IsHighlighted(layout.DateAt(cell)))
            cells << cell;
    }
    SelectCells(m_form.dayTable, cells);
    UpdateRecordMarks(m_form.dayTable);
}

void YvCalendarPrivate::FillYearMonthPage()
{
    if (m_view.page == CalendarPage::Days)
        return;

    // Months and years fill the same cells of one table, so the two counts have to agree.
    static_assert(kYearsPerPage == kMonthsPerYear);
    for (int cell = 0; cell < kYearsPerPage; ++cell) {
        QTableWidgetItem* item = ItemAt(m_form.yearMonthTable, cell);
        if (m_view.page == CalendarPage::Months) {
            const int month = cell + 1;
            item->setText(CalendarForm::MonthName(month));
            item->setData(Qt::UserRole, month);
            item->setFlags(Flags(!m_rules.limit.ExcludesMonth(m_view.date.year(), month)));
        } else {
            const int year = m_view.firstYear + cell;
            // The last page can reach beyond the covered years. Those cells stay blank and
            // restricted.
            const bool covered = year <= kLastCalendarYear;
            item->setText(covered ? QString::number(year) : QString());
            item->setData(Qt::UserRole, item->text());
            item->setFlags(Flags(covered && !m_rules.limit.ExcludesYear(year)));
        }
    }
    HighlightYearOrMonth();
}

void YvCalendarPrivate::HighlightYearOrMonth()
{
    // After TurnYearPage() the date may lie off the page: 2024 on a page from 2030 gives cell -6.
    // Without an item for that cell, the selection is left empty.
    const int cell =
        m_view.page == CalendarPage::Years ? m_view.date.year() - m_view.firstYear : m_view.date.month() - 1;
    SelectCells(m_form.yearMonthTable, ItemAt(m_form.yearMonthTable, cell) ? QVector<int>{cell} : QVector<int>());
}

void YvCalendarPrivate::TurnDayGrid(int months)
{
    // The day of the last pick goes along because a short month can change the day on view. After
    // a pick on 31 January, the 31 is still known while February is on show.
    const QDate date = m_rules.StepMonths(m_view.date, m_selDate.day(), months);
    if (date.isNull())
        return;

    MoveTo(date);
    if (m_displayType != YvCalendar::DisplayWeek && !Emit(&YvCalendar::SgnDatePageChanged))
        return;
    // Marks are asked for last, when the grid already shows the new month.
    if (Refresh())
        emit m_owner->SgnUpdateRecordStatus();
}

void YvCalendarPrivate::TurnMonthPage(int direction)
{
    const QDate date = m_rules.StepMonthPage(m_view.date, direction);
    if (date.isNull())
        return;

    MoveTo(date);
    if (Refresh())
        emit m_owner->SgnUpdateRecordStatus();
}

void YvCalendarPrivate::TurnYearPage(int direction)
{
    const int firstYear = YearPageStart(m_view.firstYear + direction * kYearsPerPage);
    // At either end of the covered years the step gives the same page, and then nothing is redrawn
    // or signalled.
    if (firstYear == m_view.firstYear)
        return;

    // The date stays where it is, so the next refresh turns back to the page that holds it.
    m_view.firstYear = firstYear;
    m_form.ShowPage(m_view);
    FillYearMonthPage();
    RefreshArrows();
    emit m_owner->SgnUpdateRecordStatus();
}

bool YvCalendarPrivate::ToggleDay(QDate date, bool joins)
{
    const QPointer alive(m_owner);
    // The maximum applies only to a new day. With 3 allowed and 3 in the set, a fourth is refused,
    // but any of the three can still be taken out.
    if (joins && !m_selectedDays.contains(date) && m_selectedDays.size() >= m_maxSelectDays) {
        emit m_owner->SgnExceedMaxDays(m_maxSelectDays);
        return alive;
    }

    if (joins)
        m_selectedDays.insert(date);
    else
        m_selectedDays.remove(date);
    emit m_owner->SgnUpdateSelectItem(date, joins);
    return alive;
}

} // namespace YVGUI
