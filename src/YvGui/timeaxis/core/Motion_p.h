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
    double Progress() const { return m_dZoomProgress; }
    int StepsDone() const { return m_iZoomDoneSteps; }
    int FromGear() const { return m_iZoomStartGear; }
    int ToGear() const { return m_iZoomTargetGear; }

private:
    double m_dZoomDuration;
    QEasingCurve m_zoomCurve;
    qint64 m_llZoomStartTime = 0;
    int m_iZoomTargetSteps = 0;
    int m_iZoomDoneSteps = 0;
    double m_dZoomProgress = 0;
    int m_iZoomStartGear = 0;
    int m_iZoomTargetGear = 0;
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
    bool IsRunning() const { return m_bInertiaDragging; }

private:
    Rules m_rules;
    bool m_bInertiaDragging = false;
    double m_dDragVelocity = 0;
    double m_dGlideDistance = 0;
    qint64 m_since = 0;
};

} // namespace YVGUI::Axis
