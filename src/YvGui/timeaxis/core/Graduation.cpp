/*
 * Lists the ticks of a window by walking it in even strides and classing each stop by its distance
 * from the day anchor.
 */
#include <YvGui/timeaxis/core/Graduation_p.h>

namespace YVGUI::Axis {

namespace {

qint64 DayPhase(qint64 time, qint64 dayAnchor)
{
    // The remainder is negative before the anchor, hence the added day: one hour before it gives
    // 23 hours.
    return ((time - dayAnchor) % kDay + kDay) % kDay;
}

} // namespace

std::vector<Tick> WalkGraduation(const ScaleGear& gear, const Span& window, qint64 dayAnchor)
{
    if (gear.minor < 1 || gear.tick < std::max(gear.minor, gear.midDivisions))
        return {};

    const qint64 minor = gear.tick / gear.minor;
    const qint64 mid = gear.tick / gear.midDivisions;
    // With a tick of a day in 4 parts, minor is 6 hours but the walk goes hourly, and the phase
    // tests drop the stops between.
    const qint64 stride = std::min(minor, kHour);

    std::vector<Tick> ticks;
    for (qint64 time = window.start - DayPhase(window.start, dayAnchor) % stride; time < window.end; time += stride) {
        if (time < window.start)
            continue;
        // Day is tested first, since phase 0 is a multiple of every division.
        const qint64 phase = DayPhase(time, dayAnchor);
        if (phase == 0)
            ticks.push_back({time, Tick::Day});
        else if (phase % gear.tick == 0)
            ticks.push_back({time, Tick::Major});
        else if (phase % mid == 0)
            ticks.push_back({time, Tick::Mid});
        else if (phase % minor == 0)
            ticks.push_back({time, Tick::Minor});
    }
    return ticks;
}

} // namespace YVGUI::Axis
