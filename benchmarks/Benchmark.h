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

/// The figure of \a measure on an X server (a full-HD screen) with a window manager and no compositing manager, for a
/// cost that lies with the server: \a measure itself on such a server, and elsewhere (offscreen)
/// the figure of the benchmark named \a description, taken by this program run once more on a
/// private server.
double OnDisplay(const char* description, const std::function<double()>& measure);

/// Puts a benchmark into the table. \a measure returns its figure, within a few seconds.
struct Registration
{
    Registration(const char* area, const char* description, Target target, std::function<double()> measure);
};

} // namespace Benchmark
