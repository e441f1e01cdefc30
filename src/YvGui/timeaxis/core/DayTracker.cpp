/*
 * Reports a date at most once in a row, by comparing each view that spans midnight with the last
 * such view.
 */
#include <YvGui/timeaxis/core/DayTracker_p.h>

namespace YVGUI::Axis {

std::optional<Span> DayTracker::Step(const Span& view)
{
    if (!m_day) {
        // Noting the whole day lets the first crossing count: a following view from 20:00 to 02:00
        // ends beyond it and yields the next day.
        m_day = m_lastView = DayOf(m_llQueryStartTime != 0 ? m_llQueryStartTime : view.pos());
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
            return DayOf(view.start);
    } else if (DateOf(view.end) > DateOf(m_lastView.end)) {
        return DayOf(view.end);
    }
    return std::nullopt;
}

} // namespace YVGUI::Axis
