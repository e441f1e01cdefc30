/*
 * Shows a date-time range as the text of a checkable button and lets the user change it in a
 * YvCalendarEx pop-up. The button keeps no range of its own: the getters, the text and the
 * signals' arguments are read from the pop-up when needed. The pop-up's signals lead to slots that
 * pass them on with those values, while its closing is noticed by an event filter, which ends in
 * OnPopupClosed(). Slots of the host may delete the button during a signal, so code that goes on
 * after one checks a QPointer first.
 */
#include <YvGui/calendars/buttons/YvDateTimeCalendar.h>

#include <YvGui/calendars/buttons/RangePopup_p.h>
#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/DateTime.h>

#include <QEvent>
#include <QPointer>
#include <QStyleOptionButton>

namespace YVGUI {

namespace {

constexpr char kSeparator[] = " ~ ";

} // namespace

class YvDateTimeCalendarPrivate
{
public:
    explicit YvDateTimeCalendarPrivate(QWidget* owner)
        : m_pCalendarEx(new YvCalendarEx(owner))
    {
        m_pCalendarEx->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        if (!YvStyleConfigMgr::Instance().IsKpStyleType())
            SetUpRoundedWindow(m_pCalendarEx, YvStyleConfigMgr::Instance().GetRadiusM());
        m_pCalendarEx->SetCalendarPopModel();
        m_pCalendarEx->hide();
    }

    QueryRange Pages() const
    {
        QueryRange pages;
        m_pCalendarEx->DatePageTimeRange(pages.start, pages.end);
        return pages;
    }

    // The button is its parent and deletes it, so nothing here does.
    YvCalendarEx* const m_pCalendarEx;
    bool m_bShowEnd = true;
    bool m_bDateTimeTextVisible = true;
    // Once set, even to an empty string, this takes precedence over m_bShowEnd and the theme's
    // formats.
    std::optional<QString> m_strCustomizeTimeFormat;
};

YvDateTimeCalendar::YvDateTimeCalendar(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvDateTimeCalendarPrivate>(this))
{
    setCheckable(true);

    YvCalendarEx* popup = m_d->m_pCalendarEx;
    // The filter sees the Hide event however the pop-up comes to close, by hide() or by a click
    // outside.
    popup->installEventFilter(this);
    connect(popup, &YvCalendarEx::SgnDateTimeChanged, this, &YvDateTimeCalendar::OnDateTimeChanged);
    connect(popup, &YvCalendarEx::SgnStartYearMonthChanged, this, &YvDateTimeCalendar::OnStartYearMonthChanged);
    connect(popup, &YvCalendarEx::SngEndYearMonthChanged, this, &YvDateTimeCalendar::OnEndYearMonthChanged);
    connect(popup, &YvCalendarEx::SgnStartDatePageChanged, this, &YvDateTimeCalendar::OnStartDatePageChanged);
    connect(popup, &YvCalendarEx::SngEndDatePageChanged, this, &YvDateTimeCalendar::OnEndDatePageChanged);
    connect(popup, &YvCalendarEx::SgnCalendarHide, this, &YvDateTimeCalendar::OnCalendarHide);
    connect(popup, &YvCalendarEx::SgnCellDoubleClicked, this, &YvDateTimeCalendar::SgnCellDoubleClicked);
}

YvDateTimeCalendar::~YvDateTimeCalendar()
{
    // The pop-up is a child that ~QWidget() deletes, which is after m_d is gone. Any signal it
    // sent while being destroyed would otherwise reach slots that use m_d.
    m_d->m_pCalendarEx->disconnect(this);
}

void YvDateTimeCalendar::SetSelDate(const QDateTime& start, const QDateTime& end)
{
    // A range set by code is not reported to the host as a change. With the pop-up's signals
    // blocked, OnDateTimeChanged() does not run either, so the text has to be rewritten here.
    // Events are not signals, so the event filter goes on working.
    const QSignalBlocker quiet(m_d->m_pCalendarEx);
    m_d->m_pCalendarEx->SetSelDate(start, end);
    UpdateText();
}

void YvDateTimeCalendar::SetSelDateWithUpdateEndTime(const QDateTime& start, const QDateTime& end)
{
    const QSignalBlocker quiet(m_d->m_pCalendarEx);
    m_d->m_pCalendarEx->SetSelDateWithUpdateEndTime(start, end);
    UpdateText();
}

void YvDateTimeCalendar::DateTimeRange(QDateTime& start, QDateTime& end) const
{
    m_d->m_pCalendarEx->DateTimeRange(start, end);
}

void YvDateTimeCalendar::DatePageTimeRange(QDateTime& start, QDateTime& end) const
{
    m_d->m_pCalendarEx->DatePageTimeRange(start, end);
}

// Picks the format in order: the custom one, for both ends; then, without an end, the start alone
// in the theme's full date-time format; then both ends. Those drop the year if the times are
// shown, to keep the text short enough to hold them: a theme format of yyyy/MM/dd hh:mm:ss gives
// MM/dd hh:mm:ss on each side of the separator. Without times, both show the theme's date format.
QString YvDateTimeCalendar::DtConvToString(const QDateTime& start, const QDateTime& end)
{
    if (m_d->m_strCustomizeTimeFormat)
        return RangeText({start, end}, *m_d->m_strCustomizeTimeFormat, kSeparator);

    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    if (!m_d->m_bShowEnd)
        return DateTimeLocaleConvert(start, theme.GetTimeFormat());

    bool withTime = false;
    m_d->m_pCalendarEx->GetTimeEditVisible(withTime);
    return RangeText({start, end}, withTime ? FormatWithoutYear(theme.GetTimeFormat()) : theme.GetDateFormat(),
                     kSeparator);
}

void YvDateTimeCalendar::SetCustomizeTimeFormat(bool enable, const QString& format)
{
    // Like SetShowEnd() and SetDateTimeTextVisible(), this leaves the present text alone. It takes
    // effect when UpdateText() next runs.
    m_d->m_strCustomizeTimeFormat = enable ? std::optional(format) : std::nullopt;
}

void YvDateTimeCalendar::SetShowEnd(bool show)
{
    m_d->m_bShowEnd = show;
}

void YvDateTimeCalendar::SetDateTimeTextVisible(bool visible)
{
    // False stops later rewrites but does not clear a text that is already there.
    m_d->m_bDateTimeTextVisible = visible;
}

void YvDateTimeCalendar::SetRestrcitDateRange(int days)
{
    m_d->m_pCalendarEx->SetRestrcitDateRange(days);
}

void YvDateTimeCalendar::SetPreciseHourEnable(bool enable)
{
    m_d->m_pCalendarEx->SetPreciseHourEnable(enable);
}

void YvDateTimeCalendar::SetOnlySelectSameMonth(bool sameMonth)
{
    m_d->m_pCalendarEx->SetOnlySelectSameMonth(sameMonth);
}

void YvDateTimeCalendar::SetMonthYearEnable(bool enable)
{
    m_d->m_pCalendarEx->SetMonthYearEnable(enable);
}

void YvDateTimeCalendar::SetDateBeforeAfterUnsel(const QDate& limit, bool after)
{
    m_d->m_pCalendarEx->SetDateBeforeAfterUnsel(limit, after);
}

void YvDateTimeCalendar::SetStartRecordDate(int year, int month, int day, bool record)
{
    m_d->m_pCalendarEx->SetStartRecordDate(year, month, day, record);
}

void YvDateTimeCalendar::SetEndRecordDate(int year, int month, int day, bool record)
{
    m_d->m_pCalendarEx->SetEndRecordDate(year, month, day, record);
}

void YvDateTimeCalendar::ClearRecord()
{
    m_d->m_pCalendarEx->ClearRecord();
}

void YvDateTimeCalendar::ClearRecord(bool bStart)
{
    m_d->m_pCalendarEx->ClearRecord(bStart);
}

void YvDateTimeCalendar::SetTimeEditVisible(bool visible)
{
    // DtConvToString() asks the pop-up for this setting, so it also decides whether a text with
    // two ends in the theme's formats includes the times.
    m_d->m_pCalendarEx->SetTimeEditVisible(visible);
}

void YvDateTimeCalendar::OnlyShowStartCalendar()
{
    m_d->m_pCalendarEx->HideEndCalendar();
}

void YvDateTimeCalendar::SetDisplayFormat()
{
    m_d->m_pCalendarEx->SetDisplayFormat();
}

void YvDateTimeCalendar::setEnabled(bool enabled)
{
    SetReadOnlyStatus(this, false);
    QPushButton::setEnabled(enabled);
}

void YvDateTimeCalendar::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    // Ending read-only enables the button, whatever setEnabled() was last given.
    QPushButton::setEnabled(!readOnly);
}

bool YvDateTimeCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || watched != m_d->m_pCalendarEx)
        return QPushButton::eventFilter(watched, event);

    // OnPopupClosed() emits signals whose slots may delete the button, and the pop-up with it.
    const QPointer alive(this);
    OnPopupClosed();
    // The event must not go on to a pop-up that a slot has deleted along with the button.
    return !alive;
}

void YvDateTimeCalendar::mousePressEvent(QMouseEvent*)
{
    const QPointer alive(this);
    if (m_d->m_pCalendarEx->isVisible()) {
        m_d->m_pCalendarEx->hide();
    } else {
        OpenRangePopup(*m_d->m_pCalendarEx, this);
        const QueryRange range = SelectedRange(*m_d->m_pCalendarEx);
        // Setting the selection that was just read changes the text to match the pop-up, without a
        // change signal.
        SetSelDate(range.start, range.end);
        emit SgnCalendarShow();
    }
    // Both hiding the pop-up and SgnCalendarShow run slots of the host, after which the button may
    // no longer exist.
    if (alive)
        setChecked(true);
}

void YvDateTimeCalendar::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    PaintCalendarIcon(this, option.state);
}

void YvDateTimeCalendar::OnDateTimeChanged()
{
    // The text comes first, so that a slot that reads it finds the new one.
    UpdateText();
    const QueryRange range = SelectedRange(*m_d->m_pCalendarEx);
    emit SgnDateTimeChanged(range.start, range.end);
}

void YvDateTimeCalendar::OnStartYearMonthChanged()
{
    // This is the month of the selected start. The page slots below report the months that the
    // halves display, which browsing can change without a new selection.
    const QDate date = SelectedRange(*m_d->m_pCalendarEx).start.date();
    emit SgnStartYearMonthChanged(date.year(), date.month());
}

void YvDateTimeCalendar::OnEndYearMonthChanged()
{
    const QDate date = SelectedRange(*m_d->m_pCalendarEx).end.date();
    emit SgnEndYearMonthChanged(date.year(), date.month());
}

void YvDateTimeCalendar::OnStartDatePageChanged()
{
    const QDate date = m_d->Pages().start.date();
    emit SgnStartDatePageChanged(date.year(), date.month());
}

void YvDateTimeCalendar::OnEndDatePageChanged()
{
    const QDate date = m_d->Pages().end.date();
    emit SngEndDatePageChanged(date.year(), date.month());
}

void YvDateTimeCalendar::OnCalendarHide()
{
    m_d->m_pCalendarEx->hide();
}

void YvDateTimeCalendar::UpdateText()
{
    const QueryRange range = SelectedRange(*m_d->m_pCalendarEx);
    if (m_d->m_bDateTimeTextVisible)
        setText(DtConvToString(range.start, range.end));
}

void YvDateTimeCalendar::OnPopupClosed()
{
    // This also turns the halves back from whatever months the user has browsed to.
    const QueryRange range = FinalRange(*m_d->m_pCalendarEx);
    // Unlike in SetSelDate(), the pop-up's signals are not blocked here, so one that it emits for
    // the corrected range reaches the host, whose slot may delete the button.
    const QPointer alive(this);
    m_d->m_pCalendarEx->SetSelDate(range.start, range.end);
    if (!alive)
        return;

    UpdateText();
    setChecked(false);
    // A second check is needed because setChecked() emits toggled() if the state changes, and that
    // too may run a slot that deletes the button.
    if (alive)
        emit SgnCalendarHide();
}

} // namespace YVGUI

#include "moc_YvDateTimeCalendar.cpp"
