/*
 * Shows single-line fields in three sections: line edits with rules and pickers, segmented
 * addresses and times, and numbers. The Make helpers create a field, give it its first value and
 * only then connect its signals, so the starting values are not reported while later changes go to
 * the page. The Add functions group the fields into rows and register shots, whose actions run
 * later and therefore capture the widgets by value. Build calls the three in the order of the
 * sections.
 */
#include "Page.h"

#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/controls/edits/YvDoubleSpinBox.h>
#include <YvGui/controls/edits/YvFileSelectEdit.h>
#include <YvGui/controls/edits/YvIpLineEdit.h>
#include <YvGui/controls/edits/YvMacLineEdit.h>
#include <YvGui/controls/edits/YvSpinBox.h>
#include <YvGui/controls/edits/YvTimeLineEdit.h>
#include <YvGui/controls/numbers/YvNumberLineEdit.h>
#include <YvGui/controls/numbers/YvRangeLineEdit.h>

#include <QApplication>
#include <QComboBox>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kFieldWidth = 300;
// Two halves take 288 of the full 300, which leaves 12 for a gap between them.
constexpr int kHalfWidth = 144;

// Edit has to derive from YvLineEdit, whose editChanged signal is connected here; it is also the
// type used when none is named.
template<typename Edit = YvLineEdit>
Edit* MakeEdit(Page& page, const QString& placeholder, const QString& text = {}, int width = kFieldWidth)
{
    auto* edit = new Edit(&page);
    edit->setFixedWidth(width);
    edit->setPlaceholderText(placeholder);
    edit->setText(text);
    QObject::connect(edit, &YvLineEdit::editChanged, &page, [&page, edit](const QString& now) {
        // Only changes made while the field has the focus are reported, which leaves out a text
        // set by code in a field without it, as the shot for "error" does.
        if (edit->hasFocus())
            page.Report(edit->placeholderText() + ": " + now);
    });
    return edit;
}

/// Shows what these fields show only under the pointer.
void PretendHover(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        // The event can live on the stack because sendEvent delivers it before returning and does
        // not take ownership. No leave event is sent afterwards.
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(widget, &enter);
    }
}

void AddLineEdits(Page& page)
{
    Section* section =
        page.AddSection("Line edits", "Break a rule to see its message. The clear button shows under the pointer.");

    // Made in the order they stand, which Tab follows.
    auto* empty = MakeEdit(page, "Camera name");
    auto* filled = MakeEdit(page, "Camera name", "Loading dock, east");
    section->AddRow("Empty and filled", {empty, filled});

    auto* readOnly = MakeEdit(page, "Serial number", "7K04-22A9-0153");
    readOnly->setReadOnly(true);
    auto* disabled = MakeEdit(page, "Recorder", "Recorder 2 (offline)");
    disabled->setEnabled(false);
    section->AddRow("Read-only, disabled", {readOnly, disabled});

    // Two rules with a message each: a length of at most 5, and the letters A to Z only.
    auto* reported = MakeEdit(page, "Site code, up to 5 capitals");
    reported->setLimitText(&page, 5, "A site code has at most 5 characters.", true);
    reported->setRegExpValidator(&page, QString("[A-Z]+").utf16(), "Use the capitals A to Z.");
    // Has no message for its limit; setExceedMaxStopInput is switched on instead, which the field
    // above leaves alone.
    auto* stopped = MakeEdit(page, "Overlay text, stops at 16 characters");
    stopped->setLimitText(&page, 16, {}, true);
    stopped->setExceedMaxStopInput(true);
    section->AddRow("With rules", {reported, stopped});

    // Nothing opens here: the field is read-only, and a click on it is only reported.
    auto* picker = MakeEdit<YvComboBoxLineEdit>(page, "Picker", "The line of a picker");
    picker->setReadOnly(true);
    QObject::connect(picker, &YvLineEdit::clicked, &page, [&page] { page.Report("A picker would open now"); });
    // A bare Qt field for comparison, made without MakeEdit and so without reports.
    auto* plain = new QLineEdit(&page);
    plain->setPlaceholderText("A plain QLineEdit");
    plain->setFixedWidth(kFieldWidth);
    section->AddRow("Relatives", {picker, plain});

    auto* firmware = MakeEdit<YvFileSelectEdit>(page, "Firmware file");
    firmware->SetFileFilter("Firmware (*.bin)");
    auto* folder = MakeEdit<YvFileSelectEdit>(page, "Export folder", "/srv/exports/");
    folder->SetFileFilter({}, false);
    folder->SetMaxInputParam(48, "Choose a folder whose path has at most 48 characters.");
    folder->SetTipParentWidget(&page);
    section->AddRow("File and folder", {firmware, folder});

    // "NORTH-GATE" breaks both rules of the site code: it has 10 characters where 5 are allowed,
    // and the hyphen is not a capital letter.
    page.AddShot("error", reported, [=] {
        reported->setText("NORTH-GATE");
        PretendHover({filled, folder});
    });
}

// The two address classes name their setters differently, so the setter is passed as a member
// pointer. It also settles the type: &YvIpLineEdit::SetIpAddress makes Edit a YvIpLineEdit.
template<typename Edit>
Edit* MakeAddress(Page& page, void (Edit::*setAddress)(const QString&), const QString& initial)
{
    auto* edit = new Edit(&page);
    (edit->*setAddress)(initial);
    QObject::connect(edit, &Edit::SgnTextChanged, &page, [&page, edit](const QString& address) {
        // An error state stays only until the address is changed, as with the second IP address
        // below, which starts in error.
        edit->SetErrorState(false);
        page.Report("Address: " + address);
    });
    return edit;
}

void AddSegmentedEdits(Page& page)
{
    Section* section = page.AddSection("Addresses and times", "Type straight through; the focus follows.");

    auto* address = MakeAddress(page, &YvIpLineEdit::SetIpAddress, "10.20.4.64");
    auto* taken = MakeAddress(page, &YvIpLineEdit::SetIpAddress, "10.20.4.1");
    taken->SetErrorState(true);
    section->AddRow("IP address", {address, taken});

    // The empty braces become an empty QString, since the type of Edit comes from the setter
    // alone.
    auto* empty = MakeAddress(page, &YvMacLineEdit::SetMacAddress, {});
    auto* learned = MakeAddress(page, &YvMacLineEdit::SetMacAddress, "02:4D:A0:1C:DD:7E");
    learned->SetReadOnly(true);
    section->AddRow("MAC address", {empty, learned});

    auto* time = new YvTimeLineEdit(&page);
    time->SetTime({22, 30});
    QObject::connect(time, &YvTimeLineEdit::SgnTimeChanged, &page,
                     [&page](QTime now) { page.Report("Arm at " + now.toString()); });
    section->AddRow("Time of day", {time});
}

// Adds units, the step keys and a report of unit changes to what MakeEdit gives. The range is left
// to the caller, who sets it on the returned field.
YvNumberLineEdit* MakeNumber(Page& page, const QString& name, const QString& text, const QStringList& units,
                             int width = kHalfWidth)
{
    auto* edit = MakeEdit<YvNumberLineEdit>(page, name, text, width);
    edit->setUnits(units);
    edit->SetUserUpDownKey(true);
    QObject::connect(edit, &YvNumberLineEdit::sgnCurrentIndexChanged, &page,
                     [&page, edit] { page.Report("Unit: " + edit->getCurrentUnit()); });
    return edit;
}

void AddNumberEdits(Page& page)
{
    Section* section = page.AddSection("Numbers", "The step buttons show under the pointer; Up and Down work too.");

    auto* rate = MakeNumber(page, "Frame rate", "25", {"fps"});
    rate->setRange(1, 25);
    // U+00D7 is the multiplication sign, placed to the left of the number. The field starts with a
    // whole number, and 2.5 follows once the range of fractions is set.
    auto* zoom = MakeNumber(page, "Zoom", "2", {QChar(0x00d7)});
    zoom->setRange(1.0, 40.0, 1);
    zoom->setText("2.5");
    zoom->setUnitDisplayPosition(YvNumberLineEdit::UnitPositionLeft);
    auto* retention = MakeNumber(page, "Keep for", "30", {"days", "weeks", "months"}, kFieldWidth);
    retention->setRange(1, 365);
    section->AddRow("With units", {rate, zoom, retention});

    auto* channels = new YvRangeLineEdit(&page);
    // The two ends are reached as children of the range field. The code counts on the last one
    // found being the upper end, which gets 16.
    const QList<YvNumberLineEdit*> ends = channels->findChildren<YvNumberLineEdit*>();
    for (YvNumberLineEdit* end : ends)
        end->setRange(1, 64);
    ends.last()->setText("16");
    section->AddRow("Range", {channels});

    auto* preset = new YvSpinBox(&page);
    preset->setRange(1, 255);
    preset->setValue(12);
    auto* height = new YvDoubleSpinBox(&page);
    height->setValue(3.25);
    height->setSuffix(" m");
    auto* port = new YvSpinBox(&page);
    // A range of a single value leaves the box nothing else to hold, so no value is set.
    port->setRange(554, 554);
    port->SetReadOnly(true);
    // The last box is a plain QSpinBox, for comparison with the styled ones.
    const QList<QWidget*> boxes{preset, height, port, new QSpinBox(&page)};
    for (QWidget* box : boxes)
        box->setFixedWidth(kHalfWidth);
    section->AddRow("Spin boxes", boxes);

    page.AddShot("steps", preset, [=] { PretendHover({rate, zoom, retention, preset}); });
    // Looks the combo box up when the shot runs, not now. The first callable gives the middle of
    // that box, the second opens its list.
    const auto units = [retention] { return retention->findChild<QComboBox*>(); };
    page.AddShot(
        "units", retention, [units] { return GlobalMiddle(units()); }, [units] { units()->showPopup(); });
}

void Build(Page& page)
{
    AddLineEdits(page);
    AddSegmentedEdits(page);
    AddNumberEdits(page);
}

// The path given here is separate from the shot names above, which are handed to the page itself.
const PageRegistration registration("controls/edits", "Edits", "Single-line fields that check what is typed into them.",
                                    Build);

} // namespace
