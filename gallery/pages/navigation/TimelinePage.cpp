/*
 * Shows an alarm's history as a timeline to which notes can be added, and a stopwatch driven by
 * three buttons. The history is one shared list: both timeline buttons change it and then hand the
 * whole of it to the widget again. The stopwatch keeps no state here; its buttons call the meter
 * directly, and the meter's signal sets the label.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/navigation/timeline/YvTimeMeter.h>
#include <YvGui/navigation/timeline/YvTimeline.h>

#include <QLabel>
#include <QTime>

#include <memory>

using namespace Gallery;
using namespace YVGUI;

namespace {

using History = std::vector<SingleTimelineParam>;

// The action may be a lambda or a member function of Context, and the connection ends when the
// context is destroyed. The button has no parent until the row it is put in takes it.
template<typename Context, typename Action>
QPushButton* MakeButton(const QString& text, Context* context, Action action)
{
    auto* button = new YvSubPushButton(text);
    QObject::connect(button, &QPushButton::clicked, context, action);
    return button;
}

// Builds a new list on each call, so the notes added to one copy never reach the next. The newest
// event comes first, the order that addNote keeps up.
History AlarmHistory()
{
    return {
        {"closed", 0, 0, 1, false, "Alarm closed", "09:58:12", "The driver had a delivery note.", "False alarm"},
        {"guard",
         1,
         1,
         0,
         false,
         "Guard on site",
         "09:47:40",
         "A white van stands at the barrier with its engine running. Nobody has left it.",
         {}},
        {"confirmed", 1, 2, 0, false, "Confirmed by the operator", "09:42:05", {}, "Control room"},
        {"raised", 1, 3, 0, true, "Line crossed at the main gate", "09:41:00", {}, {}},
    };
}

void AddTimeline(Page& page)
{
    auto* timeline = new YvTimeline(&page);
    timeline->setFixedSize(320, 400);
    // Shared by the two slots, which outlive this function. With a copy each, removing the notes
    // would not reach the list that addNote extends.
    const auto history = std::make_shared<History>(AlarmHistory());
    timeline->SetTimelineInfo(*history);

    const auto addNote = [timeline, history] {
        // Changes the event that has been first until now, so it must come before the insertion;
        // afterwards front() would be the note itself.
        history->front().iTipType = 1;
        const QString time = QTime::currentTime().toString("hh:mm:ss");
        // The size is read before the insertion, so with four events the first note is named "4"
        // and the next "5". No two entries share a name, as the original four use words.
        history->insert(history->begin(), {QString::number(history->size()),
                                           0,
                                           1,
                                           0,
                                           false,
                                           "Note added",
                                           time,
                                           "The recording was locked for 30 days.",
                                           {}});
        timeline->SetTimelineInfo(*history);
    };
    // Replaces the shared list itself and not just what is shown, so the next note goes on top of
    // the original four events and is named "4" again.
    const auto restore = [timeline, history] { timeline->SetTimelineInfo(*history = AlarmHistory()); };

    Section* section = page.AddSection("Alarm history", "The newest event comes first.");
    section->AddRow({},
                    {MakeButton("Add a note", timeline, addNote), MakeButton("Remove the notes", timeline, restore)});
    section->AddRow({}, {timeline});
}

void AddStopwatch(Page& page)
{
    auto* meter = new YvTimeMeter(&page);
    auto* time = new QLabel("00:00", &page);
    // Keeps the buttons beside it in place while the time is narrower than 56 pixels.
    time->setMinimumWidth(56);
    // The meter sends the time already formatted, so the label takes it as it is; "00:00" stands
    // there until the first signal.
    QObject::connect(meter, &YvTimeMeter::SignalUpdateFormatTime, time, &QLabel::setText);

    page.AddSection("Stopwatch")
        ->AddRow("Intercom call", {time, MakeButton("Start", meter, &YvTimeMeter::StartTimeMeter),
                                   MakeButton("Hold", meter, &YvTimeMeter::StopTimeMeter),
                                   MakeButton("Restart", meter, &YvTimeMeter::ResetTimeMeter)});
}

void Build(Page& page)
{
    AddTimeline(page);
    AddStopwatch(page);
}

const PageRegistration registration("navigation/timeline", "Timeline", "What happened when, and for how long.", Build);

} // namespace
