#include "Benchmark.h"

#include "TestSupport.h"

#include <QElapsedTimer>

#include <cstdio>
#include <limits>
#include <map>

namespace Benchmark {

namespace {

struct Entry
{
    const char* description;
    Target target;
    std::function<double()> measure;
};

std::multimap<QString, Entry>& EntriesByArea()
{
    static std::multimap<QString, Entry> entries;
    return entries;
}

void RunAndPrint(const QString& area, const Entry& entry)
{
    const double figure = entry.measure();
    const Target& target = entry.target;
    const bool met = target.isUpperLimit ? figure <= target.limit : figure >= target.limit;
    std::printf("%-11s %-80s %9.2f %-6s %s %-6g %s\n", qPrintable(area), entry.description, figure, target.unit,
                target.isUpperLimit ? "<=" : ">=", target.limit, met ? "" : "MISSED");
    std::fflush(stdout);
}

} // namespace

double Time(const std::function<void()>& work, int runs)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

Registration::Registration(const char* area, const char* description, Target target, std::function<double()> measure)
{
    EntriesByArea().emplace(area, Entry{description, target, std::move(measure)});
}

} // namespace Benchmark

int main(int argc, char* argv[])
{
    Test::Application application(argc, argv);
    Test::LoadSkin(Test::StyleType());
    const Test::Warnings quiet;

    const QString filter = QCoreApplication::arguments().value(1);
    std::printf("%-11s %-80s %9s %-6s %s\n", "area", "benchmark", "measured", "", "target");
    for (const auto& [area, entry] : Benchmark::EntriesByArea()) {
        if ((area + ' ' + entry.description).contains(filter, Qt::CaseInsensitive))
            Benchmark::RunAndPrint(area, entry);
    }
}
