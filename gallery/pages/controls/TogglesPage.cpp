/*
 * Fills the gallery page on check boxes, radio buttons and switches. Most toggles come from one
 * template that sets the state and reports clicks, and rows are then built from them. Check boxes
 * are tied together by code that counts them, while radio buttons depend on which parent or group
 * they share, so the strips they are placed in are more than layout. Switches are created directly
 * and react to toggled instead of clicked.
 */
#include "Page.h"

#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/controls/toggles/YvRadioButton.h>
#include <YvGui/controls/toggles/YvRadioButtonGroup.h>
#include <YvGui/controls/toggles/YvSwitchButton.h>

#include <QHBoxLayout>
#include <QTimer>

#include <algorithm>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Works for button classes with a constructor taking text and parent. It listens to clicked, which
// setChecked() does not emit, so neither the starting state nor a change made by other code is
// reported.
template<typename Toggle>
Toggle* MakeToggle(Page& page, const QString& text, bool checked = false, bool enabled = true)
{
    auto* toggle = new Toggle(text, &page);
    toggle->setChecked(checked);
    toggle->setEnabled(enabled);
    QObject::connect(toggle, &QAbstractButton::clicked, &page,
                     [&page, text](bool on) { page.Report(text + (on ? ": on" : ": off")); });
    return toggle;
}

/// A parent for radio buttons that belong together.
QFrame* MakeStrip(const QList<QWidget*>& widgets, int margin = 0)
{
    auto* strip = new QFrame;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(12);
    // Adding a widget to the strip's layout moves it from the page to the strip. Radio buttons in
    // one strip thereby become siblings and exclude each other.
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return strip;
}

QFrame* MakePicture(const QList<QWidget*>& widgets)
{
    QFrame* picture = MakeStrip(widgets, 12);
    // The leading dot limits the rule to QFrame itself. Without it, subclasses such as a QLabel
    // inside the picture would be painted with the gradient too.
    picture->setStyleSheet(".QFrame { border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                           " stop:0 #3c566e, stop:1 #52604a); }");
    return picture;
}

QList<QWidget*> MakeEventChoice(Page& page)
{
    auto* all = MakeToggle<YvCheckBox>(page, "All events");
    const QList<YvCheckBox*> events{MakeToggle<YvCheckBox>(page, "Motion", true),
                                    MakeToggle<YvCheckBox>(page, "Line crossing", true),
                                    MakeToggle<YvCheckBox>(page, "Tampering")};
    // Derives the state of the upper box from the others: none checked gives unchecked, all three
    // give checked, anything between gives partly checked. At the start two of three are checked,
    // so it shows partly checked.
    const auto summarise = [=] {
        const auto checked = std::count_if(events.begin(), events.end(), std::mem_fn(&QCheckBox::isChecked));
        all->setCheckState(checked == 0               ? Qt::Unchecked
                           : checked == events.size() ? Qt::Checked
                                                      : Qt::PartiallyChecked);
    };
    for (YvCheckBox* event : events)
        QObject::connect(event, &QCheckBox::clicked, all, summarise);
    // One click on the upper box gives one report, as setChecked() on the events emits no clicked.
    // For the same reason the events do not call summarise from here.
    QObject::connect(all, &QCheckBox::clicked, all, [=](bool on) {
        for (YvCheckBox* event : events)
            event->setChecked(on);
        // A tristate QCheckBox goes from unchecked to partly checked on a click. By now all events
        // are checked, so counting again turns that into checked.
        summarise();
    });
    summarise();
    return {all, events[0], events[1], events[2]};
}

void AddCheckBoxes(Page& page)
{
    Section* section = page.AddSection("Check boxes");
    section->AddRow("Record on", MakeEventChoice(page));
    section->AddRow("Disabled", {MakeToggle<YvCheckBox>(page, "Audio", false, false),
                                 MakeToggle<YvCheckBox>(page, "Video", true, false)});

    const QList<YvCheckBox*> boxes{MakeToggle<YvCheckBox>(page, "Export", true), MakeToggle<YvCheckBox>(page, "Lock")};
    // The list keeps the concrete type because SetImageStyle() is not a member of QWidget, the
    // type that MakePicture takes.
    for (YvCheckBox* box : boxes)
        box->SetImageStyle();
    section->AddRow("On a picture", {MakePicture({boxes[0], boxes[1]})});
}

void AddRadioButtons(Page& page)
{
    Section* section = page.AddSection("Radio buttons", "A group joins the streams, which have different parents.");

    auto* group = new YvRadioButtonGroup(&page);
    QList<QWidget*> streams;
    for (const char* name : {"Main stream", "Sub-stream", "Automatic"}) {
        // The list is empty only in the first round, so Main stream starts out checked. It must be
        // tested before the strip is appended.
        auto* stream = MakeToggle<YvRadioButton>(page, name, streams.isEmpty());
        // Each stream gets a strip of its own, so sharing a parent cannot make them exclusive; the
        // button group does that across the strips.
        streams << MakeStrip({stream});
        group->AddButton(stream);
    }
    section->AddRow("Stream", streams);
    section->AddRow("Disabled", {MakeStrip({MakeToggle<YvRadioButton>(page, "TCP", true, false),
                                            MakeToggle<YvRadioButton>(page, "UDP", false, false)})});

    // These are siblings on the page until MakePicture moves them. TCP already sits in its strip
    // by now, so checking Day does not uncheck it.
    const QList<YvRadioButton*> modes{MakeToggle<YvRadioButton>(page, "Day", true),
                                      MakeToggle<YvRadioButton>(page, "Night")};
    for (YvRadioButton* mode : modes)
        mode->SetImageStyle();
    section->AddRow("On a picture", {MakePicture({modes[0], modes[1]})});
}

/// A switch whose device takes a moment to apply each change.
YvSwitchButton* MakeSlowSwitch(Page& page)
{
    auto* toggle = new YvSwitchButton(&page);
    // The loading state starts with the toggle and ends 1200 ms later, when the result is
    // reported. The timer keeps the value from the moment of the toggle and is dropped if the
    // switch is destroyed first.
    QObject::connect(toggle, &YvSwitchButton::toggled, toggle, [&page, toggle](bool on) {
        toggle->SetLoading(true);
        QTimer::singleShot(1200, toggle, [&page, toggle, on] {
            toggle->SetLoading(false);
            page.Report(on ? "The wiper is on" : "The wiper is off");
        });
    });
    return toggle;
}

void AddSwitches(Page& page)
{
    Section* section = page.AddSection("Switches");
    const auto addPair = [&](const QString& caption, const std::function<void(YvSwitchButton*)>& setUp) {
        const QList<YvSwitchButton*> pair{new YvSwitchButton(&page), new YvSwitchButton(&page)};
        // The first switch is turned on before setUp connects anything, so the row starts as one
        // on and one off without reporting "Armed".
        pair[0]->setToggle(true);
        std::for_each(pair.begin(), pair.end(), setUp);
        section->AddRow(caption, {pair[0], pair[1]});
    };
    addPair("On and off", [&page](YvSwitchButton* toggle) {
        QObject::connect(toggle, &YvSwitchButton::toggled, &page,
                         [&page](bool on) { page.Report(on ? "Armed" : "Disarmed"); });
    });
    addPair("Disabled", [](YvSwitchButton* toggle) { toggle->setEnabled(false); });
    addPair("Loading", [&page](YvSwitchButton* toggle) {
        toggle->SetLoading(true);
        page.MarkAnimated(toggle);
    });
    section->AddRow("A slow device", {MakeSlowSwitch(page)});
}

void Build(Page& page)
{
    AddCheckBoxes(page);
    AddRadioButtons(page);
    AddSwitches(page);
}

const PageRegistration registration("controls/toggles", "Toggles", "Check boxes, radio buttons and switches.", Build);

} // namespace
