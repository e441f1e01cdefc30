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
    : m_durationMs(durationMs)
    , m_curve(curve)
{
}

void TimedZoom::Start(qint64 now, int steps, int fromGear, int toGear)
{
    m_startTime = now;
    m_steps = steps;
    m_done = 0;
    m_progress = 0;
    m_fromGear = fromGear;
    m_toGear = toGear;
}

TimedZoom::Tick TimedZoom::Advance(qint64 now)
{
    const qint64 elapsed = now - m_startTime;
    const bool finished = elapsed > m_durationMs;
    m_progress = finished ? 1 : m_curve.valueForProgress(static_cast<double>(elapsed) / m_durationMs);
    const int due = static_cast<int>(m_steps * m_progress);
    return {due - std::exchange(m_done, due), finished};
}

void SteppedZoom::Add(qint64 now, int steps)
{
    m_pending += steps;
    m_lastTick = now;
}

SteppedZoom::Tick SteppedZoom::Advance(qint64 now)
{
    const bool late = now - std::exchange(m_lastTick, now) >= kLateTickMs;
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
        m_speed = std::abs(dx) <= m_rules.deadZone ? 0 : dx / static_cast<double>(elapsed);
    else if (!m_rules.keepsSpeedWithoutTime)
        m_speed = 0;
}

bool Glide::Release(qint64 now)
{
    m_since = now;
    m_running = std::abs(m_speed) > m_rules.startSpeed;
    return m_running;
}

std::optional<double> Glide::Advance(qint64 now)
{
    const double decay = std::exp(-kGlideDecayPerMs * static_cast<double>(now - m_since));
    m_running = std::abs(m_speed * decay) >= kGlideStopSpeed;
    if (!m_running)
        return std::nullopt;
    const double distance = m_speed / kGlideDecayPerMs * (1 - decay);
    return distance - std::exchange(m_distance, distance);
}

} // namespace YVGUI::Axis
