#pragma once

#include <YvGui/timeaxis/core/GearTables_p.h>
#include <YvGui/timeaxis/core/Time_p.h>

namespace YVGUI::Axis {

struct Tick
{
    enum Kind { Day, Major, Mid, Minor };

    qint64 time;
    Kind kind;

    bool IsLong() const { return kind != Minor; }
    bool HasLabel() const { return kind == Day || kind == Major; }
};

/// The ticks of \a gear from the start of \a window to before its end. They are counted anew each
/// day, at the time of day of \a dayAnchor. A gear whose divisions are under a millisecond has none.
std::vector<Tick> WalkGraduation(const ScaleGear& gear, const Span& window, qint64 dayAnchor);

} // namespace YVGUI::Axis
