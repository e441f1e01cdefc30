/*
 * Watches both the typed text and the value for a time in the hour where daylight saving starts,
 * and replaces a skipped one after a short delay. Text goes through ParseWallTime() and a new
 * value comes in directly, but both meet in CheckEntry(), which can store a replacement in
 * m_pending and start the timer. OnDstTimer() then writes m_pending and raises the tip. That write
 * can set off both checks again, which end an earlier tip once the text matches the adjusted time.
 */
#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/calendars/fields/TimeHint_p.h>
#include <YvGui/common/SelectionInView_p.h>
#include <YvGui/platform/LocalClock_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/DateTime.h>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kCorrectionDelay = 200;

/// Reads a local time that need not exist. Qt rejects a skipped one, but skips none in UTC.
QDateTime ParseWallTime(const QLocale& locale, const QString& text, const QString& format)
{
    // A skipped 02:30 parses because it is read as UTC; only its date and time go into the local
    // result.
    const QDateTime wallTime = locale.toDateTime(text + QLatin1String(" UTC"), format + QLatin1String(" t"));
    return {wallTime.date(), wallTime.time()};
}

} // namespace

class YvSupportDstDateTimeEditPrivate
{
public:
    YvSupportDstDateTimeEditPrivate(QWidget* owner, QLineEdit* text)
        : m_timer(new QTimer(owner))
        , m_hint(text)
    {
        m_timer->setSingleShot(true);
        m_timer->setInterval(kCorrectionDelay);
    }

    QTimer* const m_timer;
    QDateTime m_pending;
    TimeHint m_hint;
};

YvSupportDstDateTimeEdit::YvSupportDstDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_d(std::make_unique<YvSupportDstDateTimeEditPrivate>(this, lineEdit()))
{
    setButtonSymbols(NoButtons);
    KeepSelectionInView(this, lineEdit());
    setDisplayFormat(YvStyleConfigMgr::Instance().GetTimeFormat());
    connect(m_d->m_timer, &QTimer::timeout, this, &YvSupportDstDateTimeEdit::OnDstTimer);
    connect(lineEdit(), &QLineEdit::textChanged, this, &YvSupportDstDateTimeEdit::LineEditTextChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &YvSupportDstDateTimeEdit::OnDateTimeChanged);
}

YvSupportDstDateTimeEdit::~YvSupportDstDateTimeEdit() = default;

bool YvSupportDstDateTimeEdit::DateTimeMayNoExits(const QDateTime& dateTime)
{
    // With a change from 02:00 to 03:00, 03:30 has daylight saving and the instant an hour before,
    // 01:30, has not, so the answer is yes. For 04:10 the hour before is 03:10, so it is no.
    const qint64 seconds = CTimeConvert::UpdateTime(dateTime, false).toSecsSinceEpoch();
    const auto clock = LocalClockAt(seconds);
    const auto hourBefore = LocalClockAt(seconds - kSecondsPerHour);
    return clock && hourBefore && clock->daylightSaving && !hourBefore->daylightSaving;
}

QString YvSupportDstDateTimeEdit::GetTimeNoExitsTip()
{
    return tr("The time that you entered was invalid and has been adjusted based on Daylight Saving Time.");
}

void YvSupportDstDateTimeEdit::setEnabled(bool enabled)
{
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QDateTimeEdit::setEnabled(enabled);
}

void YvSupportDstDateTimeEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QDateTimeEdit::setReadOnly(readOnly);
}

void YvSupportDstDateTimeEdit::enterEvent(QEvent* event)
{
    ShowSpinArrows(this, true);
    QDateTimeEdit::enterEvent(event);
}

void YvSupportDstDateTimeEdit::leaveEvent(QEvent* event)
{
    ShowSpinArrows(this, false);
    QDateTimeEdit::leaveEvent(event);
}

void YvSupportDstDateTimeEdit::hideEvent(QHideEvent* event)
{
    // The bubble is not a child of the field, so it does not vanish along with it.
    m_d->m_hint.HideIfShown();
    QDateTimeEdit::hideEvent(event);
}

void YvSupportDstDateTimeEdit::OnDateTimeChanged(QDateTime datetime)
{
    if (!DateTimeMayNoExits(datetime)) {
        // An ordinary value cancels a waiting correction, which would otherwise overwrite it.
        m_d->m_timer->stop();
        return;
    }
    // If the timer is already running, it will write this newer value.
    m_d->m_pending = datetime;
    CheckEntry(datetime, text());
}

void YvSupportDstDateTimeEdit::OnDstTimer()
{
    // The tip comes second, because any new value ends it.
    const QPointer alive(this);
    // A slot told of the new value may delete the field, hence the guard before the tip.
    setDateTime(m_d->m_pending);
    if (alive)
        ShowEditErrorHint(true, GetTimeNoExitsTip());
}

void YvSupportDstDateTimeEdit::LineEditTextChanged(QString text)
{
    CheckEntry(ParseWallTime(locale(), text, displayFormat()), text);
}

void YvSupportDstDateTimeEdit::ShowEditErrorHint(bool show, QString text)
{
    m_d->m_hint.SetTipParent(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    m_d->m_hint.Show(show, text);
}

bool YvSupportDstDateTimeEdit::IsComplete(const QString& text) const
{
    // With yyyy-MM-dd HH:mm:ss, 18 of the 19 characters count as unfinished typing.
    return text.size() == textFromDateTime(dateTime()).size();
}

void YvSupportDstDateTimeEdit::CheckEntry(const QDateTime& entered, const QString& text)
{
    const QDateTime adjusted = CTimeConvert::UpdateTime(entered, false);
    // 03:30, just after the gap, passes the first two tests but is a real time: adjusting leaves
    // its text as it was, so nothing is corrected.
    if (!IsComplete(text) || !DateTimeMayNoExits(entered) || textFromDateTime(adjusted) == text) {
        m_d->m_hint.HideIfShown();
    } else if (!m_d->m_timer->isActive()) {
        m_d->m_pending = adjusted;
        m_d->m_timer->start();
    }
}

} // namespace YVGUI

#include "moc_YvSupportDstDateTimeEdit.cpp"
