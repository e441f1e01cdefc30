/*
 * Registers a gallery page for YvTimeAxisEx. Build puts one axis in a PlaybackDesk and hands the
 * desk a callback to StartDay, which fills the axis with a date's recordings, marks and
 * indicators. The desk is set to serve the axis and its marks before Open asks for 11 o'clock. A
 * second section holds sample axes, and GiveTimeLabel lays a label over those as well as over the
 * playback axis.
 */
#include "MarkedAxes.h"

#include <YvGui/timeaxis/axes/YvTimeAxisEx.h>

#include <QLabel>
#include <QVBoxLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kCamera = 1;
constexpr int kDoorEvents = 20;

void GiveTimeLabel(YvTimeAxisEx* axis)
{
    auto* label = new QLabel(axis);
    label->setAlignment(Qt::AlignCenter);
    // The label lies on top of the axis, so without this it would take the clicks and drags meant
    // for the strip beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFixedHeight(axis->GetUtilRegionHeight());
    axis->SetTimeLabel(label);

    // At the lower edge, also when a mode makes the axis taller.
    auto* layout = new QVBoxLayout(axis);
    layout->setContentsMargins({});
    layout->addWidget(label, 0, Qt::AlignBottom);
}

void StartDay(YvTimeAxisEx* axis, const QDate& day)
{
    axis->Init(TimeOfDay(0, day), TimeOfDay(24, day), true);
    LoadRecordings(axis, kCamera, day);
    AddSampleMarks(axis, day);
    axis->InsertLevelColor(kDoorEvents, QVector<QColor>(2, QColor(255, 214, 102)));
    axis->InsertIndicatorList(kDoorEvents, {TimeOfDay(5.3, day), TimeOfDay(9.9, day), TimeOfDay(20.7, day)});
}

void Build(Page& page)
{
    auto* axis = new YvTimeAxisEx(&page);
    auto* desk = new PlaybackDesk(page, axis, YvTimeAxisEx::ModeVideoClip, kCamera,
                                  [axis](const QDate& day) { StartDay(axis, day); });
    page.AddSection("Playback", "A fast drag glides on, and the wheel eases from one graduation into the next.")
        ->AddWidget(desk);
    desk->Serve(axis);
    ServeMarks(desk, axis);
    desk->Open(TimeOfDay(11));
    GiveTimeLabel(axis);

    Section* modes = page.AddSection("Modes and layers");
    AddSampleModes<YvTimeAxisEx>(modes);
    ShowSampleFindings(AddSampleAxis<YvTimeAxisEx>(modes, "Summary", 4));
    // The search goes through nested children too, so it has to come after the samples and the
    // summary axis are added.
    for (YvTimeAxisEx* sample : modes->findChildren<YvTimeAxisEx*>())
        GiveTimeLabel(sample);
}

const PageRegistration registration("timeaxis/ex", "Time axis Ex",
                                    "The axis that eases and glides, with lock and tag marks and indicator bars.",
                                    Build);

} // namespace
