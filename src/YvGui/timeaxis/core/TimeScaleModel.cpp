#include <YvGui/timeaxis/core/TimeScaleModel_p.h>

namespace YVGUI::Axis {

TimeScaleModel::TimeScaleModel(const GearTable& table, const Span& span, bool gears)
    : m_table(&table)
    , m_gears(gears)
    , m_step(table.StepToShow(span.interval()))
    , m_viewStart(span.start)
    , m_range(gears ? table.RangeOfStep(m_step) : span.interval())
{
}

const ScaleGear& TimeScaleModel::GearAt(int index) const
{
    return m_gears && index >= 0 && index <= m_table->LastGear() ? m_table->gears[index] : m_plainGear;
}

void TimeScaleModel::SetPlainGear(int tickSeconds, int minor, const QString& format)
{
    m_plainGear.tick = tickSeconds * kSecond;
    m_plainGear.minor = minor;
    m_plainGear.format = format;
}

void TimeScaleModel::SetWidth(int width)
{
    if (width > 0)
        m_width = width;
}

void TimeScaleModel::PanByPixels(double dx)
{
    if (dx == 0)
        return;
    const auto delta = static_cast<qint64>(-dx * MsPerPixel());
    PanByMs(delta != 0 ? delta : (dx < 0 ? 1 : -1));
}

void TimeScaleModel::PanByMs(qint64 delta)
{
    if (m_gears)
        m_viewStart +=
            std::clamp(delta, std::min<qint64>(-m_viewStart, 0), std::max<qint64>(kLatestTime - View().end, 0));
}

int TimeScaleModel::ZoomBySteps(double anchorX, int steps)
{
    const int taken = m_gears ? std::clamp(steps, -m_step, m_table->LastStep() - m_step) : 0;
    if (taken != 0)
        JumpToStep(m_step + taken, anchorX);
    return taken;
}

void TimeScaleModel::JumpToStep(int step, double anchorX)
{
    const qint64 anchorTime = Mapping().TimeAt(anchorX);
    m_step = std::clamp(step, 0, m_table->LastStep());
    if (m_gears)
        m_range = m_table->RangeOfStep(m_step);
    m_viewStart = std::clamp<qint64>(anchorTime - static_cast<qint64>(anchorX * MsPerPixel()), 0, kLatestTime);
}

} // namespace YVGUI::Axis
