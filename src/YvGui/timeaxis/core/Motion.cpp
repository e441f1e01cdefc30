/*
 * Works out how far a zoom or a glide has to go at each tick, from the times that the caller
 * passes in. Each class keeps what it has handed out or still owes, so its Advance returns just
 * the part for this tick. Start, Add or Release sets the time from which the first tick counts.
 */
#include <YvGui/timeaxis/core/Motion_p.h>

#include <cmath>
#include <utility>

namespace YVGUI::Axis {

namespace {

constexpr int kLateTickMs = 21;
constexpr double kGlideDecayPerMs = 0.003;
constexpr double kGlideStopSpeed = 0.05;

} // namespace

TimedZoom::TimedZoom(int durationMs, QEasingCurve::Type curve)
    : m_dZoomDuration(durationMs)
    , m_zoomCurve(curve)
{
}

void TimedZoom::Start(qint64 now, int steps, int fromGear, int toGear)
{
    m_llZoomStartTime = now;
    m_iZoomTargetSteps = steps;
    m_iZoomDoneSteps = 0;
    m_dZoomProgress = 0;
    m_iZoomStartGear = fromGear;
    m_iZoomTargetGear = toGear;
}

TimedZoom::Tick TimedZoom::Advance(qint64 now)
{
    const auto elapsed = static_cast<double>(now - m_llZoomStartTime);
    const bool finished = elapsed > m_dZoomDuration;
    m_dZoomProgress = finished ? 1 : m_zoomCurve.valueForProgress(elapsed / m_dZoomDuration);
    // Rounding down the running total, not each share, loses no steps: of 5 steps, 2 are due at
    // progress 0.5 and 4 at 0.9, so these ticks return 2 and 2, and the finishing one returns 1.
    const int due = static_cast<int>(m_iZoomTargetSteps * m_dZoomProgress);
    return {due - std::exchange(m_iZoomDoneSteps, due), finished};
}

void SteppedZoom::Add(qint64 now, int steps)
{
    m_pending += steps;
    // Without this, the idle time before the first step would make the next tick count as late.
    m_lastTick = now;
}

SteppedZoom::Tick SteppedZoom::Advance(qint64 now)
{
    const bool late = now - std::exchange(m_lastTick, now) >= kLateTickMs;
    // With -3 pending, a tick in time takes -1 and leaves -2, and a late one takes all three.
    const int steps = late ? m_pending : qBound(-1, m_pending, 1);
    m_pending -= steps;
    return {steps, late};
}

Glide::Glide(const Rules& rules)
    : m_rules(rules)
{
}

void Glide::Grab(qint64 now)
{
    *this = Glide(m_rules);
    m_since = now;
}

void Glide::Sample(qint64 now, double dx)
{
    const qint64 elapsed = now - std::exchange(m_since, now);
    if (elapsed > 0)
        m_dDragVelocity = std::abs(dx) <= m_rules.deadZone ? 0 : dx / static_cast<double>(elapsed);
    else if (!m_rules.keepsSpeedWithoutTime)
        m_dDragVelocity = 0;
}

bool Glide::Release(qint64 now)
{
    m_since = now;
    m_bInertiaDragging = std::abs(m_dDragVelocity) > m_rules.startSpeed;
    return m_bInertiaDragging;
}

std::optional<double> Glide::Advance(qint64 now)
{
    const double decay = std::exp(-kGlideDecayPerMs * static_cast<double>(now - m_since));
    m_bInertiaDragging = std::abs(m_dDragVelocity * decay) >= kGlideStopSpeed;
    if (!m_bInertiaDragging)
        return std::nullopt;
    // The whole way since the release, as the integral of the decaying speed, so the tick rate
    // does not change the path. At 1 pixel a millisecond it is about 86 pixels after 100 ms and
    // nears 333.
    const double distance = m_dDragVelocity / kGlideDecayPerMs * (1 - decay);
    return distance - std::exchange(m_dGlideDistance, distance);
}

} // namespace YVGUI::Axis
