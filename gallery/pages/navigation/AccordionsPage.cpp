/*
 * Shows a collapsible panel, a tool list and two tool boxes, with columns of check boxes as
 * content for the folding parts. Items are known by number: the widgets' signals carry an index,
 * and the slots turn it back into a text or pass it on to the widget. The panel is left to manage
 * its own opening and closing, while the tool boxes are opened and closed by a slot connected
 * here.
 */
#include "Page.h"

#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/navigation/containers/YvCollapse.h>
#include <YvGui/navigation/toolbox/CToolBottomArea.h>
#include <YvGui/navigation/toolbox/YvCustomToolBox.h>
#include <YvGui/navigation/toolbox/YvCustomToolBoxSvg.h>
#include <YvGui/navigation/toolbox/YvToolListView.h>

#include <QBoxLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

/// A column of check boxes, of which the first is checked.
QWidget* MakeChoices(const QStringList& texts, int indent)
{
    // Made without a parent. The caller passes it straight on to a panel or tool box as an item's
    // content and keeps no pointer to it.
    auto* choices = new QWidget;
    auto* column = new QVBoxLayout(choices);
    column->setContentsMargins(indent, 12, 0, 12);
    column->setSpacing(10);
    for (const QString& text : texts) {
        auto* box = new YvCheckBox(text);
        // Asked before the box is added, so the column is empty for the first text alone: three
        // texts give checked, unchecked, unchecked.
        box->setChecked(column->isEmpty());
        column->addWidget(box);
    }
    return choices;
}

void AddCollapse(Page& page)
{
    const QStringList rules{"Intrusion at the perimeter", "Vehicle in the fire lane", "Door held open"};
    // The number in each entry equals its position, because the slot below uses the number it
    // receives as an index into this list. An option that is added or moved must keep the two
    // equal. The rules are numbered by their position in the same way.
    const std::vector<CollapseOptButtonInfo> options{{"Edit", 0, Icon("edit")}, {"Test", 1, Icon("play")}};

    auto* collapse = new YvCollapse(&page);
    for (int i = 0; i < rules.size(); ++i)
        collapse->AddCollapseItem({rules[i], MakeChoices({"Show the live view", "Sound the siren"}, 4), i, options});
    collapse->SetExend(0);
    // The lists are captured by value, as they are local and the click comes later. Rule 1 with
    // option 1 reports "Test: Vehicle in the fire lane".
    QObject::connect(collapse, &YvCollapse::sgnClickOptButton, &page, [&page, rules, options](int rule, int option) {
        page.Report(options[option].strToolTip + ": " + rules[rule]);
    });
    page.AddSection("Collapsible panel", "Opening one item closes the others.")->AddWidget(collapse);
}

QWidget* MakeToolList(Page& page)
{
    auto* list = new YvToolListView(&page);
    list->setFixedWidth(200);
    list->AddItem(QIcon(Icon("monitor")), "Live view");
    list->AddItem(QIcon(Icon("play")), "Playback");
    list->AddItem(QIcon(Icon("bell")), "Alarms & events");
    // AddItem returns the new item's index, which is passed straight on, so these calls stay right
    // if items are put in before them.
    list->SetItemEnabled(list->AddItem(QIcon(Icon("map-pin")), "Maps"), false);
    list->SetSpacerItem(list->AddItem(QIcon(Icon("settings")), "Settings"));
    list->SetCurrentIndex(0);
    QObject::connect(list, &YvToolListView::SignalClickedItem, &page,
                     [&page, list](int index) { page.Report("Tool: " + list->GetItemToolTip(index)); });
    return list;
}

/// \a Arrow is what the tool box takes for an arrow; it is made from a path.
template<typename ToolBox, typename Arrow>
QLayout* MakeToolBox(Page& page, const QIcon& icon, const QStringList& titles, const QStringList& choices)
{
    // For QPixmap this loads the picture from the path; for QString it keeps the path itself. One
    // template can thus serve both tool boxes, as long as Arrow can be constructed from what Icon
    // returns.
    const Arrow open(Icon("chevron-down"));
    const Arrow closed(Icon("chevron-right"));

    auto* box = new ToolBox(&page);
    for (const QString& title : titles)
        box->AddItem(MakeChoices(choices, 44), icon, title, open, closed, {16, 16});
    box->SetExpandOrCollapseIndex(0, true);
    // Disables the last page to show that state: index 3, "Depot", of four titles, or index 2,
    // "Standby recorder", of three. The list of titles must not be empty.
    box->SetItemEnabled(titles.size() - 1, false);
    // The flag is taken as the page's present state and the opposite is asked for, so (2, false)
    // opens page 2. No other page is touched, which is why several can be open at once. qOverload
    // picks the signal's form with an index and a flag.
    QObject::connect(box, qOverload<int, bool>(&ToolBox::SignalClickedItem), box,
                     [box](int index, bool expanded) { box->SetExpandOrCollapseIndex(index, !expanded); });

    // The layout has no parent yet; addLayout in AddToolBoxes takes it over. The two tool boxes
    // have equal stretch there, so they share the width beside the fixed tool list evenly.
    auto* column = new QVBoxLayout;
    column->addWidget(box);
    column->addWidget(new CToolBottomArea(&page));
    return column;
}

void AddToolBoxes(Page& page)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    row->addWidget(MakeToolList(page));
    row->addLayout(MakeToolBox<YvCustomToolBox, QPixmap>(page, {}, {"Head office", "Warehouse", "Car park", "Depot"},
                                                         {"Entrance", "Stairs", "Roof"}),
                   1);
    row->addLayout(MakeToolBox<YvCustomToolBoxSvg, QString>(page, QIcon(Icon("server")),
                                                            {"Recorder 1", "Recorder 2", "Standby recorder"},
                                                            {"Main stream", "Sub-stream"}),
                   1);
    page.AddSection("Tool list and tool boxes", "Any number of a tool box's pages can be open.")->AddLayout(row);
}

void Build(Page& page)
{
    AddCollapse(page);
    AddToolBoxes(page);
}

const PageRegistration registration("navigation/accordions", "Accordions",
                                    "Panels that fold away, and a column of tools.", Build);

} // namespace
