#pragma once

#include <YvGui/timeaxis/core/Time_p.h>

#include <optional>

namespace YVGUI::Axis {

/// Notices when a drag brings another day into view, so that the host can fetch its recordings.
class DayTracker
{
public:
    /// The host has fetched the day of \a time. By default it is the day first seen at the centre.
    void SetQueryTime(qint64 time) { m_llQueryStartTime = time; }

    /// False until the first step, which only takes note of the day.
    bool IsSetUp() const { return m_day.has_value(); }

    /// The first instant and the last whole second of the local date that \a view has newly reached, if
    /// any. Dates need not be 24 hours long.
    std::optional<Span> Step(const Span& view);

private:
    std::optional<Span> DayReached(const Span& view) const;

    qint64 m_llQueryStartTime = 0;
    std::optional<Span> m_day;
    Span m_lastView;
};

} // namespace YVGUI::Axis
