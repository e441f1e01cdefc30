/*
 * Extends QDateTimeEdit with a calendar pop-up and keeps the reading on the clock apart from the
 * instant it stands for, since a clock set back shows some readings twice. Changes made here go
 * through ShowReading(), which forgets the instant the host gave; setDateTime() stores it again
 * afterwards. dateTime() answers with that instant while it is kept, and otherwise derives one
 * from the reading, the first for a start field and the last for an end field. Signals may lead
 * the host to delete the field, so a QPointer is checked before members are used after one.
 */
#include <YvGui/calendars/edits/YvDateTimeEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/panels/TimeCalendarValue_p.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/common/Polish_p.h>
#include <YvGui/common/SelectionInView_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/controls/tips/ErrorHint_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/LocalDays_p.h>

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionSpinBox>

#include <utility>

namespace YVGUI {

namespace {

QDate LastCalendarDay()
{
    return {kLastCalendarYear, 12, 31};
}

YvTimeCalendar* MakePopup(QWidget* field)
{
    auto* popup = new YvTimeCalendar(field);
    if (YvStyleConfigMgr::Instance().IsRuStyleType()) {
        // The system's frame and shadow are rectangular and would show around the rounded corners.
        popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        SetUpRoundedWindow(popup, YvStyleConfigMgr::Instance().GetRadiusM());
    } else {
        popup->setWindowFlags(popup->windowFlags() | Qt::Popup);
    }
    popup->SetCalendarPopModel();
    popup->hide();
    return popup;
}

bool SameReading(const QDateTime& one, const QDateTime& other)
{
    // Compares what the clock shows, not instants: in the night the clock is set back, both
    // occurrences of 01:30 are the same reading although they are an hour apart.
    return one.date() == other.date() && one.time() == other.time();
}

} // namespace

class YvDateTimeEditPrivate
{
public:
    explicit YvDateTimeEditPrivate(QWidget* owner)
        : m_popup(MakePopup(owner))
        , m_error(owner, TipAbove)
    {
    }

    YvTimeCalendar* const m_popup;
    ErrorHint m_error;
    // Decides which instant an ambiguous reading stands for, and exempts a start field from
    // LimitToRange().
    bool m_isStart = true;
    // Invalid until OnStartDateTimeChanged() has been called; up to then no limit is applied.
    QDate m_rangeStart;
    int m_dayLimit = 0;
    // Compared by month only, to tell whether a pick has left the month.
    QDate m_shownMonth = QDate::currentDate();
    // If true, a press in the text goes to the line edit instead of opening the pop-up.
    bool m_textEditable = false;
    /// The instant that the host gave, as long as the field shows its reading.
    std::optional<qint64> m_given;
};

YvDateTimeEdit::YvDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_d(std::make_unique<YvDateTimeEditPrivate>(this))
{
    setDisplayFormat(YvStyleConfigMgr::Instance().GetTimeFormat());
    setDateRange({kFirstCalendarYear, 1, 1}, LastCalendarDay());
    // Not setDateTime(), as this is a default and no instant given by the host.
    ShowReading(FirstInstantOf(QDate::currentDate()));
    setButtonSymbols(NoButtons);
    TrackTabFocus(this, OnPress::KeepLook);
    KeepSelectionInView(this, lineEdit());

    YvTimeCalendar* popup = m_d->m_popup;
    connect(popup, &YvTimeCalendar::SgnDateTimeChanged, this, &YvDateTimeEdit::OnUpdateTime);
    connect(popup, &YvTimeCalendar::SgnCalendarHide, this, &YvDateTimeEdit::OnCalendarHide);
    connect(popup, &YvTimeCalendar::SignalTimeShortcutBtnClicked, this, &YvDateTimeEdit::OnTimeShortcutBtnClicked);
    connect(popup, &YvTimeCalendar::sgnHourChanged, this, &YvDateTimeEdit::OnHourChanged);
    // Slots run in the order they were connected, so this one comes before the host's. By the time
    // the host hears of a change, dateTime() no longer answers with the instant of the previous
    // reading.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& reading) {
        if (m_d->m_given && !SameReading(reading, InstantAt(*m_d->m_given)))
            m_d->m_given.reset();
    });
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &YvDateTimeEdit::OnDateTimeChanged);
    popup->installEventFilter(this);
    lineEdit()->installEventFilter(this);
}

YvDateTimeEdit::~YvDateTimeEdit()
{
    // The pop-up outlives m_d, as children are deleted by the base class destructor; a late signal
    // would find no data.
    m_d->m_popup->disconnect(this);
}

QDateTime YvDateTimeEdit::dateTime() const
{
    return m_d->m_given ? InstantAt(*m_d->m_given) : InstantShown(QDateTimeEdit::dateTime());
}

QDateTime YvDateTimeEdit::minimumDateTime() const
{
    // The lower bound takes the first instant of its reading and the upper bound the last,
    // whichever end the field is, so a reading that occurs twice lies within the range both times.
    return InstantShowing(QDateTimeEdit::minimumDateTime(), Reading::First);
}

QDateTime YvDateTimeEdit::maximumDateTime() const
{
    return InstantShowing(QDateTimeEdit::maximumDateTime(), Reading::Last);
}

void YvDateTimeEdit::setDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return;
    // Read once: a local date-time of a reading that the clock shows twice may be read as either instant.
    const QDateTime given = InstantAt(dateTime.toMSecsSinceEpoch());
    // Showing the reading emits dateTimeChanged(), where the host may delete the field. It also
    // resets m_given, so the instant can only be stored after it.
    const QPointer alive(this);
    ShowReading(given);
    // Outside the field's range, the field shows another reading.
    if (alive && SameReading(QDateTimeEdit::dateTime(), given))
        m_d->m_given = given.toMSecsSinceEpoch();
}

void YvDateTimeEdit::SetCurTime(const QDateTime& dateTime)
{
    const QPointer alive(this);
    // An invalid date changes no value, yet the signal below is still emitted, with the date that
    // the field shows.
    if (dateTime.date().isValid())
        setDateTime(CTimeConvert::UpdateTime(dateTime, false));
    if (!alive)
        return;

    m_d->m_shownMonth = date();
    emit SgnStartDateChanged(date());
}

void YvDateTimeEdit::SetEditEnable(bool enable)
{
    m_d->m_textEditable = enable;
}

void YvDateTimeEdit::SetStartCalendar(bool start)
{
    m_d->m_popup->SetStartCalendar(start);
    m_d->m_isStart = start;
}

void YvDateTimeEdit::SetRestrcitDateRange(int days)
{
    m_d->m_popup->SetRestrcitDateRange(days);
    m_d->m_dayLimit = days;
    LimitToRange();
}

YvTimeCalendar* YvDateTimeEdit::GetTimeCalendar() const
{
    return m_d->m_popup;
}

int YvDateTimeEdit::SetRecordDate(int year, int month, int day, bool record)
{
    m_d->m_popup->SetRecordDate(year, month, day, record);
    return 0;
}

void YvDateTimeEdit::ClearHasRecord()
{
    m_d->m_popup->ClearCellWidget();
}

void YvDateTimeEdit::SetRecordHour(int hour, bool record)
{
    m_d->m_popup->SetRecordHour(hour, record);
}

void YvDateTimeEdit::ClearHoursRecord()
{
    m_d->m_popup->ClearHourCellWidget();
}

void YvDateTimeEdit::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->m_popup->SetDateBeforeAfterUnsel(limit, after);
}

void YvDateTimeEdit::SetTimeEditVisible(bool visible)
{
    m_d->m_popup->SetTimeEditVisible(visible);
}

void YvDateTimeEdit::SetTimeVisible(bool visible)
{
    m_d->m_popup->SetTimeVisible(visible);
}

void YvDateTimeEdit::SetTimeBtnsVisible(bool visible)
{
    m_d->m_popup->SetTimeBtnsVisible(visible);
}

void YvDateTimeEdit::SetNowOkBtnVisible(bool visible)
{
    m_d->m_popup->SetNowOkBtnVisible(visible);
}

void YvDateTimeEdit::showErrorHint(QWidget* anchor, bool show, QString text)
{
    m_d->m_error.Show(anchor, show, text);
}

void YvDateTimeEdit::setShowErrorHintPosition(ErrorHintDisplayPosition position)
{
    m_d->m_error.SetPosition(position);
}

void YvDateTimeEdit::setErrorState(bool error)
{
    m_d->m_error.Store(error);
}

bool YvDateTimeEdit::errorState() const
{
    return m_d->m_error.IsSet();
}

void YvDateTimeEdit::setEnabled(bool enabled)
{
    // The read-only look is for enabled fields. Disabling drops it, but isReadOnly() stays true,
    // so enabling the field again brings it back.
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QDateTimeEdit::setEnabled(enabled);
}

void YvDateTimeEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QDateTimeEdit::setReadOnly(readOnly);
}

bool YvDateTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the text lands in the line edit and not in mousePressEvent(), hence the filter.
    // Returning true swallows it, so that it does not also place the text cursor.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        if (!OpensOnPress() || m_d->m_textEditable || YvStyleConfigMgr::Instance().IsRuStyleType())
            return false;
        ShowCalendar();
        return true;
    }
    // Undoes what ShowCalendar() set, however the pop-up was closed.
    if (event->type() == QEvent::Hide && watched == m_d->m_popup && calendarPopup())
        SetStyleProperty(this, "ShowPopup", false);
    return false;
}

void YvDateTimeEdit::OnStartDateTimeChanged(QDate start)
{
    m_d->m_popup->StartDateTimeChanged(start);
    m_d->m_rangeStart = m_d->m_shownMonth = start;
    const QPointer alive(this);
    // The range has to move before the value: with 1 to 7 May still in force, a new start of 20
    // May would be held at 7 May.
    if (m_d->m_dayLimit > 0)
        LimitToRange();
    if (alive)
        ShowReading(LastSecondOf(start));
}

void YvDateTimeEdit::OnTimeShortcutBtnClicked(int iHour)
{
    // Only reports the hour, on the date shown; the field itself does not change here.
    emit SignalTimeShortcutBtnClicked(InstantShown(LocalDateTime(date(), {iHour, 0})));
}

void YvDateTimeEdit::OnHourChanged(int iHour)
{
    // Sets the minutes to zero and keeps the date.
    ShowReading(LocalDateTime(date(), {iHour, 0}));
}

void YvDateTimeEdit::OnDateTimeChanged(QDateTime dt)
{
    if (!dt.isValid())
        SetCurTime(dt);
}

void YvDateTimeEdit::enterEvent(QEvent* event)
{
    ShowSpinArrows(this, true);
    QDateTimeEdit::enterEvent(event);
}

void YvDateTimeEdit::leaveEvent(QEvent* event)
{
    ShowSpinArrows(this, false);
    QDateTimeEdit::leaveEvent(event);
}

void YvDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    if (OpensOnPress())
        ShowCalendar();
    else
        QDateTimeEdit::mousePressEvent(event);
}

void YvDateTimeEdit::paintEvent(QPaintEvent* event)
{
    QDateTimeEdit::paintEvent(event);
    if (!calendarPopup())
        return;

    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // A read-only field is still enabled for Qt, so its icon is made to look disabled here.
    if (isReadOnly())
        option.state &= ~QStyle::State_Enabled;
    if (m_d->m_popup->isVisible())
        option.state |= QStyle::State_On;
    PaintCalendarIcon(this, option.state);
}

void YvDateTimeEdit::OnUpdateTime()
{
    const QDateTime pick = ReadValue(*m_d->m_popup);
    const QDate day = pick.date();
    // Stores the new day and compares it with the one before: from 31 May to 1 June is a new
    // month, and the record marks of the old one are cleared before the host is told.
    const bool newMonth = !SameMonth(std::exchange(m_d->m_shownMonth, day), day);
    if (newMonth)
        ClearHasRecord();

    const QPointer alive(this);
    // A pick is a reading without a known instant, so dateTime() will derive one by the field's
    // end of the range.
    ShowReading(pick);
    if (alive && newMonth)
        emit SgnYearMonthChanged(day.year(), day.month());
    if (alive)
        emit SgnStartDateChanged(date());
}

void YvDateTimeEdit::OnCalendarHide()
{
    m_d->m_popup->hide();
}

void YvDateTimeEdit::ShowCalendar()
{
    const QPointer alive(this);
    // Emitted before the pop-up is filled, so a value that the host sets in its slot is the one
    // shown.
    emit SignalShowCalendar();
    if (!alive)
        return;

    YvTimeCalendar* popup = m_d->m_popup;
    FillQuietly(*popup, dateTime());
    m_d->m_shownMonth = date();
    popup->setGeometry(PlaceDropDown(DropDownRules::kCalendar, this, popup, popup->sizeHint().height()).geometry);
    popup->show();
    popup->setFocus(Qt::OtherFocusReason);
    popup->activateWindow();
    SetStyleProperty(this, "ShowPopup", true);
}

bool YvDateTimeEdit::OpensOnPress() const
{
    // calendarPopup() is Qt's own property and off by default; without it the field neither opens
    // the pop-up nor paints the icon.
    return calendarPopup() && isEnabled() && !isReadOnly();
}

void YvDateTimeEdit::LimitToRange()
{
    const QDate first = m_d->m_rangeStart;
    if (m_d->m_isStart || !first.isValid())
        return;

    // The bounds as instants, and the last one to its last millisecond, as QDate::endOfDay() has it.
    constexpr qint64 kLastMillisecond = 999;
    // The start day counts: from 10 May with a limit of 7 the last day is 16 May. It never goes
    // past the end of the calendar.
    const QDate last = qMin(first.addDays(qMax(m_d->m_dayLimit, 1) - 1), LastCalendarDay());
    const std::optional<qint64> from = FirstInstantFrom(first);
    const std::optional<qint64> to = LastSecondUpTo(last);
    // If either bound has no instant, the previous range stays in force.
    if (from && to)
        setDateTimeRange(InstantAt(*from), InstantAt(*to + kLastMillisecond));
}

void YvDateTimeEdit::ShowReading(const QDateTime& dateTime)
{
    // Reset first, because slots called by the next line may ask for dateTime(). If the reading
    // stays the same, no signal comes and nothing else would drop the old instant.
    m_d->m_given.reset();
    QDateTimeEdit::setDateTime(dateTime);
}

QDateTime YvDateTimeEdit::InstantShown(const QDateTime& reading) const
{
    return InstantShowing(reading, m_d->m_isStart ? Reading::First : Reading::Last);
}

} // namespace YVGUI

#include "moc_YvDateTimeEdit.cpp"
