#include <YvGui/timeaxis/core/DayTracker_p.h>

#include <QDateTime>

namespace YVGUI::Axis {

namespace {

/// Also on the days on which the clock changes.
constexpr qint64 kReportedDayLength = kDay - kSecond;

QDate DateOf(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).date();
}

Span DayFromItsStart(qint64 time)
{
    const qint64 start = StartOfDay(time);
    return {start, start + kReportedDayLength};
}

Span DayToItsEnd(qint64 time)
{
    const qint64 end = StartOfDay(time, 1) - kSecond;
    return {end - kReportedDayLength, end};
}

} // namespace

std::optional<Span> DayTracker::Step(const Span& view)
{
    if (!m_day) {
        m_day = m_lastView = DayFromItsStart(m_llQueryStartTime != 0 ? m_llQueryStartTime : view.pos());
        return std::nullopt;
    }
    if (DateOf(view.start) == DateOf(view.end))
        return std::nullopt;

    const std::optional<Span> day = DayReached(view);
    m_lastView = view;
    if (!day || *day == *m_day)
        return std::nullopt;
    return m_day = day;
}

std::optional<Span> DayTracker::DayReached(const Span& view) const
{
    if (view.start < m_lastView.start || view.end < m_lastView.end) {
        if (DateOf(view.start) < DateOf(m_lastView.start))
            return DayFromItsStart(view.start);
    } else if (DateOf(view.end) > DateOf(m_lastView.end)) {
        return DayToItsEnd(view.end);
    }
    return std::nullopt;
}

} // namespace YVGUI::Axis
