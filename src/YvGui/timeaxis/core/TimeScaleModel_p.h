#pragma once

#include <YvGui/timeaxis/core/GearTables_p.h>
#include <YvGui/timeaxis/core/Time_p.h>

namespace YVGUI::Axis {

/// The view of an axis: which times it shows, and how it pans and zooms. Without gears it shows
/// its whole span and does neither.
class TimeScaleModel
{
public:
    /// Views end before a 32-bit count of seconds does, in every zone.
    static constexpr qint64 kLatestTime = 2147443200000;

    /// The view starts with \a span, at the narrowest step that shows all of it.
    TimeScaleModel(const GearTable& table, const Span& span, bool gears);

    bool IsPlainMode() const { return !m_bGearEnabled; }
    /// Whether there is any time to show.
    bool IsEmpty() const { return m_llRange <= 0; }

    qint64 ViewStart() const { return m_llViewStart; }
    qint64 Range() const { return m_llRange; }
    Span View() const { return {m_llViewStart, m_llViewStart + m_llRange}; }
    qint64 Centre() const { return m_llViewStart + m_llRange / 2; }
    double Width() const { return m_dWidth; }
    double MsPerPixel() const { return static_cast<double>(m_llRange) / m_dWidth; }
    TimeMapping Mapping() const { return {m_llViewStart, MsPerPixel()}; }
    /// The same from the whole second at or before the start of the view.
    TimeMapping WholeSecondMapping() const { return {m_llViewStart / kSecond * kSecond, MsPerPixel()}; }

    int GetStep() const { return m_iStep; }
    int Gear() const { return GearAfter(0); }
    /// The gear that \a steps further steps lead to.
    int GearAfter(int steps) const { return m_table->GearOfStep(m_iStep + steps); }
    bool HasFinerGear() const { return m_bGearEnabled && Gear() < m_table->LastGear(); }
    bool HasCoarserGear() const { return m_bGearEnabled && Gear() > 0; }
    const ScaleGear& CurrentGear() const { return GearAt(Gear()); }
    /// The plain graduation if there is no such gear.
    const ScaleGear& GearAt(int index) const;

    void SetPlainGear(int tickSeconds, int minor, const QString& format);
    /// Ignores a \a width below 1.
    void SetWidth(int width);

    /// Drags the times by \a dx pixels, and by a millisecond at least.
    void PanByPixels(double dx);
    void PanByMs(qint64 delta);
    void CentreOn(qint64 time) { PanByMs(std::clamp<qint64>(time, 0, kLatestTime) - Centre()); }

    /// Zooms in by \a steps, or as far as the table goes, keeping the time at \a anchorX. Returns the steps taken.
    int ZoomBySteps(double anchorX, int steps);
    /// Goes to \a step, or the nearest one that exists, keeping the time at \a anchorX.
    void JumpToStep(int step, double anchorX);

private:
    const GearTable* m_table;
    bool m_bGearEnabled;
    int m_iStep;
    qint64 m_llViewStart;
    qint64 m_llRange;
    double m_dWidth = 0.1;
    ScaleGear m_plainGear{kDay, 4, 1, 0, 0, {}};
};

} // namespace YVGUI::Axis
