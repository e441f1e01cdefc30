/*
 * Waits by handling events in turn with short sleeps, which keep the loop from occupying a core.
 */
#include <YvGui/theme/services/Waiting.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace YVGUI {

void qWait(int milliseconds)
{
    constexpr int kPauseMs = 10;

    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
        qSleep(kPauseMs);
    } while (timer.elapsed() < milliseconds);
}

void qSleep(int milliseconds)
{
    // A negative number would become a huge unsigned one.
    QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

} // namespace YVGUI
