/*
 * Builds the gallery page that shows one small hierarchy of places in three tree views side by
 * side. Append turns the nested kSites data into model items, ShowSites gives a tree its own model
 * of them, and Build makes the trees, sets their starting state and connects the option controls,
 * which act on the first tree alone. Items are addressed by position, so the order of the data
 * matters to the rest of the code.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTreeView.h>

#include <QHBoxLayout>
#include <QHeaderView>

using namespace Gallery;
using namespace YVGUI;

namespace {

struct Place
{
    const char* name;
    std::vector<Place> below = {};
};

// ShowSites and Build reach into this by index: 0 is Head office, 1 Warehouse, 2 Car park.
// Reordering moves the preset checks, the selection and the collapsed branch.
const Place kSites{"All sites",
                   {{"Head office", {{"Main entrance"}, {"Lobby"}, {"Server room"}}},
                    {"Warehouse", {{"Loading dock"}, {"Aisle 4"}, {"Cold store"}}},
                    {"Car park", {{"Barrier"}, {"Level 1"}}}}};

void Append(QStandardItem* parent, const Place& place, bool checkable)
{
    auto* item = new CStandardItem(QIcon(Icon(place.below.empty() ? "dome" : "folder")), place.name);
    item->setCheckable(checkable);
    // Matched by name, so renaming this place in kSites would leave it enabled like the rest.
    item->SetEnabled(item->text() != "Cold store");
    parent->appendRow(item);
    for (const Place& child : place.below)
        Append(item, child, checkable);
}

QStandardItemModel* ShowSites(QTreeView* tree, const QString& title, bool checkable)
{
    // The tree is passed as parent because setModel does not take ownership of a model.
    auto* model = new YvStandardItemModel(tree);
    model->setHorizontalHeaderLabels({title});
    Append(model->invisibleRootItem(), kSites, checkable);
    tree->setModel(model);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setFixedHeight(420);
    // Needs the model in place. Car park, child 2 of the single top item, is then folded again, so
    // the tree opens partly expanded.
    tree->expandAll();
    tree->collapse(model->item(0)->child(2)->index());
    return model;
}

QWidget* MakeExpandButton(YvTreeView* tree)
{
    auto* button = new YvSubPushButton(tree->parentWidget());
    button->setText("Expand or collapse all");
    QObject::connect(button, &QPushButton::clicked, tree, [tree] {
        const QModelIndex top = tree->model()->index(0, 0);
        YvTreeView::ExpandState state = YvTreeView::AllCollapsed;
        // A partly expanded tree, or a failed query, takes the other branch and is expanded.
        if (tree->GetExpandState(state, top) && state == YvTreeView::AllExpanded)
            tree->CollapseAll(top);
        else
            tree->ExpandAll(top);
    });
    return button;
}

QWidget* MakeOption(YvTreeView* tree, const QString& text, void (YvTreeView::*set)(bool))
{
    auto* box = new YvCheckBox(tree->parentWidget());
    box->setText(text);
    // Set before connecting, so building the box does not call the setter; later toggles do.
    box->setChecked(true);
    QObject::connect(box, &QCheckBox::toggled, tree, set);
    return box;
}

void Build(Page& page)
{
    Section* section = page.AddSection("Tree view", "Check boxes that keep a site and its cameras in step, a tree "
                                                    "without them, and Qt's own.");
    auto* checked = new YvTreeView(section);
    QStandardItem* sites = ShowSites(checked, "Cameras to export", true)->item(0);
    sites->child(0)->setCheckState(Qt::Checked);
    sites->child(1)->child(0)->setCheckState(Qt::Checked);
    checked->setCurrentIndex(sites->child(1)->child(0)->index());

    auto* browser = new YvTreeView(section);
    browser->setHeaderHidden(true);
    browser->setCurrentIndex(ShowSites(browser, {}, false)->item(0)->child(0)->child(1)->index());
    QObject::connect(browser, qOverload<QModelIndex>(&YvTreeView::SignalClicked), &page,
                     [&page](const QModelIndex& item) {
                         if (item.isValid())
                             page.Report("Clicked: " + item.data().toString());
                     });

    auto* plain = new QTreeView(section);
    ShowSites(plain, "Sites", false);

    section->AddRow("Options",
                    {MakeExpandButton(checked),
                     MakeOption(checked, "Link check boxes", &YvTreeView::SetAutoChangeCheckbox),
                     MakeOption(checked, "Mark the selected row", &YvTreeView::EnableHighlightSelectedItem)});
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // The list type is spelled out because the pointers differ in type. Equal stretch shares the
    // width evenly.
    for (QTreeView* tree : std::initializer_list<QTreeView*>{checked, browser, plain})
        row->addWidget(tree, 1);
    section->AddLayout(row);
}

const PageRegistration registration("views/trees", "Trees", "Sites and cameras, with check boxes in three states.",
                                    Build);

} // namespace
