/*
 * Registers a gallery page for YvTimeAxisKp. Its playback section joins one axis to a
 * PlaybackDesk, with StartDay as the callback that loads a date. Ranges that the user marks come
 * back as signals and go in through AddMark, the way the sample marks do. A second section keeps a
 * group of axes in step, and the last one shows the modes, with RightEdge and HoldRightEdge
 * pressing on a selection handle for a shot.
 */
#include "../SampleScenes.h"
#include "PlaybackDesk.h"

#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QCoreApplication>
#include <QMouseEvent>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kChannels = 3;
constexpr int kTag = 0;
constexpr int kLock = 1;
/// Bars are painted over a channel's name. At this hour it lies before the first of them.
constexpr int kPlayHour = 9;

void AddMark(YvTimeAxisKp* axis, const IntervalKp& range, int type)
{
    axis->InsertTagLock(range.start, range, range.start, range.start, type);
    // Marks do not arrive in order of time: StartDay adds the lock of 15:12 before the tag of
    // 07:24, and the user may mark any range later. Hence a sort after each insert.
    axis->SortTagLockInfo();
}

void StartDay(YvTimeAxisKp* axis, const QDate& day)
{
    axis->Init(TimeOfDay(0, day), TimeOfDay(24, day), true);
    LoadRecordings(axis, 0, day);
    axis->SetDisplayName(SampleSceneName(0));
    axis->SetBubbleDragRange(TimeOfDay(0, day), TimeOfDay(24, day));

    // StartDay runs again when another date is opened, so the lists of the previous one are
    // dropped before new ones go in.
    axis->ClearSubAxisTimeList(-1);
    for (int channel = 0; channel < kChannels; ++channel)
        axis->InsertSubAxisTimeList(channel, SampleRecordingsAs<IntervalKp>(channel, day, channel == 0 ? 0 : 1));
    // Comes after the loop, once the three channels have their lists.
    axis->SetMergedSubAxisTimeList();
    axis->ShowSubAxis(true);

    AddMark(axis, {TimeOfDay(15.2, day), TimeOfDay(16.1, day)}, kLock);
    // A tag gets a range of one minute: 7.4 hours gives 07:24 to 07:25.
    for (const double hour : {7.4, 18.6})
        AddMark(axis, {TimeOfDay(hour, day), TimeOfDay(hour, day) + kMinuteMs}, kTag);
}

void AddPlayback(Page& page)
{
    auto* axis = new YvTimeAxisKp(&page);
    axis->EnableBubbleDrag(true);
    auto* desk =
        new PlaybackDesk(page, axis, YvTimeAxisKp::ModeBoxSelect, 0, [axis](const QDate& day) { StartDay(axis, day); });
    page.AddSection("Playback", "Drag to seek, turn the wheel to zoom, and click the time for the calendar.")
        ->AddWidget(desk);
    desk->Serve(axis);
    desk->ServeCalendar(axis);
    desk->Open(TimeOfDay(kPlayHour));

    QObject::connect(axis, &YvTimeAxisKp::sgnTagInterval, axis,
                     [axis](IntervalKp range) { AddMark(axis, range, kTag); });
    QObject::connect(axis, &YvTimeAxisKp::sgnLockInterval, axis,
                     [axis](IntervalKp range) { AddMark(axis, range, kLock); });
    QObject::connect(axis, &YvTimeAxisKp::sgnLinkInterval, axis, &YvTimeAxisKp::InsertLinkInterval);
    QObject::connect(axis, &YvTimeAxisKp::sgnBubbleInterval, desk,
                     [desk](qint64 start, qint64 end) { desk->Report("Searching", start, end); });
    // The bounds are read when the drag stops, not when the connection is made.
    QObject::connect(axis, &YvTimeAxisKp::sgnBoxSelStopDrag, desk,
                     [=] { desk->Report("Selected", axis->GetBoxSelLeftTime(), axis->GetBoxSelRightTime()); });
    // Half-way down the strip at the top of the axis. Both lambdas of the shot call it when they
    // run, so a later change of height is followed.
    const auto label = [axis] { return axis->GetUtilRegionHeight() / 2; };
    page.AddShot(
        "calendar", desk, [=] { return GlobalCentre(axis, label()); }, [=] { PressCentre(axis, label()); });
}

void AddGroup(Page& page)
{
    Section* section = page.AddSection("Synchronised channels",
                                       "A group keeps them at one zoom; the page mirrors the pointer and the seeks.");
    QList<YvTimeAxisKp*> axes;
    for (int camera = 1; camera <= kChannels; ++camera) {
        auto* axis = AddSampleAxis<YvTimeAxisKp>(section, {}, camera);
        axis->SetDisplayName(SampleSceneName(camera));
        axis->UpdatePlayIndicator(TimeOfDay(kPlayHour));
        axes << axis;
    }
    KeepInStep(axes, section);
}

QPoint RightEdge(YvTimeAxisKp* axis)
{
    // The x is worked out from the end time of the selection, so it follows the zoom; the y lies
    // 16 pixels below the utility strip.
    return {qRound(axis->TimeToPos(axis->GetBoxSelRightTime())), axis->GetUtilRegionHeight() + 16};
}

// A press and a move with no release leave the handle held while the shot is taken. sendEvent
// delivers each event before it returns, so events on the stack are enough.
void HoldRightEdge(YvTimeAxisKp* axis)
{
    const QPoint edge = RightEdge(axis);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove}) {
        QMouseEvent event(type, edge, axis->mapToGlobal(edge), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(axis, &event);
    }
}

void Build(Page& page)
{
    AddPlayback(page);
    AddGroup(page);

    Section* modes = page.AddSection("Modes", "Two clicks pick a range; the handles can be dragged.");
    AddSampleModes<YvTimeAxisKp>(modes);
    auto* box = AddSampleAxis<YvTimeAxisKp>(modes, "Box", 4, YvTimeAxisKp::ModeBoxSelect);
    page.AddShot(
        "box", box, [box] { return box->mapToGlobal(RightEdge(box)); }, [box] { HoldRightEdge(box); });
}

const PageRegistration registration("timeaxis/kp", "Time axis Kp",
                                    "The axis for several channels, with a name, a sub-axis and a box selection.",
                                    Build);

} // namespace
