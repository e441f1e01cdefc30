/*
 * Registers a gallery page for YvTimeAxis. The playback section drives one axis through a
 * PlaybackDesk, whose callback StartDay loads the chosen date and the days around it. The tool
 * widgets of that axis show a camera name and the time under the pointer. Another section shows
 * the modes, a summary axis and a week with a fixed range, which has no desk.
 */
#include "../SampleScenes.h"
#include "MarkedAxes.h"

#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/timeaxis/axes/YvTimeAxis.h>

#include <QHBoxLayout>
#include <QLabel>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kCamera = 2;
constexpr int kWeek = 7;
constexpr int kToolWidth = 160;

void StartDay(YvTimeAxis* axis, const QDate& day)
{
    axis->Init(TimeOfDay(0, day), TimeOfDay(24, day), true, true);
    // Counts from -1 to take in the day after as well: for the 14th of a month it loads the 15th,
    // then the 14th back to the 8th, eight days in all.
    for (int back = -1; back < kWeek; ++back)
        LoadRecordings(axis, kCamera, day.addDays(-back));
    AddSampleMarks(axis, day);
    axis->InsertTag(1, TimeOfDay(10.3, day));
    axis->InsertTag(2, TimeOfDay(19.5, day));
}

QLabel* FillToolWidget(QWidget* tool, const QString& text, Qt::Alignment side)
{
    auto* label = new QLabel(text, tool);
    label->setAlignment(side | Qt::AlignVCenter);
    label->setStyleSheet("color: " + YvStyleConfigMgr::Instance().GetColorStr("timeaxis-label"));
    auto* layout = new QHBoxLayout(tool);
    layout->setContentsMargins(12, 4, 12, 0);
    layout->addWidget(label);
    return label;
}

void AddToolWidgets(YvTimeAxis* axis)
{
    // Both widgets have to be created before the getters below can hand them to FillToolWidget.
    axis->CreateLeftToolWidget(kToolWidth);
    axis->CreateRightToolWidget(kToolWidth);
    FillToolWidget(axis->GetLeftToolWidget(), SampleSceneName(kCamera), Qt::AlignLeft);
    QLabel* pointed = FillToolWidget(axis->GetRightToolWidget(), {}, Qt::AlignRight);
    QObject::connect(axis, &YvTimeAxis::sgnMouseLeave, pointed, &QLabel::clear);
    // The signal carries milliseconds since the epoch, which are shown here in local time.
    QObject::connect(axis, &YvTimeAxis::sgnMouseMove, pointed, [pointed](qint64 time) {
        pointed->setText(QDateTime::fromMSecsSinceEpoch(time).toString("hh:mm:ss"));
    });
}

void AddPlayback(Page& page)
{
    auto* axis = new YvTimeAxis(&page, true);
    axis->EnableBubbleDrag(true);
    auto* desk =
        new PlaybackDesk(page, axis, YvTimeAxis::ModeLink, kCamera, [axis](const QDate& day) { StartDay(axis, day); });
    page.AddSection("Playback", "The wheel zooms from a week down to two minutes; the corners are the host's.")
        ->AddWidget(desk);
    desk->Serve(axis);
    desk->ServeCalendar(axis);
    ServeMarks(desk, axis);
    desk->Open(TimeOfDay(12));
    AddToolWidgets(axis);
    QObject::connect(axis, &YvTimeAxis::sgnLinkInterval, axis, &YvTimeAxis::InsertLinkInterval);
    // On this axis the strip is at the lower edge, so its middle is measured back from the height,
    // read anew at each call.
    const auto label = [axis] { return axis->height() - axis->GetUtilRegionHeight() / 2; };
    page.AddShot(
        "calendar", desk, [=] { return GlobalCentre(axis, label()); }, [=] { PressCentre(axis, label()); });
}

void AddWeek(Section* section)
{
    auto* week = AddSampleAxis<YvTimeAxis>(section, "Fixed week", kCamera);
    // 1 - 7 is -6, so the axis begins at midnight six days before the sample day. The loop below
    // loads those same seven days.
    week->Init(TimeOfDay(0, SampleDay().addDays(1 - kWeek)), TimeOfDay(24), false);
    week->SetFormat(24 * 3600, 4, "ddd hh:mm");
    for (int back = 0; back < kWeek; ++back)
        LoadRecordings(week, kCamera, SampleDay().addDays(-back));
    // The order matters: the size hint is taken once the strip has no height, since an earlier one
    // could still count it.
    WhenPlaced(week, [week] {
        week->SetUtilRegionHeight(0);
        week->setFixedHeight(week->sizeHint().height());
    });
}

void Build(Page& page)
{
    AddPlayback(page);
    Section* modes = page.AddSection("Modes and layers");
    AddSampleModes<YvTimeAxis>(modes);
    ShowSampleFindings(AddSampleAxis<YvTimeAxis>(modes, "Summary", 4));
    AddWeek(modes);
}

const PageRegistration registration("timeaxis/base", "Time axis",
                                    "The axis that spans up to a week, with a calendar, marks and tool widgets.",
                                    Build);

} // namespace
