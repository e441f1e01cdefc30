#pragma once

#include <QEasingCurve>

#include <limits>
#include <optional>

// Each motion is told the time, in milliseconds of any steady clock, and answers how far to go.
namespace YVGUI::Axis {

/// A zoom that takes a fixed time, whatever the rate of its ticks.
class TimedZoom
{
public:
    struct Tick
    {
        int steps;
        bool finished;
    };

    TimedZoom(int durationMs, QEasingCurve::Type curve);

    void Start(qint64 now, int steps, int fromGear, int toGear);
    /// The steps that have come due since the last tick.
    Tick Advance(qint64 now);

    /// Eased, from 0 to 1.
    double Progress() const { return m_progress; }
    int StepsDone() const { return m_done; }
    int FromGear() const { return m_fromGear; }
    int ToGear() const { return m_toGear; }

private:
    int m_durationMs;
    QEasingCurve m_curve;
    qint64 m_startTime = 0;
    int m_steps = 0;
    int m_done = 0;
    double m_progress = 0;
    int m_fromGear = 0;
    int m_toGear = 0;
};

/// A zoom that takes one step a tick, and all that remain once the ticks come too slowly.
class SteppedZoom
{
public:
    struct Tick
    {
        int steps;
        bool late;
    };

    void Add(qint64 now, int steps);
    Tick Advance(qint64 now);
    bool IsPending() const { return m_pending != 0; }
    void Cancel() { m_pending = 0; }

private:
    int m_pending = 0;
    qint64 m_lastTick = 0;
};

/// Measures the speed of a drag, and carries it on after the release, slowing down.
class Glide
{
public:
    /// Speeds are in pixels a millisecond. The defaults never glide.
    struct Rules
    {
        double startSpeed = std::numeric_limits<double>::infinity();
        /// Moves up to this long count as standing still.
        double deadZone = 0;
        /// What a second move in the same millisecond does: leave the speed, or zero it.
        bool keepsSpeedWithoutTime = false;
    };

    explicit Glide(const Rules& rules);

    /// Stops the glide and starts to measure.
    void Grab(qint64 now);
    void Sample(qint64 now, double dx);
    /// Starts the glide if the drag was fast enough, and says whether it did.
    bool Release(qint64 now);
    /// The pixels covered since the last tick, or nothing once the glide has come to rest.
    std::optional<double> Advance(qint64 now);
    bool IsRunning() const { return m_running; }

private:
    Rules m_rules;
    bool m_running = false;
    double m_speed = 0;
    double m_distance = 0;
    qint64 m_since = 0;
};

} // namespace YVGUI::Axis
