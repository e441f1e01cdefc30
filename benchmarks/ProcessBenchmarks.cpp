/*
 * Measures separate programs that lie beside this one: the time of a skinned start-up against a
 * plain one, and the peak memory of the gallery on its playback page. A program that fails ends
 * the whole run through qFatal, so no figure is printed for it.
 */
#include "Benchmark.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

using namespace Benchmark;

namespace {

QString Program(const char* name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

void RunQuietly(const QString& program, const QString& argument)
{
    QProcess process;
    process.start(program, {argument});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
}

double StartUpRatio()
{
    const auto startUp = [](const char* kind) {
        return Time([=] { RunQuietly(Program("yvgui-start-up"), kind); }, 10);
    };
    return startUp("skinned") / startUp("plain");
}

double PlaybackPeakMegabytes()
{
    QProcess gallery;
    gallery.start(Program("yvgui-gallery"), {"--page", "showcase/playback"});
    // Running into the timeout is the expected outcome: it gives the screen three seconds to load,
    // while an earlier end means that it did not stay open.
    if (gallery.waitForFinished(3000) || gallery.state() != QProcess::Running)
        qFatal("The playback screen did not stay open");

    // Has to be read before the kill, as the entry in /proc goes away with the process.
    const QString status = Test::ReadFile(QString("/proc/%1/status").arg(gallery.processId()));
    gallery.kill();
    gallery.waitForFinished();
    // The kernel reports this peak in kB, so 102400 becomes 100.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

const Registration startUp("library", "Start-up to the first painted form: skinned / plain Qt", AtMost(3),
                           StartUpRatio);
const Registration memory("library", "Peak memory of the playback screen", AtMost(150, "MB"), PlaybackPeakMegabytes);

} // namespace
