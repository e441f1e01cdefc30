/*
 * Grabs a slider 200 times in each run, over a day of 86,400,000 values against 220. Both have the
 * same 300 x 32 pixels, so the ratio stays low only if painting does not follow the size of the
 * range.
 */
#include "Benchmark.h"

#include <YvGui/controls/sliders/YvRangeSlider.h>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr int kPaints = 200;
constexpr int kMillisecondsPerDay = 86'400'000;

double PaintTime(int maximum)
{
    YvRangeSlider slider(nullptr);
    slider.resize(300, 32);
    slider.SetRange(0, maximum);
    return Time([&slider] {
        for (int i = 0; i < kPaints; ++i)
            slider.grab();
    });
}

const Registration ticks("controls", "Paint a range slider over a day in milliseconds, against one over 220 values",
                         AtMost(3), [] { return PaintTime(kMillisecondsPerDay) / PaintTime(220); });

} // namespace
