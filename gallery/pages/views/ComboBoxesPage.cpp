/*
 * Registers a gallery page of drop-down boxes. MakeBox creates a box of the wanted type, fills it
 * and reports what the user chooses; the other Make functions start from it and add check rows,
 * server groups, an event menu or a panel of weekdays. AddBoxes and AddVariants lay the results
 * out in rows and add shots that open the pop-ups.
 */
#include "Page.h"

#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/views/combos/YvCheckComboBox.h>
#include <YvGui/views/combos/YvCustomComboBox.h>
#include <YvGui/views/combos/YvGroupComboBox.h>
#include <YvGui/views/combos/YvMenuCustomCombox.h>
#include <YvGui/views/lists/YvListView.h>

#include <QGridLayout>
#include <QLocale>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kBoxWidth = 220;

const QStringList kCameras{"Main entrance", "Lobby",        "Loading dock", "Car park north", "Car park south",
                           "Server room",   "Stairwell B2", "Roof terrace", "Perimeter east", "Perimeter west"};
const QStringList kStreams{"Main stream", "Sub stream", "Third stream"};

// Works for QComboBox and its subclasses that can be built from a parent alone. Without items the
// box starts empty, for callers that add icons or special rows themselves.
template<typename Box = YvComboBox>
Box* MakeBox(Page& page, const QStringList& items = {})
{
    auto* box = new Box(&page);
    box->setFixedWidth(kBoxWidth);
    box->addItems(items);
    // textActivated comes from a choice by the user, not from setCurrentIndex, so the set-up code
    // below reports nothing. The page is also the context object, which ends the connection when
    // the page goes.
    QObject::connect(box, &QComboBox::textActivated, &page, [&page](const QString& text) {
        if (!text.isEmpty())
            page.Report("Chosen: " + text);
    });
    return box;
}

void AddOpenShot(Page& page, const QString& name, QComboBox* box)
{
    page.AddShot(name, box, [box] { box->showPopup(); });
}

void AddBoxes(Page& page)
{
    Section* section =
        page.AddSection("Combo box", "Seven rows at a time. The wheel scrolls the page, not the choice.");

    auto* cameras = MakeBox(page, kCameras);
    cameras->setCurrentIndex(5);
    auto* withIcons = MakeBox(page);
    withIcons->addItem(QIcon(Icon("camera")), "Bullet camera");
    withIcons->addItem(QIcon(Icon("dome")), "Dome camera");
    withIcons->addItem(QIcon(Icon("door")), "Door station");
    auto* editable = MakeBox(page, {"554", "8000", "8443"});
    editable->setEditable(true);
    section->AddRow("Text, icons, editable", {cameras, withIcons, editable});

    auto* clearable = MakeBox(page, kStreams);
    auto* empty = MakeBox(page, kCameras);
    // Filling an empty box makes its first item the current one. Only with index -1 is there no
    // choice, so that the placeholder text appears.
    empty->setCurrentIndex(-1);
    for (YvComboBox* box : {clearable, empty}) {
        box->SetClearButtonVisible(true);
        box->setPlaceholderText(box == empty ? "Any camera" : "Any stream");
    }
    section->AddRow("Cleared by the arrow", {clearable, empty});

    auto* borderless = MakeBox(page, kStreams);
    borderless->SetDisplayBorder(false);
    auto* readOnly = MakeBox(page, kStreams);
    readOnly->SetReadOnly(true);
    auto* disabled = MakeBox(page, kStreams);
    disabled->setEnabled(false);
    section->AddRow("Bare, read-only, off", {borderless, readOnly, disabled});

    auto* ownView = MakeBox(page, kStreams);
    ownView->SetView(new YvListView);
    auto* plain = MakeBox<QComboBox>(page, kStreams);
    section->AddRow("Own view, Qt's box", {ownView, plain});

    AddOpenShot(page, "list", cameras);
    AddOpenShot(page, "own-view", ownView);
    AddOpenShot(page, "plain", plain);
}

// Ids count from 0 in the order of the texts. With several choices the row for all events comes
// first under id -1, so "Motion" has id 0 but stands in the second row.
YvCheckComboBox* MakeCheckBoxes(Page& page, const QStringList& texts, bool single)
{
    auto* box = MakeBox<YvCheckComboBox>(page);
    box->SetSingleSelectFlag(single);
    if (!single)
        box->AppendItem("All events", -1, YvCheckComboBox::SelectAllItem);
    for (int id = 0; id < texts.size(); ++id)
        box->AppendItem(texts[id], id);
    box->SetSelectIndex(single ? QVector<QVariant>{1} : QVector<QVariant>{0, 2});

    // Reports when the pop-up closes, so ticking three rows in one visit gives one message, not
    // three.
    QObject::connect(box, &YvCheckComboBox::hidingPopup, &page, [&page, box] {
        std::vector<QVariant> ids;
        box->GetCheckedData(ids);
        page.Report(QString("Checked rows: %1").arg(ids.size()));
    });
    return box;
}

YvGroupComboBox* MakeServerPicker(Page& page, const QStringList& servers)
{
    // A header row always comes first, followed by the servers or, when there are none, by one
    // placeholder row. Three servers therefore make four rows, with the first server at index 1,
    // which is why that index is chosen below; without servers nothing is chosen.
    std::list<YvGroupModel::ItemInfo> rows{{{}, YvGroupModel::HeaderItem}};
    for (const QString& server : servers)
        rows.push_back({server, YvGroupModel::ServerItem});
    if (servers.isEmpty())
        rows.push_back({{}, YvGroupModel::PlaceholderItem});

    auto* box = MakeBox<YvGroupComboBox>(page);
    box->setPlaceholderText("Server address");
    box->InsertItemList(rows);
    box->RetranslateUi();
    box->setCurrentIndex(servers.isEmpty() ? -1 : 1);
    return box;
}

YvMenuCustomCombox* MakeEventMenu(Page& page)
{
    QMap<int, QString> groups{{1, "Any event"}, {2, "Video"}, {3, "Access control"}};
    // The outer keys are those of the groups. Group 1 has no entry here because it has no events
    // of its own.
    QMap<int, QMap<int, QString>> events{{2, {{20, "Motion"}, {21, "Line crossing"}, {22, "Video loss"}}},
                                         {3, {{30, "Door forced"}, {31, "Card refused"}}}};
    auto* box = MakeBox<YvMenuCustomCombox>(page, {"Any event"});
    box->InitMenu(groups, events);
    QObject::connect(box, &YvMenuCustomCombox::SignalItemChange, &page, [&page](int group, int event) {
        // The signal gives the group first, while the text names the event first; the two arg
        // calls follow the text.
        page.Report(QString("Event %1 of group %2").arg(event).arg(group));
    });
    return box;
}

YvCustomComboBox* MakeWeekdayPicker(Page& page)
{
    // The one item starts empty and serves as the box's display: showDays rewrites the text of
    // item 0, so it has to exist.
    auto* box = MakeBox<YvCustomComboBox>(page, {QString()});
    auto* panel = new YvComboBoxPopupContainer;
    const auto showDays = [box, panel] {
        QStringList days;
        // The children come in the order they were added, so the days are listed from Monday on.
        for (const QCheckBox* day : panel->findChildren<QCheckBox*>()) {
            if (day->isChecked())
                days.append(day->text());
        }
        box->setItemText(0, days.isEmpty() ? "Never" : days.join(", "));
        box->SetAutoTooltip(box->currentText());
    };

    // Because the grid is installed on the panel, addWidget makes each check box a child of the
    // panel. showDays depends on that to find them.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setVerticalSpacing(12);
    for (int i = 0; i < 7; ++i) {
        // Qt numbers the days from 1 for Monday to 7 for Sunday. The C locale keeps the names
        // English on any system.
        auto* day = new YvCheckBox(QLocale::c().dayName(i + 1, QLocale::ShortFormat));
        // Checks Friday, Saturday and Sunday. The signal is connected only afterwards, so the text
        // is set once, by the call after the loop.
        day->setChecked(i >= 4);
        // Three days to a row: Thursday, with i = 3, starts the second row, and Sunday stands
        // alone in the third.
        grid->addWidget(day, i / 3, i % 3);
        QObject::connect(day, &QCheckBox::toggled, box, showDays);
    }
    box->SetPopupContainer(panel);
    panel->adjustSize();
    showDays();
    return box;
}

void AddVariants(Page& page)
{
    Section* section =
        page.AddSection("Other drop-downs", "The same box over check rows, groups, a menu or any panel.");
    auto* events = MakeCheckBoxes(page, {"Motion", "Line crossing", "Intrusion", "Tampering", "Video loss"}, false);
    auto* servers =
        MakeServerPicker(page, {"10.20.0.5", "vms.head-office.example", "recorder.warehouse-north.example"});
    auto* noServers = MakeServerPicker(page, {});
    auto* menu = MakeEventMenu(page);
    auto* weekdays = MakeWeekdayPicker(page);

    section->AddRow("Check several, or one", {events, MakeCheckBoxes(page, kStreams, true)});
    section->AddRow("Groups", {servers, noServers});
    section->AddRow("Menu", {menu});
    section->AddRow("The host's panel", {weekdays});

    AddOpenShot(page, "check", events);
    AddOpenShot(page, "group", servers);
    AddOpenShot(page, "menu", menu);
    AddOpenShot(page, "panel", weekdays);
}

void Build(Page& page)
{
    AddBoxes(page);
    AddVariants(page);
}

const PageRegistration registration("views/combo-boxes", "Combo boxes",
                                    "Boxes that drop down a list, check rows, groups, a menu or a panel.", Build);

} // namespace
