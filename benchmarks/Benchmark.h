#pragma once

#include <functional>

/// Benchmarks print figures, mostly ratios of two times taken in the same run, beside their targets.
/// They run offscreen under the skin of style type 1, and may use TestSupport.h and internal code.
namespace Benchmark {

struct Target
{
    double limit;
    bool isUpperLimit;
    const char* unit;
};

constexpr Target AtMost(double limit, const char* unit = "x")
{
    return {limit, true, unit};
}

constexpr Target AtLeast(double limit, const char* unit = "x")
{
    return {limit, false, unit};
}

/// The seconds that \a work takes: the best of \a runs, which is the one least disturbed.
double Time(const std::function<void()>& work, int runs = 5);

/// Puts a benchmark into the table. \a measure returns its figure, within a few seconds.
struct Registration
{
    Registration(const char* area, const char* description, Target target, std::function<double()> measure);
};

} // namespace Benchmark
