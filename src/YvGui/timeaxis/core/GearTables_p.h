#pragma once

#include <QString>

#include <vector>

namespace YVGUI::Axis {

/// A stretch of zoom steps that share one graduation.
struct ScaleGear
{
    qint64 tick = 0;      ///< Milliseconds between labelled ticks.
    int minor = 0;        ///< The parts into which short ticks divide that.
    int midDivisions = 1; ///< The parts into which long ticks divide it.
    qint64 msPerStep = 0; ///< By how much each step narrows the view.
    int steps = 0;
    QString format;
};

/// The zoom ladder of an axis. Steps count from 0, the widest view, through all gears.
struct GearTable
{
    qint64 startRange;
    std::vector<ScaleGear> gears;

    int LastStep() const;
    int LastGear() const { return static_cast<int>(gears.size()) - 1; }
    /// A step outside the table belongs to the first or the last gear.
    int GearOfStep(int step) const;
    qint64 RangeOfStep(int step) const;
    /// The narrowest step that is still wider than \a length.
    int StepToShow(qint64 length) const;
};

extern const GearTable g_scaleGearTableEx;
extern const GearTable g_scaleGearTableKp;
extern const GearTable g_scaleGearTableMultiDay;
extern const GearTable g_scaleGearTableSingleDay;

} // namespace YVGUI::Axis
