/*
 * Registers a gallery page of pickers and search fields. The Make functions build one kind of box
 * each, fill it and connect its signal to a report on the page; the Add functions arrange the
 * boxes in rows and add shots. The search fields hold no cameras themselves: they emit the text,
 * and the handlers here count the matches in kCameras or, through OfferCameras, put them in the
 * pop-up list.
 */
#include "Page.h"

#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/pickers/YvInstanceSearchComboBox.h>
#include <YvGui/views/pickers/YvMultiSelectComboBox.h>
#include <YvGui/views/pickers/YvSearchEdit.h>
#include <YvGui/views/pickers/YvSingleSelectComboBox.h>
#include <YvGui/views/pickers/YvSingleSelectSearchComboBox.h>

#include <QStringListModel>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kNarrowWidth = 220;
constexpr int kWideWidth = 336;

const QStringList kCameras{"Main entrance",  "Lobby",          "Loading dock",
                           "Car park north", "Car park south", "Warehouse aisle 12, overhead fisheye (east)",
                           "Server room",    "Stairwell B2",   "Roof terrace",
                           "Perimeter east", "Perimeter west", "Goods in & out"};
const QStringList kEvents{"Motion", "Line crossing", "Intrusion", "Tampering", "Video loss"};

// For widgets that can be built from a parent alone; the fixed width keeps the fields of a row
// aligned.
template<typename Widget>
Widget* Make(Page& page, int width = kNarrowWidth)
{
    auto* widget = new Widget(&page);
    widget->setFixedWidth(width);
    return widget;
}

// Takes the box by its own type, so it needs no common base class, only a showPopup method.
template<typename Box>
void AddOpenShot(Page& page, const QString& name, Box* box)
{
    page.AddShot(name, box, [box] { box->showPopup(); });
}

YvSingleSelectComboBox* MakeExtensible(Page& page, const QString& noun, const QStringList& texts)
{
    auto* box = Make<YvSingleSelectComboBox>(page);
    box->SetBackgroundText(noun);
    for (const QString& text : texts)
        box->appendItem(text);

    // The lambda is mutable because it keeps its own running number, which starts at the count of
    // the given texts. Three schedules make the first addition "Schedule 4" and the next "Schedule
    // 5"; the twelve cameras lead to "View 13".
    auto add = [&page, box, noun, count = texts.size()]() mutable {
        const QString text = QString("%1 %2").arg(noun).arg(++count);
        box->appendItem(text);
        page.Report("Added: " + text);
    };
    QObject::connect(box, &YvSingleSelectComboBox::sgnAddItemClicked, &page, add);
    return box;
}

YvSingleSelectSearchComboBox* MakeCameraPicker(Page& page, int chosen = -1)
{
    // Row 0 becomes CAM-101 and row 5 CAM-106. The rows and the preset choice both take their ids
    // from here, so they agree.
    const auto idOf = [](int index) { return QString("CAM-%1").arg(101 + index); };
    auto* box = Make<YvSingleSelectSearchComboBox>(page);
    box->SetBackgroundText("Camera");
    for (int index = 0; index < kCameras.size(); ++index)
        box->appendItem(kCameras[index], idOf(index));
    // The default of -1 means that nothing is chosen and the background text stays. Other values
    // must be valid rows of kCameras.
    if (chosen >= 0)
        box->setComoboxText(kCameras[chosen], idOf(chosen));

    QObject::connect(box, &YvSingleSelectSearchComboBox::sgnItemClicked, &page,
                     [&page](const QString& name, const QString& id) { page.Report(id + ": " + name); });
    return box;
}

void AddSingleChoice(Page& page)
{
    Section* section = page.AddSection("One choice", "From a list that the operator extends, or searches.");
    auto* schedules = MakeExtensible(page, "Schedule", {"Around the clock", "Office hours", "Nights and weekends"});
    auto* views = MakeExtensible(page, "View", kCameras);
    auto* noSchedule = MakeExtensible(page, "Schedule", {});
    noSchedule->setEnabled(false);
    auto* cameras = MakeCameraPicker(page, 0);

    section->AddRow("With \"Add\"", {schedules, views, noSchedule});
    section->AddRow("With a search", {cameras, MakeCameraPicker(page, 5), MakeCameraPicker(page)});
    AddOpenShot(page, "add", schedules);
    AddOpenShot(page, "add-long", views);
    AddOpenShot(page, "search-select", cameras);
}

// Rows get their position in the texts as id, so the numbers in checked are positions too: {0, 2}
// of the events are "Motion" and "Intrusion".
YvMultiSelectComboBox* MakeMultiSelect(Page& page, YvMultiSelectListWidget::ComboBoxType_e type,
                                       const QStringList& texts, const QVector<QVariant>& checked)
{
    auto* box = Make<YvMultiSelectComboBox>(page, kWideWidth);
    box->SetPopWidgetType(type);
    box->SetBackgroundText(texts == kEvents ? "Any event" : "Any camera");
    for (int id = 0; id < texts.size(); ++id)
        box->appendItem(texts[id], id);
    box->SetItemsCheckState(checked);

    // Stays silent when the text changes but the ids do not. It starts from the preset choice;
    // exchange stores the new ids and returns the previous ones for the comparison. After {0, 2},
    // the same two ids report nothing, while {0, 2, 3} reports three rows. The state lives in the
    // lambda, which is why it is mutable.
    auto report = [&page, box, reported = checked]() mutable {
        QVector<QVariant> ids;
        box->GetCheckItem(ids);
        if (std::exchange(reported, ids) != ids)
            page.Report(QString("Checked rows: %1").arg(ids.size()));
    };
    QObject::connect(box, &YvMultiSelectComboBox::SgnTextChange, &page, report);
    return box;
}

void AddMultipleChoice(Page& page)
{
    using Panel = YvMultiSelectListWidget;
    Section* section = page.AddSection(
        "Several choices", "Chips that do not fit are counted. In the first row the arrow also clears the choice.");
    auto* plain = MakeMultiSelect(page, Panel::ListOnly, kEvents, {0, 2});
    auto* all = MakeMultiSelect(page, Panel::WithSelectAll, kEvents, {});
    // These two rows have a long name with a comma and brackets, and a name with an ampersand.
    auto* search = MakeMultiSelect(page, Panel::WithSearch, kCameras, {5, 11});
    auto* both = MakeMultiSelect(page, Panel::WithSearchAndSelectAll, kCameras, {0, 1, 3, 4, 6, 9});
    search->SetShowClearBtn(false);
    both->SetShowClearBtn(false);

    section->AddRow("Rows, and \"All\"", {plain, all});
    section->AddRow("Search, and both", {search, both});
    AddOpenShot(page, "multi", plain);
    AddOpenShot(page, "multi-all", all);
    AddOpenShot(page, "multi-both", both);
}

YvSearchEdit* MakeSearchEdit(Page& page, int width = kNarrowWidth)
{
    auto* edit = Make<YvSearchEdit>(page, width);
    // Finds the text anywhere in a name, in upper or lower case: "car park" gives 2, and an empty
    // text matches all 12 cameras.
    QObject::connect(edit, &YvSearchEdit::SignalSearchBtnClicked, &page, [&page](const QString& text) {
        page.Report(QString("Cameras found: %1").arg(kCameras.filter(text, Qt::CaseInsensitive).size()));
    });
    return edit;
}

/// Answers the searches of \a box with a list of cameras.
void OfferCameras(Page& page, YvSearchComboBox* box)
{
    auto* list = new YvListView;
    // The list is the parent of the results, so the model lasts as long as the view that shows it.
    auto* results = new QStringListModel(kCameras, list);
    list->setModel(results);
    list->setEditTriggers(QListView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->SetPopWidget(list);

    QObject::connect(box, &YvSearchComboBox::SignalSearchBtnClicked, results, [results](const QString& text) {
        // Filters the full set each time, not the results of the last search, so that a shorter
        // text brings names back. Spaces around the text are ignored.
        results->setStringList(kCameras.filter(text.trimmed(), Qt::CaseInsensitive));
    });
    QObject::connect(list, &QListView::clicked, box, [&page, box](const QModelIndex& index) {
        const QString name = index.data().toString();
        // Filling in the chosen name changes the text of the box. With its signals blocked that
        // cannot start a new search, which would cut the list down to this one name. The block
        // lasts to the end of the handler, but the report still works because it goes to the page.
        const QSignalBlocker noSearch(box);
        box->SetChosenData(name, 0);
        box->SetFilterText(name);
        box->hidePopup();
        page.Report("Chosen: " + name);
    });
}

void AddSearches(Page& page)
{
    Section* section = page.AddSection("Searching", "The field asks for a search, and the host answers it.");
    auto* immediate = MakeSearchEdit(page);
    // The text goes in before instant searching is switched on, so that presetting it is not
    // treated as typing.
    immediate->SetFilterText("Car park");
    immediate->SetImmediatelySearch(true);
    auto* disabled = MakeSearchEdit(page);
    disabled->setEnabled(false);
    section->AddRow("Plain, instant, off", {MakeSearchEdit(page), immediate, disabled});

    auto* scoped = MakeSearchEdit(page, kWideWidth);
    scoped->GetFilterComBox()->addItems({"Name", "Address", "Serial"});
    scoped->SetDisplayFilterComBox(true);
    auto* readOnly = MakeSearchEdit(page, kWideWidth);
    readOnly->SetBackgroundText("Searching is locked during the export");
    readOnly->SetReadOnly(true);
    section->AddRow("Scoped, read-only", {scoped, readOnly});

    auto* onReturn = Make<YvSearchComboBox>(page, kWideWidth);
    onReturn->SetBackgroundText("Type, then press Return");
    onReturn->SetKeyPressShowPopWnd(false);
    auto* whileTyping = Make<YvInstanceSearchComboBox>(page, kWideWidth);
    whileTyping->SetBackgroundText("Choose or type a camera");
    whileTyping->SetImmediatelySearch(true);
    whileTyping->Init();
    // Both boxes get their answers from the same handler, though one searches on Return and the
    // other while the text changes. Each call makes a list and a model of its own.
    OfferCameras(page, onReturn);
    OfferCameras(page, whileTyping);
    section->AddRow("With results", {onReturn, whileTyping});

    AddOpenShot(page, "results", onReturn);
    // Sets a text instead of opening the pop-up, so the shot shows the result of an instant
    // search. "er" leaves five cameras, among them "Server room", "Roof terrace" and the two on
    // the perimeter.
    page.AddShot("typed", whileTyping, [whileTyping] { whileTyping->SetFilterText("er"); });
}

void Build(Page& page)
{
    AddSingleChoice(page);
    AddMultipleChoice(page);
    AddSearches(page);
}

const PageRegistration registration("views/pickers", "Pickers and searches",
                                    "Boxes that add to their list, search it or pick several rows, and search fields.",
                                    Build);

} // namespace
