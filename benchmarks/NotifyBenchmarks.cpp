#include "Benchmark.h"

#include <YvGui/dialogs/notify/DiZiroradOvidiz_p.h>

#include <QCoreApplication>

using namespace Benchmark;
using namespace YVGUI;

namespace {

double TenfoldNotifications()
{
    constexpr int kRuns = 2;
    constexpr int kBatches = 10;

    QWidget window;
    const auto client = DiZiroradOvidizPrivate::CreateClient();
    client->SetParent(&window);
    const Notify::Queue& queue = DiZiroradOvidizPrivate::Of(*client).m_queue;
    const auto send = [&](int count) {
        for (int i = 0; i < count; ++i)
            client->AddTextNotification(QString("Motion on camera %1").arg(i), false);
        while (!queue.IsEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    // Starts the program, and fills its column of pop-ups.
    send(10);
    // The mean of ten batches, which takes as long as the large one and so is disturbed as much.
    const auto sendBatches = [&] {
        for (int batch = 0; batch < kBatches; ++batch)
            send(100);
    };
    const double few = Time(sendBatches, kRuns) / kBatches;
    return Time([&] { send(1000); }, kRuns) / few;
}

const Registration notifications("dialogs", "1,000 notifications until the last acknowledgement, against 100",
                                 AtMost(12), TenfoldNotifications);

} // namespace
