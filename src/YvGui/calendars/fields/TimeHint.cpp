/*
 * Drives the shared YvTipLabel for one field and remembers in m_bHintShown whether that field's
 * last hint still counts, which is what HideIfShown() goes by.
 */
#include <YvGui/calendars/fields/TimeHint_p.h>

#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>
#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>

namespace YVGUI {

TimeHint::TimeHint(QWidget* target, QWidget* tipParent)
    : m_target(target)
    , m_tipParent(tipParent)
{
}

void TimeHint::Show(bool show, const QString& text)
{
    if (!show) {
        Hide();
    } else if (!text.isEmpty()) {
        m_bHintShown = true;
        YvTipLabel::Instance()->ShowTip(m_target, m_tipParent, text, TipAbove);
    }
}

void TimeHint::Hide()
{
    m_bHintShown = false;
    YvTipLabel::Instance()->hide();
}

void TimeHint::HideIfShown()
{
    if (m_bHintShown)
        Hide();
}

QDateTime TimeHint::Accept(QDate date, QTime time)
{
    QDateTime accepted = LocalDateTime(date, time);
    // A changed time is the sign of a skipped one: 02:30 that comes back as 03:30 differs, while a
    // real time comes back equal.
    if (accepted.time() != time && !m_bHintShown)
        Show(true, YvSupportDstDateTimeEdit::GetTimeNoExitsTip());
    m_bHintShown = false;
    return accepted;
}

} // namespace YVGUI
