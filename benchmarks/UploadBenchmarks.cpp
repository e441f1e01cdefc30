/*
 * Measures idle repainting and how fill time grows, as benchmarks with a limit each. The idle ones
 * build a populated widget and count the paint events that arrive while nothing happens to it. The
 * growth ones time a fill up to its first paint and divide the time for many rows by that for few,
 * so the result does not hang on the speed of the machine. Constants at namespace scope register
 * the benchmarks before main runs.
 */
#include "Benchmark.h"
#include "TestSupport.h"

#include <YvGui/navigation/containers/YvOperBarWidget.h>
#include <YvGui/navigation/timeline/YvTimeline.h>
#include <YvGui/navigation/uploads/YvFileUpload.h>
#include <YvGui/navigation/uploads/YvPictureUpload.h>

#include <QScrollArea>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr int kFewRows = 100;
constexpr int kManyRows = 1000;
constexpr int kIdleMs = 300;

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a paint event and 0 for another; returning false lets the event go on to its
        // receiver.
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

double PaintsWhileIdle(QWidget& widget)
{
    Test::Show(widget);
    QTest::qWait(kIdleMs);
    // The counter starts after the first wait, so the paints of opening the widget are not
    // counted. Installed on the application, it sees the paints of child widgets too.
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    QTest::qWait(kIdleMs);
    return counter.count;
}

double IdlePicturePanel()
{
    QPixmap picture(4000, 3000);
    picture.fill(Qt::darkGreen);
    YvPictureUpload panel;
    panel.SetPictureUploadGroupType(0);
    for (int i = 0; i < 8; ++i)
        panel.AddPictureUpload({true, QString::number(i), 0, picture});
    return PaintsWhileIdle(panel);
}

double IdleOperationBar()
{
    YvOperBarWidget bar;
    for (int i = 0; i < 30; ++i) {
        PushButtonParam param;
        param.objectName = param.text = QString("Action %1").arg(i);
        bar.AddButton(param);
    }
    return PaintsWhileIdle(bar);
}

/// The time that \a fill takes, up to the first paint of \a window.
double TimeToPaint(QWidget& window, const std::function<void()>& fill)
{
    Test::Show(window);
    return Time(
        [&] {
            fill();
            // Pending layout requests go first, so that the repaint below draws rows that have
            // their places.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            window.repaint();
        },
        1);
}

double FillTimeline(int count)
{
    std::vector<SingleTimelineParam> events;
    for (int i = 0; i < count; ++i)
        events.push_back({QString::number(i), 1, 0, 0, false, "Line crossed", "09:41:00", "At the gate", "Alarm"});
    YvTimeline timeline;
    return TimeToPaint(timeline, [&] { timeline.SetTimelineInfo(events); });
}

double FillFileBox(int count)
{
    QScrollArea area;
    auto* box = new YvFileUpload;
    box->SetFileUploadType(0);
    area.setWidget(box);
    return TimeToPaint(area, [&] {
        for (int i = 0; i < count; ++i)
            box->AddFileUpload({QString::number(i), UploadWait, "Main gate.mp4", 0, {}});
    });
}

double ManyAgainstFew(double (*fill)(int count))
{
    // Ten times the rows should take about ten times as long: 40 ms against runs of 5, 4 and 6 ms
    // gives 40 / 4 = 10, within the limit of 15. Quadratic growth would come near 100. The
    // smallest of three short runs drops those that something else slowed.
    return fill(kManyRows) / std::min({fill(kFewRows), fill(kFewRows), fill(kFewRows)});
}

const Registration panel("navigation", "An idle upload panel of eight 12-megapixel pictures", AtMost(0, "paints"),
                         IdlePicturePanel);
const Registration bar("navigation", "An idle operation bar of 30 buttons", AtMost(0, "paints"), IdleOperationBar);
const Registration timeline("navigation", "Fill a timeline with 1,000 entries, against 100", AtMost(15),
                            [] { return ManyAgainstFew(FillTimeline); });
const Registration files("navigation", "Add 1,000 files to an upload box, against 100", AtMost(15),
                         [] { return ManyAgainstFew(FillFileBox); });

} // namespace
