/*
 * Registers a gallery page of lists. MakeCameraList builds a YvListView over a filter proxy over a
 * model of cameras, so the search field narrows what is shown while the row buttons still remove
 * from the model itself. AddListViews sets three such lists side by side, one of them empty, and
 * AddListWidgets does the same with a multiple selection, a list sorted by dragging and a plain Qt
 * view.
 */
#include "Page.h"

#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/views/delegates/YvListViewDelegate.h>
#include <YvGui/views/lists/YvDragListWidget.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/model/YvSortFilterProxyModel.h>
#include <YvGui/views/model/YvStandardItemModel.h>

#include <QHBoxLayout>
#include <QStringListModel>

using namespace Gallery;
using namespace YVGUI;

namespace {

using Roles = struTreeViewData;

const QStringList kCameras{"Main entrance", "Lobby",        "Loading dock", "Car park north", "Car park south",
                           "Server room",   "Stairwell B2", "Roof terrace", "Perimeter east", "Perimeter west"};

// The value goes through QVariant::fromValue so that an item role can hold it. Only the normal
// state gets an image here.
QVariant ButtonImage(const char* icon)
{
    return QVariant::fromValue(
        ItemPixmapValue{{ItemPixmapValue::Normal, Icon(icon)}, {ItemPixmapValue::IconSizeKey, QSize(16, 16)}});
}

void AppendCameras(QStandardItemModel* model, const QStringList& names)
{
    for (const QString& name : names) {
        // One camera is offline: its name gains a suffix, its item is disabled and its first
        // button is marked as not enabled. The remove button has no such mark.
        const bool online = name != "Loading dock";
        auto* item = new CStandardItem(online ? name : name + " (offline)");
        item->SetEnabled(online);
        item->SetItemData({{Roles::PixmapRole1, ButtonImage("play")},
                           {Roles::PixmapToolTipRole1, "Live view"},
                           {Roles::PixmapEnabledRole1, online},
                           {Roles::PixmapRole2, ButtonImage("trash")},
                           {Roles::PixmapToolTipRole2, "Remove"}});
        model->appendRow(item);
    }
}

/// A list of \a names whose buttons work, and whose empty page brings the cameras back.
YvListView* MakeCameraList(Page& page, YvListViewDelegate::DelegateBtnType_e buttons, const QStringList& names)
{
    auto* list = new YvListView(&page);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setItemDelegate(new YvListViewDelegate(list, buttons));

    // Model, proxy and delegate are given the list as parent and go with it. The view sees only
    // the proxy, so the rows in its signals are rows of the proxy.
    auto* cameras = new YvStandardItemModel(list);
    AppendCameras(cameras, names);
    auto* filter = new YvSortFilterProxyModel(list);
    filter->setSourceModel(cameras);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    list->SetModel(filter);

    auto* empty = new YvEmptyPage(list, EmptyVideo, LargeMode);
    empty->SetLabShowText("No cameras");
    empty->SetBtnShowText("Add cameras");
    empty->SetBtnSize({120, 32});
    empty->SetSpaceTextToBtn(8);
    list->SetEmptyPage(empty);

    // Clears first, so that pressing the button cannot add the cameras twice. It brings back the
    // full set, whichever names the list began with.
    QObject::connect(list, &YvListView::SignalBtnClicked, cameras, [cameras] {
        cameras->clear();
        AppendCameras(cameras, kCameras);
    });
    QObject::connect(list, &YvListView::SignalPixmapClicked, &page,
                     [&page, filter](const QModelIndex& row, Roles::YvItemDataRole button) {
                         // The row is one of the proxy, which finds the matching row of the model
                         // and removes it there. With "car" as the filter, "Car park south" is row
                         // 1 in the view but row 4 in the full list.
                         if (button == Roles::PixmapRole2)
                             filter->removeRow(row.row());
                         else if (row.data(Roles::PixmapEnabledRole1).toBool())
                             page.Report("Live view: " + row.data().toString());
                     });
    return list;
}

// The same stretch for each list divides the width evenly, and the same height lines up their
// lower edges.
void AddSideBySide(Section* section, int height, const QList<QWidget*>& lists)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (QWidget* list : lists) {
        list->setFixedHeight(height);
        row->addWidget(list, 1);
    }
    section->AddLayout(row);
}

void AddListViews(Page& page)
{
    Section* section = page.AddSection("List view", "Buttons on every row, buttons on the row in hand, and no rows.");
    auto* permanent = MakeCameraList(page, YvListViewDelegate::PermanentButtons, kCameras);
    auto* onHover = MakeCameraList(page, YvListViewDelegate::HoverButtons, kCameras);
    // Makes "Lobby" the current row, so this list has a row in hand from the start.
    onHover->setCurrentIndex(onHover->model()->index(1, 0));

    auto* search = new YvLineEdit(&page);
    search->setPlaceholderText("Camera name");
    search->setFixedWidth(240);
    // One field filters both lists. The cast is not checked at run time and holds because
    // MakeCameraList gives its lists this type of proxy; a list with another model must not join
    // the loop.
    for (const YvListView* list : {permanent, onHover}) {
        QObject::connect(search, &QLineEdit::textChanged, static_cast<YvSortFilterProxyModel*>(list->model()),
                         &QSortFilterProxyModel::setFilterFixedString);
    }
    section->AddRow("Filter", {search});
    AddSideBySide(section, 294, {permanent, onHover, MakeCameraList(page, YvListViewDelegate::PermanentButtons, {})});
}

void AddListWidgets(Page& page)
{
    Section* section =
        page.AddSection("List widgets", "Select several rooms, drag a tour into order, and Qt's own list.");

    auto* rooms = new YvListWidget(&page);
    rooms->addItems(kCameras);
    rooms->setSelectionMode(QAbstractItemView::MultiSelection);
    rooms->SetSupportMultiSelect();
    // The selection mode has to be set by now: in single selection, Qt's default, choosing row 3
    // would drop row 0.
    rooms->item(0)->setSelected(true);
    rooms->item(3)->setSelected(true);

    auto* tour = new YvDragListWidget(&page);
    tour->SetDragSortEnable();
    for (const char* preset : {"Gate", "Barrier", "Footpath", "Bicycle racks", "Fire exit"})
        tour->addItem(new QListWidgetItem(QIcon(Icon("grip")), preset));

    auto* plain = new QListView(&page);
    // The view does not take ownership of a model that is set on it, so the model gets the view as
    // its parent.
    plain->setModel(new QStringListModel({"Administrator", "Operator", "Guard", "Auditor"}, plain));
    AddSideBySide(section, 202, {rooms, tour, plain});
}

void Build(Page& page)
{
    AddListViews(page);
    AddListWidgets(page);
}

const PageRegistration registration("views/lists", "Lists", "Lists with row buttons, an empty state and drag sorting.",
                                    Build);

} // namespace
