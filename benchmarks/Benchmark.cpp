/*
 * Gathers the benchmarks, which are registered by static objects before main starts, into one
 * table, runs those that match the filter given as first argument, and prints a row for each.
 * Started with --figure and a description, the program prints the bare number of that one
 * benchmark instead. OnDisplay relies on this second mode: it starts the program again on a
 * private X server and parses its standard output. A description is therefore also a lookup key,
 * compared in full and case-sensitively.
 */
#include "Benchmark.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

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
    // Local to the function because static objects in different source files are built in no fixed
    // order; the table exists by the first emplace, whichever comes first. Entries of one area
    // keep their order of registration.
    static std::multimap<QString, Entry> entries;
    return entries;
}

/// Asks the program to print only the figure of the benchmark that it names.
constexpr char kFigureOption[] = "--figure";

/// The figure of the benchmark named \a description, in a run of this program on a private X server
/// with a full-HD screen.
double FigureOnDisplay(const char* description)
{
    QProcess run;
    // Standard output must carry nothing but the figure, so only the error channel goes through to
    // the terminal.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The windows draw without OpenGL; loading a driver would only add to the first figure.
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    environment.insert(QStringLiteral("SCREEN"), QStringLiteral("1920x1080"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral(YVGUI_SOURCE_DIR "/scripts/with-display"),
              {QCoreApplication::applicationFilePath(), kFigureOption, description});
    const bool ran = run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    bool read = false;
    const double figure = run.readAllStandardOutput().trimmed().toDouble(&read);
    if (!ran || !read)
        qFatal("\"%s\" failed on a private X server", description);
    return figure;
}

void RunAndPrint(const QString& area, const Entry& entry)
{
    const double figure = entry.measure();
    const Target& target = entry.target;
    // A figure equal to the limit meets it: AtMost(3) accepts 3.0 and misses at 3.1.
    const bool met = target.isUpperLimit ? figure <= target.limit : figure >= target.limit;
    std::printf("%-11s %-80s %9.2f %-6s %s %-6g %s\n", qPrintable(area), entry.description, figure, target.unit,
                target.isUpperLimit ? "<=" : ">=", target.limit, met ? "" : "MISSED");
    // Shows the row at once even through a pipe, and keeps it if a later benchmark aborts through
    // qFatal.
    std::fflush(stdout);
}

} // namespace

double Time(const std::function<void()>& work, int runs)
{
    // Remains the result if runs is zero or negative.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double OnDisplay(const char* description, const std::function<double()>& measure)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return measure();
    return FigureOnDisplay(description);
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

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String(Benchmark::kFigureOption)) {
        for (const auto& [area, entry] : Benchmark::EntriesByArea()) {
            // printf returns a negative number on failure, so the comparison gives exit code 0
            // after a successful write and 1 otherwise.
            if (arguments.value(2) == QLatin1String(entry.description))
                return std::printf("%g\n", entry.measure()) < 0;
        }
        // An unknown description ends here, and the non-zero code makes the waiting
        // FigureOnDisplay abort.
        return 1;
    }

    // Without an argument the filter is empty and matches every entry. Area and description are
    // searched as one text, so "views scroll" selects the scrolling benchmarks.
    const QString filter = arguments.value(1);
    std::printf("%-11s %-80s %9s %-6s %s\n", "area", "benchmark", "measured", "", "target");
    for (const auto& [area, entry] : Benchmark::EntriesByArea()) {
        if ((area + ' ' + entry.description).contains(filter, Qt::CaseInsensitive))
            Benchmark::RunAndPrint(area, entry);
    }
}
