/*
 * Joins two section calendars into one range and keeps its ends consistent. A change in either
 * half arrives at OnUpdateTime(), which corrects the pair through Settle() and then reports it.
 * SetSelDate() and the quick buttons write a whole range with Show() first and settle it with the
 * end as the changed side. Corrections are written back silently, so they do not re-enter
 * OnUpdateTime(). The days remembered from the last settled or shown range are what the next pick
 * is compared with to detect a new month.
 */
#include <YvGui/calendars/panels/YvCalendarEx.h>

#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/panels/PanelLook_p.h>
#include <YvGui/calendars/panels/QueryRange_p.h>
#include <YvGui/calendars/panels/RangeCalendarForm_p.h>
#include <YvGui/calendars/panels/YvSectionCalendar.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/LocalDays_p.h>

#include <QPointer>
#include <QPushButton>

namespace YVGUI {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr qint64 kHoursPerDay = 24;

/// Whether \a value is a date and time that the local clock skips.
bool IsSkipped(const QDateTime& value)
{
    return !value.isValid() && value.date().isValid();
}

// Tests the date alone, because a skipped time makes the whole value invalid while its date stays
// valid. Where the clock jumps from 02:00 to 03:00, 02:30 on that day still goes to UpdateTime();
// a null value yields \a fallback.
QDateTime Existing(const QDateTime& value, const QDateTime& fallback)
{
    return value.date().isValid() ? CTimeConvert::UpdateTime(value, false) : fallback;
}

} // namespace

/// Writes whole values into the halves, and only quietly, so that no half-finished range is ever reported.
class YvCalendarExPrivate : public RangeCalendarForm
{
public:
    explicit YvCalendarExPrivate(YvCalendarEx* owner);

    QueryRange Accepted() const;
    /// What a host means by \a start and \a end.
    QueryRange Given(const QDateTime& start, const QDateTime& end) const;
    /// Turns both halves to \a range.
    void Show(const QueryRange& range);
    /// Applies the rules to the accepted range after its \a changed side was set.
    void Settle(RangeSide changed);
    /// Shows and settles \a range for a button of the panel, and reports any change.
    void SelectQuickRange(const QueryRange& range);

    YvCalendarEx* const m_owner;
    /// The days of the last settled range. Null at first, so that the first pick reports its month.
    QDate m_startDate;
    QDate m_endDate;
    bool m_bTimeEditVisible = true;
    // Empty until a host sets a limit. Settle() applies it only while precise hours are enabled.
    std::optional<int> m_iRestrictDays;

private:
    void TellHalves(const QueryRange& range);
};

YvCalendarExPrivate::YvCalendarExPrivate(YvCalendarEx* owner)
    : RangeCalendarForm(owner)
    , m_owner(owner)
{
    startHalf->SetLeaveDSTChange(true);
    endHalf->SetStartCalendar(false);
    // A new half has a null accepted value, which Accepted() would hand on. Setting the halves
    // directly, without TellHalves(), leaves the remembered days null.
    for (YvSectionCalendar* half : {startHalf, endHalf})
        half->SetDateTimeSilence(FirstInstantOf(QDate::currentDate()));
}

QueryRange YvCalendarExPrivate::Accepted() const
{
    QueryRange range;
    m_owner->DateTimeRange(range.start, range.end);
    return range;
}

QueryRange YvCalendarExPrivate::Given(const QDateTime& start, const QDateTime& end) const
{
    const QueryRange current = Accepted();
    return {Existing(start, current.start), Existing(end, current.end)};
}

void YvCalendarExPrivate::Show(const QueryRange& range)
{
    startHalf->SetDateTimeSilence(range.start);
    endHalf->SetDateTimeSilence(range.end);
    TellHalves(range);
}

void YvCalendarExPrivate::Settle(RangeSide changed)
{
    const QueryRange before = Accepted();
    const auto [range, cut] =
        Reconcile(before, changed, endHalf->GetPreciseHourEnable() ? m_iRestrictDays : std::nullopt);

    // A half whose value stands is left on whatever month the user has browsed to.
    if (range.start != before.start)
        startHalf->SetDateTimeSilence(range.start);
    if (range.end != before.end)
        endHalf->SetDateTimeSilence(range.end);
    // Needed even when nothing was corrected, since the side the user changed may have a new day.
    TellHalves(range);

    if (cut) {
        const QString hint = YvCalendarEx::tr("Maximum query span is %1 hours, time has been automatically adjusted");
        // The limit is kept in days and told in hours: 3 days give 3 * 24 = 72. Dereferencing it
        // relies on a cut being reported only when a limit was passed in.
        endHalf->ShowEditErrorHint(true, hint.arg(*m_iRestrictDays * kHoursPerDay));
    }
}

void YvCalendarExPrivate::SelectQuickRange(const QueryRange& range)
{
    const QueryRange before = Accepted();
    Show(range);
    Settle(RangeSide::End);
    // Compared after settling, so a range that is corrected back to the earlier one reports
    // nothing.
    if (Accepted() != before)
        emit m_owner->SgnDateTimeChanged();
}

void YvCalendarExPrivate::TellHalves(const QueryRange& range)
{
    m_startDate = range.start.date();
    m_endDate = range.end.date();
    // SetRangeStart() only tells the calendar the day. StartDateTimeChanged() would also move the
    // end's value onto the start day and undo a range of several days.
    if (endHalf->GetDateStart() != m_startDate)
        endHalf->SetRangeStart(m_startDate);
    if (startHalf->GetDateEnd() != m_endDate)
        startHalf->EndDateTimeChanged(m_endDate);
}

YvCalendarEx::YvCalendarEx(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvCalendarExPrivate>(this))
{
    for (YvSectionCalendar* half : {m_d->startHalf, m_d->endHalf}) {
        connect(half, &YvSectionCalendar::SgnDateTimeChanged, this, &YvCalendarEx::OnUpdateTime);
        connect(half, &YvSectionCalendar::SgnCellDoubleClicked, this, &YvCalendarEx::SgnCellDoubleClicked);
    }
    connect(m_d->startHalf, &YvSectionCalendar::SgnDatePageChanged, this, &YvCalendarEx::SgnStartDatePageChanged);
    connect(m_d->endHalf, &YvSectionCalendar::SgnDatePageChanged, this, &YvCalendarEx::SngEndDatePageChanged);

    for (QPushButton* shortcut : {m_d->halfHour, m_d->oneHour, m_d->twoHours, m_d->today})
        connect(shortcut, &QPushButton::clicked, this, &YvCalendarEx::OnBtnShortcutClicked);
    connect(m_d->reset, &QPushButton::clicked, this, &YvCalendarEx::OnBtnReset);
    connect(m_d->ok, &QPushButton::clicked, this, &YvCalendarEx::OnOkBtnClicked);
}

YvCalendarEx::~YvCalendarEx()
{
    // A time field settles a half-typed entry as it is hidden, when the private part is gone.
    m_d->startHalf->disconnect(this);
    m_d->endHalf->disconnect(this);
}

void YvCalendarEx::SetSelDate(const QDateTime& start, const QDateTime& end)
{
    const QueryRange before = m_d->Accepted();
    m_d->Show(m_d->Given(start, end));
    m_d->Settle(RangeSide::End);

    const QueryRange after = m_d->Accepted();
    // Only times of day count here: going from 3 May 08:00 to 4 May 08:00 at both ends emits
    // nothing, while 08:00 to 09:00 does.
    if (after.start.time() != before.start.time() || after.end.time() != before.end.time())
        emit SgnDateTimeChanged();
}

void YvCalendarEx::SetSelDateWithUpdateEndTime(const QDateTime& start, const QDateTime& end)
{
    if (IsSkipped(start) || IsSkipped(end)) {
        // If both times are skipped, the tip appears on the end half alone. It is shown before
        // SetSelDate(), so a hint about a cut range comes after it.
        YvSectionCalendar* half = IsSkipped(end) ? m_d->endHalf : m_d->startHalf;
        half->ShowEditErrorHint(true, YvSupportDstDateTimeEdit::GetTimeNoExitsTip());
    }
    SetSelDate(start, end);
}

void YvCalendarEx::SetSelDateSilence(const QDateTime& start, const QDateTime& end)
{
    // Without Settle(), neither the order of the ends nor the limit is enforced; the range stays
    // as given until something settles it.
    m_d->Show(m_d->Given(start, end));
}

void YvCalendarEx::DateTimeRange(QDateTime& start, QDateTime& end) const
{
    m_d->startHalf->GetEditDateTime(start);
    m_d->endHalf->GetEditDateTime(end);
}

void YvCalendarEx::DatePageTimeRange(QDateTime& start, QDateTime& end) const
{
    m_d->startHalf->GetDateTime(start);
    m_d->endHalf->GetDateTime(end);
}

void YvCalendarEx::SetRestrcitDateRange(int days)
{
    // Kept here for the cut in hours and passed on for the calendar's choice of days. The range
    // already selected is not settled again by this call.
    m_d->m_iRestrictDays = days;
    m_d->endHalf->SetRestrcitDateRange(days);
}

void YvCalendarEx::SetPreciseHourEnable(bool enable)
{
    m_d->endHalf->SetPreciseHourEnable(enable);
}

void YvCalendarEx::SetOnlySelectSameMonth(bool sameMonth)
{
    m_d->endHalf->SetOnlySelectSameMonth(sameMonth);
}

void YvCalendarEx::SetMonthYearEnable(bool enable)
{
    m_d->endHalf->SetMonthYearEnable(enable);
}

void YvCalendarEx::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->startHalf->SetDateBeforeAfterUnsel(limit, after);
    m_d->endHalf->SetDateBeforeAfterUnsel(limit, after);
}

void YvCalendarEx::SetStartRecordDate(int year, int month, int day, bool record)
{
    m_d->startHalf->SetRecordDate(year, month, day, record);
}

void YvCalendarEx::SetEndRecordDate(int year, int month, int day, bool record)
{
    m_d->endHalf->SetRecordDate(year, month, day, record);
}

void YvCalendarEx::ClearRecord()
{
    ClearRecord(true);
    ClearRecord(false);
}

void YvCalendarEx::ClearRecord(bool bStart)
{
    (bStart ? m_d->startHalf : m_d->endHalf)->ClearCellWidget();
}

void YvCalendarEx::SetTimeEditVisible(bool visible)
{
    m_d->m_bTimeEditVisible = visible;
    m_d->ShowTimeRows(visible);
}

void YvCalendarEx::GetTimeEditVisible(bool& visible) const
{
    visible = m_d->m_bTimeEditVisible;
}

void YvCalendarEx::SetTimeEditEnable(bool enable)
{
    m_d->startHalf->SetTimeEditEnable(enable);
    m_d->endHalf->SetTimeEditEnable(enable);
}

void YvCalendarEx::SetShortcutVisible(bool visible)
{
    m_d->shortcuts->setVisible(visible);
}

void YvCalendarEx::HideEndCalendar()
{
    m_d->endHalf->hide();
}

void YvCalendarEx::SetDefaultShowWgt()
{
    m_d->startHalf->SetDefaultShowWgt();
    m_d->endHalf->SetDefaultShowWgt();
}

void YvCalendarEx::SetCalendarPopModel()
{
    GivePopupLook(m_d->frame);
}

void YvCalendarEx::SetDisplayFormat()
{
    m_d->startHalf->SetDisplayFormat();
    m_d->endHalf->SetDisplayFormat();
}

void YvCalendarEx::SetStartEndDataTimeRange(int range)
{
    m_d->endHalf->SetStartEndDataTimeRange(range);
}

void YvCalendarEx::OnUpdateTime(bool)
{
    const bool fromStart = sender() == m_d->startHalf;
    const QDate& settledDay = fromStart ? m_d->m_startDate : m_d->m_endDate;
    // A copy, because settledDay refers to the member that Settle() overwrites. After a pick that
    // moves the start from 30 May to 2 June, dayBefore is still 30 May and settledDay reads 2
    // June.
    const QDate dayBefore = settledDay;

    // Must precede Settle(), which tells the end half the new start day and would make this
    // comparison equal. With 3 May 08:00 to 5 May 17:00, picking 10 May as the start moves the end
    // to 10 May 17:00. A change of the start's time alone leaves the end's day as it is.
    if (const QDate startDay = m_d->Accepted().start.date(); fromStart && startDay != m_d->endHalf->GetDateStart())
        m_d->endHalf->StartDateTimeChanged(startDay);
    m_d->Settle(fromStart ? RangeSide::Start : RangeSide::End);
    m_d->startHalf->ClearBackground();
    m_d->endHalf->ClearBackground();

    // A slot connected to the month signals may delete the panel, so the last signal is sent only
    // if it still exists.
    const QPointer alive(this);
    const bool newMonth = !SameMonth(dayBefore, settledDay);
    if (newMonth && fromStart) {
        emit SgnStartYearMonthChanged();
    } else if (newMonth) {
        // Cleared before the signal, so that marks set by a listener in answer to it survive.
        ClearRecord(false);
        emit SngEndYearMonthChanged();
    }
    if (alive)
        emit SgnDateTimeChanged();
}

void YvCalendarEx::OnOkBtnClicked()
{
    const QPointer alive(this);
    emit SgnCalendarHide();
    if (alive)
        emit SgnOKBtnClicked();
}

void YvCalendarEx::OnBtnShortcutClicked()
{
    QDateTime shownEnd;
    // Takes the page and time on show rather than the accepted end, so a quick range follows the
    // month the user has browsed to.
    m_d->endHalf->GetDateTime(shownEnd);

    const QObject* button = sender();
    if (button == m_d->halfHour)
        m_d->SelectQuickRange(QueryRange::Before(shownEnd, kSecondsPerHour / 2));
    else if (button == m_d->oneHour)
        m_d->SelectQuickRange(QueryRange::Before(shownEnd, kSecondsPerHour));
    else if (button == m_d->twoHours)
        m_d->SelectQuickRange(QueryRange::Before(shownEnd, 2 * kSecondsPerHour));
    else if (button == m_d->today)
        OnBtnReset();
}

void YvCalendarEx::OnBtnReset()
{
    // Read once, so both ends get the same day even if midnight passes. The today shortcut ends up
    // here too.
    const QDate today = QDate::currentDate();
    m_d->SelectQuickRange(QueryRange::WholeDays(today, today));
}

} // namespace YVGUI

#include "moc_YvCalendarEx.cpp"
