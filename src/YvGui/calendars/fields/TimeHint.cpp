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
        m_shown = true;
        YvTipLabel::Instance()->ShowTip(m_target, m_tipParent, text, TipAbove);
    }
}

void TimeHint::Hide()
{
    m_shown = false;
    YvTipLabel::Instance()->hide();
}

void TimeHint::HideIfShown()
{
    if (m_shown)
        Hide();
}

QDateTime TimeHint::Accept(QDate date, QTime time)
{
    QDateTime accepted = LocalDateTime(date, time);
    if (accepted.time() != time && !m_shown)
        Show(true, YvSupportDstDateTimeEdit::GetTimeNoExitsTip());
    m_shown = false;
    return accepted;
}

} // namespace YVGUI
