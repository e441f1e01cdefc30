#include <YvGui/timeaxis/core/GearTables_p.h>

#include <YvGui/timeaxis/core/Time_p.h>

namespace YVGUI::Axis {

namespace {

/// The gears of \a table from the one that starts with a view of \a range.
GearTable NarrowedTo(const GearTable& table, qint64 range)
{
    const int first = table.GearOfStep(table.StepToShow(range) + 1);
    return {range, {table.gears.begin() + first, table.gears.end()}};
}

} // namespace

// clang-format off
//   tick          minor mid  per step      steps format            view at the first step
const GearTable g_scaleGearTableEx{kDay, {
    {2 * kHour,     6,   1,   12 * kMinute,  60, "hh:mm"},       // 24 h
    {kHour,         6,   1,   6 * kMinute,   60, "hh:mm"},       // 12 h
    {30 * kMinute,  6,   1,   3 * kMinute,   60, "hh:mm"},       // 6 h
    {15 * kMinute,  5,   2,   kMinute,       60, "hh:mm"},       // 3 h
    {10 * kMinute, 10,   1,   kMinute,       60, "hh:mm"},       // 2 h
    {5 * kMinute,   5,   1,   48 * kSecond,  60, "hh:mm"},       // 1 h
    {kMinute,       6,   1,   8 * kSecond,   60, "hh:mm"},       // 12 min
    {30 * kSecond,  6,   2,   0,              1, "hh:mm:ss"},    // 4 min
}};

const GearTable g_scaleGearTableKp{kDay, {
    {2 * kHour,     4,   1,   8 * kMinute,   60, "hh:mm"},       // 24 h
    {kHour,         4,   1,   8 * kMinute,   60, "hh:mm"},       // 16 h
    {30 * kMinute,  3,   1,   160 * kSecond, 60, "hh:mm"},       // 8 h
    {15 * kMinute,  3,   1,   160 * kSecond, 60, "hh:mm"},       // 5 h 20 min
    {10 * kMinute, 10,   2,   64 * kSecond,  60, "hh:mm"},       // 2 h 40 min
    {5 * kMinute,   5,   1,   80 * kSecond,  60, "hh:mm"},       // 1 h 36 min
    {kMinute,       2,   1,   12 * kSecond,  60, "hh:mm"},       // 16 min
    {30 * kSecond,  3,   1,   2 * kSecond,   60, "hh:mm:ss"},    // 4 min
    {10 * kSecond, 10,   1,   0,              1, "hh:mm:ss"},    // 2 min
}};

const GearTable g_scaleGearTableMultiDay{7 * kDay, {
    {kDay,          4,   1,   96 * kMinute,  15, "MM/dd hh:mm"}, // 7 d
    {kDay,          4,   1,   96 * kMinute,  15, "MM/dd hh:mm"}, // 6 d
    {kDay,          4,   1,   96 * kMinute,  15, "MM/dd hh:mm"}, // 5 d
    {kDay,          4,   1,   96 * kMinute,  15, "MM/dd hh:mm"}, // 4 d
    {8 * kHour,     4,   1,   96 * kMinute,  15, "MM/dd hh:mm"}, // 3 d
    {4 * kHour,     4,   1,   96 * kMinute,  15, "hh:mm"},       // 2 d
    {2 * kHour,     4,   1,   16 * kMinute,  30, "hh:mm"},       // 24 h
    {kHour,         4,   1,   8 * kMinute,   60, "hh:mm"},       // 16 h
    {30 * kMinute,  3,   1,   160 * kSecond, 60, "hh:mm"},       // 8 h
    {15 * kMinute,  3,   1,   160 * kSecond, 60, "hh:mm"},       // 5 h 20 min
    {10 * kMinute, 10,   2,   64 * kSecond,  60, "hh:mm"},       // 2 h 40 min
    {5 * kMinute,   5,   1,   64 * kSecond,  75, "hh:mm"},       // 1 h 36 min
    {kMinute,       2,   1,   16 * kSecond,  45, "hh:mm"},       // 16 min
    {30 * kSecond,  3,   1,   8 * kSecond,   15, "hh:mm:ss"},    // 4 min
    {10 * kSecond, 10,   1,   0,              1, "hh:mm:ss"},    // 2 min
}};
// clang-format on

const GearTable g_scaleGearTableSingleDay = NarrowedTo(g_scaleGearTableMultiDay, kDay);

int GearTable::LastStep() const
{
    int steps = 0;
    for (const ScaleGear& gear : gears)
        steps += gear.steps;
    return steps - 1;
}

int GearTable::GearOfStep(int step) const
{
    int gear = 0;
    while (gear < LastGear() && step >= gears[gear].steps)
        step -= gears[gear++].steps;
    return gear;
}

qint64 GearTable::RangeOfStep(int step) const
{
    qint64 range = startRange;
    for (const ScaleGear& gear : gears) {
        range -= std::clamp(step, 0, gear.steps) * gear.msPerStep;
        step -= gear.steps;
    }
    return range;
}

int GearTable::StepToShow(qint64 length) const
{
    const int lastStep = LastStep();
    for (int step = 1; step < lastStep; ++step) {
        if (RangeOfStep(step) <= length)
            return step - 1;
    }
    return lastStep;
}

} // namespace YVGUI::Axis
