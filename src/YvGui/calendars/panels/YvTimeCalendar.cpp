/*
 * Joins a month calendar, a time field and an optional hour table into one panel that yields a
 * single date and time. A pick in the calendar and an entry in the field take separate slots, but
 * both check the time against the shown day through CorrectTime() before SgnDateTimeChanged() goes
 * out. The date is read from the calendar, and Time() decides whether the field or the hour table
 * supplies the time. Slots connected to the panel may delete it, so methods that go on after a
 * signal watch themselves with a QPointer.
 */
#include <YvGui/calendars/panels/YvTimeCalendar.h>

#include <YvGui/calendars/fields/TimeHint_p.h>
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/month/YvCalendar.h>
#include <YvGui/calendars/panels/PanelLook_p.h>
#include <YvGui/calendars/panels/TimeCalendarForm_p.h>

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace YVGUI {

namespace {

// Each cell keeps its hour as a number under this role, so clicks and Time() need not parse the
// cell's text.
constexpr int kHourRole = Qt::UserRole + 1;

} // namespace

class YvTimeCalendarPrivate : public TimeCalendarForm
{
public:
    explicit YvTimeCalendarPrivate(QWidget* owner)
        : TimeCalendarForm(owner)
        , m_owner(owner)
        , m_hint(timeRow, owner)
    {
    }

    // Setting the same height again causes no further resize, so resizeEvent() can call this
    // without looping.
    void FitHeight() { m_owner->setFixedHeight(Height()); }
    void ShowRow(QWidget* row, bool visible);
    /// Moves the field's time past a daylight-saving gap on the day on show, which the field then
    /// reports. Returns whether it had to.
    bool CorrectTime(QTime time);
    QTime Time() const;

    QWidget* const m_owner;
    TimeHint m_hint;
    // Date of the last pick, invalid before the first; OnDateTimeChanged() compares months with
    // it.
    QDate m_lastYearMonth;
};

void YvTimeCalendarPrivate::ShowRow(QWidget* row, bool visible)
{
    row->setVisible(visible);
    FitHeight();
}

bool YvTimeCalendarPrivate::CorrectTime(QTime time)
{
    // On a day when the clock jumps from 02:00 to 03:00, a time of 02:30 comes back changed, while
    // 04:00 comes back as it is.
    const QTime accepted = m_hint.Accept(calendar->GetTodayDate(), time).time();
    if (accepted == time)
        return false;
    // The field reports the new time to OnTimeEditTimeChanged(), which calls this method again.
    // The time now lies outside the gap, so that inner call returns false and passes it on to the
    // calendar.
    timeEdit->SetEditTime(accepted, true);
    return true;
}

QTime YvTimeCalendarPrivate::Time() const
{
    // isVisible() also depends on the parents: while the panel itself is hidden, the field's time
    // counts even if the hour table is switched on.
    if (!hourTableRow->isVisible())
        return timeEdit->GetEditTime();

    // A selected hour stands for its start, so cell 14 gives 14:00:00. With no cell selected, the
    // time comes from the calendar's selected date.
    const QList<QTableWidgetItem*> hours = hourTable->selectedItems();
    return hours.isEmpty() ? calendar->GetSelectDate().time() : QTime(hours.first()->data(kHourRole).toInt(), 0);
}

YvTimeCalendar::YvTimeCalendar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTimeCalendarPrivate>(this))
{
    const YvCalendar* calendar = m_d->calendar;
    connect(calendar, &YvCalendar::SgnDateTimeChanged, this, &YvTimeCalendar::OnDateTimeChanged);
    connect(calendar, &YvCalendar::SgnUpdateTimeEdit, this, &YvTimeCalendar::OnUpdateTimeEdit);
    // From here to SgnUpdateRecordStatus() the calendar's signals are passed on unchanged, signal
    // to signal.
    connect(calendar, &YvCalendar::SgnDatePageChanged, this, &YvTimeCalendar::SgnDatePageChanged);
    connect(calendar, &YvCalendar::SgnCellDoubleClicked, this, &YvTimeCalendar::SgnCellDoubleClicked);
    connect(calendar, &YvCalendar::SgnUpdateSelectItem, this, &YvTimeCalendar::SgnUpdateSelectItem);
    connect(calendar, &YvCalendar::SgnExceedMaxDays, this, &YvTimeCalendar::SgnExceedMaxDays);
    connect(calendar, &YvCalendar::SgnUpdateRecordStatus, this, &YvTimeCalendar::SgnUpdateRecordStatus);
    connect(m_d->timeEdit, &YvSupportTimeEdit::SgnTimeChanged, this, &YvTimeCalendar::OnTimeEditTimeChanged);

    connect(m_d->ok, &QPushButton::clicked, this, &YvTimeCalendar::SgnCalendarHide);
    connect(m_d->now, &QPushButton::clicked, this, &YvTimeCalendar::OnBtnCurClicked);
    connect(m_d->reset, &QPushButton::clicked, this, &YvTimeCalendar::OnBtnCurClicked);
    // The quick buttons act on the calendar directly; the panel learns of the result through the
    // calendar's signals.
    connect(m_d->current, &QPushButton::clicked, calendar, &YvCalendar::OnBtnCurClicked);
    connect(m_d->last, &QPushButton::clicked, calendar, &YvCalendar::OnBtnLastClicked);

    QTableWidget* hours = m_d->hourTable;
    connect(hours, &QTableWidget::itemClicked, this, &YvTimeCalendar::OnTimeItemClick);
    connect(hours, &QTableWidget::itemDoubleClicked, this, &YvTimeCalendar::OnTimeItemDoubleClicked);
    // The table is both sender and context, so the connection ends with it and the captured
    // pointer cannot outlive it.
    connect(hours, &QTableWidget::itemSelectionChanged, hours, [hours] { UpdateRecordMarks(hours); });
    InitTimeTable();
}

YvTimeCalendar::~YvTimeCalendar()
{
    // The field is a child widget and is deleted in ~QWidget(), after m_d is gone. A time reported
    // that late would reach a slot that uses m_d.
    m_d->timeEdit->disconnect(this);
}

int YvTimeCalendar::SetSelDate(int year, int month, int day, int hour, int minute, int second)
{
    const QPointer alive(this);
    // The date goes first, because CorrectTime() checks whatever the field reports against the
    // date that the calendar shows by then.
    m_d->calendar->SetSelDate(year, month, day, hour, minute, second);
    if (alive)
        m_d->timeEdit->SetEditTime(QTime(hour, minute, second), false);
    return 0;
}

int YvTimeCalendar::GetSelDate(int* year, int* month, int* day, int* hour, int* minute, int* second) const
{
    GetShowDate().getDate(year, month, day);
    GetTimeParts(m_d->Time(), hour, minute, second);
    return 0;
}

QDate YvTimeCalendar::GetShowDate() const
{
    return m_d->calendar->GetTodayDate();
}

// This and the operations down to GetSelectedDays() only hand over to the calendar, which holds
// the marks, limits and selected days. The panel keeps no copy of them.
void YvTimeCalendar::SetRecordDate(int year, int month, int day, bool record)
{
    m_d->calendar->SetRecordDate(year, month, day, record);
}

void YvTimeCalendar::ClearCellWidget()
{
    m_d->calendar->ClearCellWidget();
}

void YvTimeCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->calendar->SetDateBeforeAfterUnsel(limit, after);
}

int YvTimeCalendar::SetStartCalendar(bool start)
{
    return m_d->calendar->SetStartCalendar(start);
}

int YvTimeCalendar::SetRestrcitDateRange(int days)
{
    return m_d->calendar->SetRestrcitDateRange(days);
}

void YvTimeCalendar::StartDateTimeChanged(const QDate& start)
{
    m_d->calendar->OnStartDateTimeChanged(start);
}

void YvTimeCalendar::SetMultiSelectionMode()
{
    m_d->calendar->setMultiSelectionMode();
}

void YvTimeCalendar::SetMaxSelectDays(int days)
{
    m_d->calendar->SetMaxSelectDays(days);
}

void YvTimeCalendar::AddSelectedDay(QDate date)
{
    m_d->calendar->AddSelectDate(date);
}

void YvTimeCalendar::RemoveSelectDay(QDate date)
{
    m_d->calendar->RemoveSelectDate(date);
}

QSet<QDate> YvTimeCalendar::GetSelectedDays() const
{
    return m_d->calendar->GetSelectedDays();
}

void YvTimeCalendar::InitTimeTable()
{
    for (int hour = 0; hour < TimeCalendarForm::kHours; ++hour) {
        QTableWidgetItem* item = ItemAt(m_d->hourTable, hour);
        item->setText(QString::asprintf("%02d", hour));
        item->setData(kHourRole, hour);
    }
    SetTimeTableSelect(0, true);
}

void YvTimeCalendar::SetTimeTableSelect(int hour, bool select)
{
    // Null for an hour that has no cell, in which case the selection stays as it is.
    QTableWidgetItem* item = ItemAt(m_d->hourTable, hour);
    if (item && select)
        SelectCells(m_d->hourTable, {hour});
    else if (item)
        item->setSelected(false);
}

void YvTimeCalendar::SetRecordHour(int hour, bool record)
{
    SetPlainRecordMark(ItemAt(m_d->hourTable, hour), record);
}

void YvTimeCalendar::ClearHourCellWidget()
{
    RemoveRecordMarks(m_d->hourTable);
}

// Hiding the field does not change where the time comes from: Time() goes on reading it unless the
// hour table is visible.
void YvTimeCalendar::SetTimeEditVisible(bool visible)
{
    m_d->ShowRow(m_d->timeRow, visible);
}

// Showing the table also makes it the source of the time in GetSelDate(), in place of the field.
void YvTimeCalendar::SetTimeVisible(bool visible)
{
    m_d->ShowRow(m_d->hourTableRow, visible);
}

void YvTimeCalendar::SetTimeBtnsVisible(bool visible)
{
    m_d->hourButtonRow->setVisible(visible);
}

void YvTimeCalendar::SetNowOkBtnVisible(bool visible)
{
    m_d->ShowRow(m_d->okRow, visible);
}

void YvTimeCalendar::SetLastCurBtnVisible(bool visible)
{
    m_d->ShowRow(m_d->quickRow, visible);
}

void YvTimeCalendar::SetLastCurBtnText(QString last, QString current)
{
    m_d->last->setText(last);
    m_d->current->setText(current);
}

void YvTimeCalendar::SetCalendarPopModel()
{
    GivePopupLook(m_d->frame);
}

void YvTimeCalendar::ShowEditErrorHint(bool show, QString text)
{
    m_d->m_hint.Show(show, text);
}

// Takes only double-clicks on push buttons that carry the hour buttons' object name; other events
// go on to their receiver. The hour itself is read from a dynamic property of the button.
bool YvTimeCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick || !qobject_cast<QPushButton*>(watched)
        || watched->objectName() != QLatin1String(TimeCalendarForm::kHourButtonName)) {
        return false;
    }
    emit SignalTimeShortcutBtnClicked(watched->property(TimeCalendarForm::kHourButtonProperty).toInt());
    return true;
}

void YvTimeCalendar::OnDateTimeChanged()
{
    const QDate date = GetShowDate();
    const QPointer alive(this);
    // The new day may have a gap that the previous one lacked, so the unchanged time of the field
    // has to be checked again.
    m_d->CorrectTime(m_d->timeEdit->GetEditTime());
    // Stores the new date and compares the old one in a single step. Going from 31 March to 1
    // April emits the signal with month 4; a further pick in April does not.
    if (alive && !SameMonth(std::exchange(m_d->m_lastYearMonth, date), date))
        emit SgnYearMonthChanged(date.year(), date.month());
    if (alive)
        emit SgnDateTimeChanged();
}

void YvTimeCalendar::OnTimeEditTimeChanged(QTime time)
{
    // After a correction, the nested call for the corrected time has already updated the calendar
    // and emitted the signal.
    if (m_d->CorrectTime(time))
        return;

    // The calendar sends its own time back to the field whenever it is redrawn.
    QSignalBlocker quiet(m_d->calendar);
    m_d->calendar->DateTimeEditChanged(time);
    // Lifted before the emit: listeners find the calendar's signals working again, and the
    // blocker's destructor no longer touches a calendar that a listener may have deleted together
    // with the panel.
    quiet.unblock();
    emit SgnDateTimeChanged();
}

void YvTimeCalendar::OnUpdateTimeEdit(QDateTime dateTime)
{
    // Where the gap is shorter than an hour, the new hour with the old minute may fall into it.
    const QTime time = dateTime.time();
    // With a gap from 02:00 to 02:30, a field going from 01:15 to 02:45 would pass through 02:15,
    // which does not exist. The flag is then true, as in CorrectTime().
    const QDateTime onTheWay(GetShowDate(), {time.hour(), m_d->timeEdit->GetEditTime().minute()});
    m_d->timeEdit->SetEditTime(time, !onTheWay.isValid());
}

void YvTimeCalendar::OnBtnCurClicked()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Has to be worked out before SetDateTime(), which moves the calendar to the current date.
    const bool turnsPage = !SameMonth(now.date(), GetShowDate());
    const QPointer alive(this);
    m_d->calendar->ResetSelectDays();
    if (alive)
        m_d->calendar->SetDateTime(now);
    if (alive && turnsPage)
        emit SgnDatePageChanged();
}

void YvTimeCalendar::OnTimeItemDoubleClicked(QTableWidgetItem* item)
{
    // The first click of the pair has already sent sgnHourChanged().
    if (item)
        emit sgnHourDoubleClicked();
}

// Neither the calendar nor the field is told of the hour, and SgnDateTimeChanged() is not emitted.
// Listeners need sgnHourChanged() to notice the click.
void YvTimeCalendar::OnTimeItemClick(QTableWidgetItem* item)
{
    if (item)
        emit sgnHourChanged(item->data(kHourRole).toInt());
}

void YvTimeCalendar::resizeEvent(QResizeEvent*)
{
    // Brings the height back in line with the rows, including changes made without a refit, as by
    // SetTimeBtnsVisible().
    m_d->FitHeight();
}

void YvTimeCalendar::hideEvent(QHideEvent* event)
{
    // Keeps an old message from still being there when the panel is opened again.
    m_d->m_hint.Hide();
    QWidget::hideEvent(event);
}

} // namespace YVGUI

#include "moc_YvTimeCalendar.cpp"
