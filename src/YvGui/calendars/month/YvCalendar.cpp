/*
 * Turns the public calls and the widgets' signals into operations on the private object, which
 * holds the state. Clicks on arrows, title and tables arrive at the private slots, which hand them
 * on as steps or picks. A setter stores its value and then redraws in full, refreshes only the
 * arrows, or leaves the grid for the next redraw. The date on view and the last pick are separate:
 * the getters read the former, and SetDateTime() sets both. Slots may delete the calendar, so code
 * that goes on after a signal checks a QPointer first.
 */
#include <YvGui/calendars/month/YvCalendar.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/CalendarLook_p.h>
#include <YvGui/calendars/month/YvCalendar_p.h>
#include <YvGui/theme/services/DateTime.h>

#include <QPointer>
#include <QPushButton>

#include <utility>

namespace YVGUI {

namespace {

enum RecordStatus { StatusNormal = 0, StatusAbnormal = 1 };

// Drops the milliseconds, so 10:15:30.250 becomes 10:15:30 and can be compared with m_time, which
// is kept in whole seconds.
QTime WholeSeconds(QTime time)
{
    return {time.hour(), time.minute(), time.second()};
}

} // namespace

YvCalendar::YvCalendar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvCalendarPrivate>(this))
{
    const CalendarForm& form = m_d->m_form;
    connect(form.previous, &QPushButton::clicked, this, &YvCalendar::OnPreviewMonth);
    connect(form.next, &QPushButton::clicked, this, &YvCalendar::OnNextMonth);
    connect(form.previousYear, &QPushButton::clicked, this, &YvCalendar::OnPrevYear);
    connect(form.nextYear, &QPushButton::clicked, this, &YvCalendar::OnNextYear);
    connect(form.title, &QPushButton::clicked, this, &YvCalendar::OnShowMonthYearWidget);
    connect(form.yearMonthTable, &QTableWidget::itemClicked, this, &YvCalendar::OnTabItemClicked);
    connect(form.dayTable, &QTableWidget::itemSelectionChanged, this, &YvCalendar::OnSelectionChanged);
    connect(form.dayTable, &QTableWidget::itemClicked, this, &YvCalendar::OnTableClick);
    connect(form.dayTable, &QTableWidget::cellDoubleClicked, this, &YvCalendar::OnCellDoubleClicked);
    // No host can have connected yet, so the signal that this redraw emits reaches none of them.
    m_d->Refresh();
}

YvCalendar::~YvCalendar() = default;

void YvCalendar::ChangeDisplayType(DisplayType_e type)
{
    m_d->m_displayType = type;
    // The date stays the same, so the marks survive. The call is there for the start of the week,
    // which MoveTo() works out only once the type is DisplayWeek; hence the type is stored first.
    m_d->MoveTo(m_d->m_view.date);
    if (type == DisplayDay || type == DisplayWeek)
        m_d->OpenPage(CalendarPage::Days);
    else
        m_d->OpenPage(type == DisplayMonth ? CalendarPage::Months : CalendarPage::Years);
}

YvCalendar::DisplayType_e YvCalendar::GetDisplayType() const
{
    return m_d->m_displayType;
}

void YvCalendar::SetDefaultShowWgt()
{
    ChangeDisplayType(m_d->m_displayType);
}

int YvCalendar::SetSelDate(int year, int month, int day, int hour, int minute, int second)
{
    return SetDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

int YvCalendar::SetDateTime(QDateTime dateTime)
{
    if (!dateTime.date().isValid())
        return 0;

    // The conversion may move a time that the clock skips, so date and time are both read back
    // from its result and not from the argument.
    const QDateTime local = LocalDateTime(dateTime.date(), WholeSeconds(dateTime.time()));
    m_d->MoveTo(local.date());
    m_d->m_selDate = local.date();
    m_d->m_time = local.time();
    m_d->Refresh();
    return 0;
}

void YvCalendar::DateTimeEditChanged(const QTime& time)
{
    // The comparison also ends a round trip: a time field that is set from SgnUpdateTimeEdit() and
    // reports the same time back causes no further signal. With 08:00:00 stored, 08:00:00.500
    // counts as unchanged.
    if (!time.isValid() || WholeSeconds(time) == m_d->m_time)
        return;
    m_d->m_time = WholeSeconds(time);
    m_d->ReportPick();
}

int YvCalendar::GetSelDate(int* year, int* month, int* day, int* hour, int* minute, int* second) const
{
    // This is the date on view and not m_selDate. Once the grid has turned from March to April, it
    // lies in April while the last pick is still in March.
    m_d->m_view.date.getDate(year, month, day);
    GetTimeParts(m_d->m_time, hour, minute, second);
    return 0;
}

int YvCalendar::GetDateTime(QDateTime& dateTime) const
{
    dateTime = CTimeConvert::UpdateTime(GetSelectDate(), m_d->m_leaveDst);
    return 0;
}

QDateTime YvCalendar::GetSelectDate() const
{
    return {m_d->m_view.date, m_d->m_time};
}

QDate YvCalendar::GetTodayDate() const
{
    return m_d->m_view.date;
}

void YvCalendar::GetSelectWeekDate(QDate& start, QDate& end) const
{
    // From Sunday 1 June 2025 the end is Saturday 7 June. Both dates are null until the calendar
    // has been in DisplayWeek.
    start = m_d->m_weekStart;
    end = m_d->m_weekStart.addDays(kDaysPerWeek - 1);
}

void YvCalendar::SetLeaveDSTChange(bool earlier)
{
    m_d->m_leaveDst = earlier;
}

int YvCalendar::SetRecordDate(int year, int month, int day, bool record)
{
    SetPlainRecordMark(m_d->DayItem(year, month, day), record);
    return 0;
}

int YvCalendar::SetRecordStatus(int year, int month, int day, int status)
{
    // This takes hold even if the date lies in another month. From the next redraw, available
    // cells are enabled but no longer selectable, and the quick actions work in years.
    m_d->m_showsStatus = true;
    m_d->m_form.previousYear->show();
    m_d->m_form.nextYear->show();

    QTableWidgetItem* item = m_d->DayItem(year, month, day);
    if (item && (status == StatusNormal || status == StatusAbnormal))
        PutRecordMark(item, status == StatusNormal ? "lbRecordNormal" : "lbRecordAbnormal", QString::number(day));
    else if (item)
        RemoveRecordMark(item);
    return 0;
}

void YvCalendar::ClearCellWidget()
{
    RemoveRecordMarks(m_d->m_form.dayTable);
}

void YvCalendar::ClearBackground()
{
    const QTableWidget* grid = m_d->m_form.dayTable;
    const QColor background = grid->palette().color(QPalette::Window);
    // Redrawing the days does not write this role, so the colour outlasts a change of month.
    for (int cell = 0; cell < MonthLayout::kCells; ++cell)
        ItemAt(grid, cell)->setData(Qt::BackgroundRole, background);
}

void YvCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    // There is a single limit. A call for the days after a date, followed by one for the days
    // before another, leaves just the second in force.
    m_d->m_rules.limit = {limit, after};
}

void YvCalendar::SetMonthYearEnable(bool enable)
{
    m_d->m_form.title->setEnabled(enable);
}

int YvCalendar::SetStartCalendar(bool start)
{
    m_d->m_rules.startCalendar = start;
    return 0;
}

bool YvCalendar::GetIsStartCalendar() const
{
    return m_d->m_rules.startCalendar;
}

int YvCalendar::SetRestrcitDateRange(int days)
{
    m_d->m_rules.restrictDays = days;
    // The arrows follow at once, but the flags of the days wait until FillDays() runs again.
    m_d->RefreshArrows();
    return 0;
}

int YvCalendar::GetDateRange() const
{
    // A result of 0 can mean that no range was set or that a range of 0 days was.
    return m_d->m_rules.restrictDays.value_or(0);
}

void YvCalendar::SetPreciseHourEnable(bool enable)
{
    m_d->m_rules.preciseHour = enable;
}

bool YvCalendar::GetPreciseHourEnable() const
{
    return m_d->m_rules.preciseHour;
}

int YvCalendar::SetOnlySelectSameMonth(bool sameMonth)
{
    m_d->m_rules.sameMonth = sameMonth;
    m_d->RefreshArrows();
    return 0;
}

bool YvCalendar::GetIsSameMonth() const
{
    return m_d->m_rules.sameMonth;
}

QDate YvCalendar::GetDateStart() const
{
    return m_d->m_rules.dateStart;
}

QDate YvCalendar::GetDateEnd() const
{
    return m_d->m_dateEnd;
}

void YvCalendar::setMultiSelectionMode()
{
    // The table's selection mode is the only record of this state; IsMultiSelection() reads it
    // back from there.
    m_d->m_form.dayTable->setSelectionMode(QAbstractItemView::MultiSelection);
    // ResetSelectDays() emits a signal for each day, and a slot may delete the calendar, and m_d
    // with it, before the redraw.
    const QPointer alive(this);
    ResetSelectDays();
    if (alive)
        m_d->Refresh();
}

void YvCalendar::SetMaxSelectDays(int days)
{
    m_d->m_maxSelectDays = days;
}

void YvCalendar::AddSelectDate(QDate date)
{
    if (!m_d->IsMultiSelection())
        return;
    // The date may lie in any month. It is highlighted once its month is on show, and adding it
    // twice changes nothing.
    m_d->m_selectedDays.insert(date);
    m_d->Refresh();
}

void YvCalendar::RemoveSelectDate(QDate date)
{
    if (!m_d->IsMultiSelection())
        return;
    m_d->m_selectedDays.remove(date);
    m_d->Refresh();
}

void YvCalendar::ResetSelectDays()
{
    // The set is emptied before the first signal. A slot that calls GetSelectedDays() sees no days
    // left, and one that adds a day does not disturb the loop, which runs over its own copy.
    const QSet<QDate> days = std::exchange(m_d->m_selectedDays, {});
    const QPointer alive(this);
    for (auto day = days.begin(); alive && day != days.end(); ++day)
        emit SgnUpdateSelectItem(*day, false);
}

QSet<QDate> YvCalendar::GetSelectedDays() const
{
    return m_d->m_selectedDays;
}

void YvCalendar::SetLastCurBtnText(QString, QString) {}
void YvCalendar::SetLastCurBtnVisible(bool) {}
void YvCalendar::SetBtnText(QString, QString) {}
void YvCalendar::SetBtnVisible(bool) {}
void YvCalendar::SetTimeEditVisible(bool) {}
void YvCalendar::SetDisplayFormat() {}

void YvCalendar::OnStartDateTimeChanged(QDate start)
{
    m_d->m_rules.dateStart = start;
    // The start matters to the days that an end calendar offers; a start calendar just keeps it
    // for GetDateStart().
    if (!m_d->m_rules.startCalendar)
        m_d->Refresh();
}

void YvCalendar::OnEndDateTimeChanged(QDate end)
{
    m_d->m_dateEnd = end;
    m_d->Refresh();
}

void YvCalendar::OnCellDoubleClicked(int, int)
{
    // A slot may respond to the first signal by deleting the pop-up together with this calendar.
    const QPointer alive(this);
    emit SgnCalendarHide();
    if (alive)
        emit SgnCellDoubleClicked();
}

void YvCalendar::OnBtnLastClicked()
{
    // The two dates differ in meaning: currentDate() is the real today, while GetTodayDate() is
    // the date on view.
    m_d->RunQuickAction(LastPeriod(m_d->Period(), QDate::currentDate(), GetTodayDate()));
}

void YvCalendar::OnBtnCurClicked()
{
    m_d->RunQuickAction(ThisPeriod(m_d->Period(), QDateTime::currentDateTime(), GetTodayDate()));
}

void YvCalendar::OnSelectionChanged()
{
    // Deselecting an item makes the table report a new selection, which enters this slot again.
    // The nesting ends because each round leaves fewer rejected days selected.
    m_d->DeselectRejectedDays();
    UpdateRecordMarks(m_d->m_form.dayTable);
}

void YvCalendar::OnNextMonth()
{
    m_d->Step(1);
}

void YvCalendar::OnPreviewMonth()
{
    m_d->Step(-1);
}

void YvCalendar::OnNextYear()
{
    m_d->StepYear(1);
}

void YvCalendar::OnPrevYear()
{
    m_d->StepYear(-1);
}

void YvCalendar::OnShowMonthYearWidget()
{
    // The title leads from days to months and from months to years. On the page of years it stays
    // there.
    m_d->OpenPage(m_d->m_view.page == CalendarPage::Days ? CalendarPage::Months : CalendarPage::Years);
}

void YvCalendar::OnTabItemClicked(QTableWidgetItem* item)
{
    // Both pages share one table and one role, and the size of the value tells them apart: 7 is
    // the month July, 2024 is a year. A blank cell after the last covered year holds an empty
    // text, which reads as 0 and picks nothing.
    const int value = item ? item->data(Qt::UserRole).toInt() : 0;
    if (value > kMonthsPerYear)
        m_d->PickYear(value);
    else if (value > 0)
        m_d->PickMonth(value);
}

void YvCalendar::OnTableClick(QTableWidgetItem* item)
{
    if (item)
        m_d->PickDay(*item);
}

} // namespace YVGUI

#include "moc_YvCalendar.cpp"
