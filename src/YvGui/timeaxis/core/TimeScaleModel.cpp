/*
 * Holds the visible stretch of time as a start and a length, and changes them by panning and by
 * zooming in steps of a gear table. Zooms end in JumpToStep, which takes the length from the
 * table. The model keeps a pointer to the table, which therefore has to outlive it.
 */
#include <YvGui/timeaxis/core/TimeScaleModel_p.h>

namespace YVGUI::Axis {

TimeScaleModel::TimeScaleModel(const GearTable& table, const Span& span, bool gears)
    : m_table(&table)
    , m_bGearEnabled(gears)
    , m_iStep(table.StepToShow(span.interval()))
    , m_llViewStart(span.start)
    , m_llRange(gears ? table.RangeOfStep(m_iStep) : span.interval())
{
}

const ScaleGear& TimeScaleModel::GearAt(int index) const
{
    return m_bGearEnabled && index >= 0 && index <= m_table->LastGear() ? m_table->gears[index] : m_plainGear;
}

void TimeScaleModel::SetPlainGear(int tickSeconds, int minor, const QString& format)
{
    m_plainGear.tick = tickSeconds * kSecond;
    m_plainGear.minor = minor;
    m_plainGear.format = format;
}

void TimeScaleModel::SetWidth(int width)
{
    // Refusing 0 also keeps MsPerPixel from dividing by it.
    if (width > 0)
        m_dWidth = width;
}

void TimeScaleModel::PanByPixels(double dx)
{
    if (dx == 0)
        return;
    const auto delta = static_cast<qint64>(-dx * MsPerPixel());
    // At 0.5 ms a pixel, a drag by 1 pixel rounds to 0 and becomes -1 ms, so slow drags still move
    // the view.
    PanByMs(delta != 0 ? delta : (dx < 0 ? 1 : -1));
}

void TimeScaleModel::PanByMs(qint64 delta)
{
    // The bounds by 0 keep the limits in the order that clamp needs, and let a view beyond a limit
    // move back but no further out.
    if (m_bGearEnabled)
        m_llViewStart +=
            std::clamp(delta, std::min<qint64>(-m_llViewStart, 0), std::max<qint64>(kLatestTime - View().end, 0));
}

int TimeScaleModel::ZoomBySteps(double anchorX, int steps)
{
    const int taken = m_bGearEnabled ? std::clamp(steps, -m_iStep, m_table->LastStep() - m_iStep) : 0;
    if (taken != 0)
        JumpToStep(m_iStep + taken, anchorX);
    return taken;
}

void TimeScaleModel::JumpToStep(int step, double anchorX)
{
    // Read before the range changes. At 1000 ms a pixel from 0, x 50 is 50000; at 500 ms a pixel
    // the start becomes 25000, and x 50 still shows 50000.
    const qint64 anchorTime = Mapping().TimeAt(anchorX);
    m_iStep = std::clamp(step, 0, m_table->LastStep());
    if (m_bGearEnabled)
        m_llRange = m_table->RangeOfStep(m_iStep);
    m_llViewStart = std::clamp<qint64>(anchorTime - static_cast<qint64>(anchorX * MsPerPixel()), 0, kLatestTime);
}

} // namespace YVGUI::Axis
