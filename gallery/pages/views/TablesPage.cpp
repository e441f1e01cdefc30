/*
 * Registers a gallery page of tables. MakeModel and MakeCell build models whose items carry their
 * settings as roles, such as widths, buttons and editors. The device table shows its model through
 * ValueFilter, which takes its conditions from the header; the export table shows its model
 * directly and edits it in place. The third table is Qt's own, filtered by hiding rows according
 * to a pop-up that PopupPlace keeps on the screen.
 */
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/views/header/CHeadFilterPopView.h>
#include <YvGui/views/header/YvHeaderView.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTableViewItemDelegate.h>
#include <YvGui/views/tables/YvTableViewSvg.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableWidget>

using namespace Gallery;
using namespace YVGUI;

namespace {

using Roles = struTreeViewData;

// One header section as plain data. The roles have a default, so a column without special
// behaviour is written as a title and a width.
struct Column
{
    const char* title;
    int width;
    YvVariantMap roles = {};
};

YvStandardItemModel* MakeModel(QObject* parent, const QVector<Column>& columns)
{
    auto* model = new YvStandardItemModel(parent);
    for (const Column& column : columns) {
        auto* title = new CStandardItem(column.title);
        // The width travels with the header item as a role, next to the column's other roles, so
        // that a header can read it from the model.
        title->setData(column.width, Roles::HeaderWidthRole);
        title->SetItemData(column.roles);
        // Setting a header item at the present column count adds a column, so the model grows by
        // one in each round and keeps the order of the list.
        model->setHorizontalHeaderItem(model->columnCount(), title);
    }
    return model;
}

CStandardItem* MakeCell(const QString& text, const YvVariantMap& roles = {})
{
    auto* cell = new CStandardItem(text);
    cell->SetItemData(roles);
    return cell;
}

/// The global position \a x pixels into the section of \a column, half-way down.
QPoint InSection(const QHeaderView* header, int column, int x)
{
    // The section position already allows for sideways scrolling. It is relative to the viewport,
    // so the viewport does the mapping.
    return header->viewport()->mapToGlobal({header->sectionViewportPosition(column) + x, header->height() / 2});
}

// The cell has to be an index of the view's own model: for a view on a proxy, an index of the
// source model would have no rectangle.
QPoint GlobalCentre(const QAbstractItemView* view, const QModelIndex& cell)
{
    return view->viewport()->mapToGlobal(view->visualRect(cell).center());
}

/// Lets through the rows whose cells have one of the values allowed for their column.
class ValueFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void Allow(int column, const QVector<FilterItem>& values)
    {
        // Replaces the earlier choice for this column. It also creates the entry, so from here on
        // the column restricts the rows, and an empty choice lets none through.
        m_allowed[column].clear();
        // One item can stand for several texts: the id of "All" holds every status, so it needs no
        // special case here.
        for (const FilterItem& value : values)
            m_allowed[column] += value.id.toStringList();
        // Makes the proxy test its rows again; without it the new values would have no effect on
        // rows already tested.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // A row must pass in each column that has an entry, and any one of the values there is
        // enough. If "Dome" and "Bullet" are allowed as type and "Idle" as status, an idle dome
        // stays and a recording one goes. With no entries yet, all rows pass. The row is one of
        // the source model, so the text is read there.
        return std::all_of(m_allowed.keyBegin(), m_allowed.keyEnd(), [&](int column) {
            return m_allowed[column].contains(sourceModel()->index(row, column, parent).data().toString());
        });
    }

private:
    // Allowed cell texts by column. A column without a key is not filtered, which differs from a
    // key with an empty list.
    QMap<int, QStringList> m_allowed;
};

// These values are used as column indexes, so their order has to match the columns in AddDevices
// and the cells in AppendDevices.
enum DeviceColumn { CheckColumn, NameColumn, AddressColumn, KindColumn, StatusColumn, RetentionColumn, ActionsColumn };

const QStringList kKinds{"Dome", "Bullet", "Door station"};
const QStringList kStatuses{"Recording", "Idle", "Offline"};
/// Between the status button and its pop-up.
constexpr int kPopupGap = 4;

// Passes on what Icon returns as it is, with a fixed size of 16 by 16. PixmapButton below turns it
// into a QPixmap instead.
QVariant SvgButton(const char* icon)
{
    return QVariant::fromValue(
        ItemPixmapValue{{ItemPixmapValue::Normal, Icon(icon)}, {ItemPixmapValue::IconSizeKey, QSize(16, 16)}});
}

void AppendDevices(QStandardItemModel* model)
{
    const QStringList places{"Car park", "Entrance", "Loading dock", "Lobby", "Perimeter", "Server room", "Stairwell"};
    // Runs parallel to kKinds: the same index picks the name and the icon, so both need the same
    // length and order.
    const char* const kindIcons[] = {"dome", "camera", "door"};
    // Three devices for each of the seven places, 21 rows in all. The division picks the place and
    // the remainder the number within it: i = 4 is "Entrance 2".
    for (int i = 0; i < 3 * places.size(); ++i) {
        // Puts rows 3, 8, 13 and 18 offline. That overrides the status computed below and turns
        // off the live view button, but not the other two.
        const bool online = i % 5 != 3;
        const int kind = i % kKinds.size();
        auto* check = MakeCell({}, {{Qt::CheckStateRole, i == 1 || i == 2 ? Qt::Checked : Qt::Unchecked}});
        check->setCheckable(true);
        // The values are computed from the row, so each start gives the same table. The last part
        // of the address is 101 + (i * 37) % 97: row 3 gets 115. It stays between 101 and 197
        // without repeating in these rows, and with three digits throughout, sorting as text is
        // also sorting by number. An online device is idle when i % 4 is 3, as in row 7. Retention
        // goes up every second row: 30, 30, 60, 60, 90, 90, then 30 again.
        model->appendRow({check, MakeCell(QString("%1 %2").arg(places[i / 3]).arg(i % 3 + 1)),
                          MakeCell(QString("10.20.4.%1").arg(101 + i * 37 % 97)),
                          MakeCell(kKinds[kind], {{Qt::DecorationRole, QIcon(Icon(kindIcons[kind]))}}),
                          MakeCell(online ? kStatuses[i % 4 / 3] : kStatuses.last()),
                          MakeCell(QString("%1 days").arg(30 * (1 + i / 2 % 3))),
                          MakeCell({}, {{Roles::PixmapRole1, SvgButton("play")},
                                        {Roles::PixmapToolTipRole1, "Live view"},
                                        {Roles::PixmapEnabledRole1, online},
                                        {Roles::PixmapRole2, SvgButton("settings")},
                                        {Roles::PixmapToolTipRole2, "Configure"},
                                        {Roles::PixmapRole3, SvgButton("trash")},
                                        {Roles::PixmapToolTipRole3, "Remove"}})});
    }
}

// With check boxes the user combines values, so there is one item for each. Without them only one
// item can be picked, and an "All" item with the whole list as its id comes first. The ids are
// string lists in both cases because ValueFilter::Allow reads them that way.
FilterCondition MakeFilter(int column, const QStringList& values, bool checkable)
{
    FilterCondition filter{column, checkable, false, {}};
    if (!checkable)
        filter.items.append({values, "All", {}});
    for (const QString& value : values)
        filter.items.append({QStringList(value), value, {}});
    return filter;
}

// Connects the header with the filter and the table, and adds the shots. The table must already
// have its model, since the column titles are read through it. The shot for the column chooser
// calls a slot by its name, so a renamed slot would be noticed only at run time.
void SetUpDeviceHeader(Page& page, YvTableView* table, ValueFilter* rows)
{
    auto* header = qobject_cast<YvHeaderView*>(table->header());
    header->SetFilterCondition({MakeFilter(KindColumn, kKinds, true), MakeFilter(StatusColumn, kStatuses, false)});
    // The signal names only the column; the values chosen there are fetched from the header and
    // replace the filter's earlier ones.
    QObject::connect(header, &YvHeaderView::sgnConditionalFilter, rows, [header, rows](int column) {
        QVector<FilterItem> chosen;
        header->GetFilterConditional(column, chosen);
        rows->Allow(column, chosen);
    });

    // The list starts at the name, so the check column is not offered for hiding.
    QVector<FilterItem> columns;
    for (int column = NameColumn; column <= ActionsColumn; ++column)
        columns.append({column, rows->headerData(column, Qt::Horizontal).toString(), {}, column == NameColumn});
    header->SetColumnsShowControl(columns);
    QObject::connect(header, &YvHeaderView::sgnColumnCountChange, table, &YvTableView::AdjustTableView);

    // The lambdas copy the column with "column = column" because C++17 does not let them capture a
    // structured binding directly. Emitting sectionClicked has the effect of a click on that
    // section, without a real mouse event.
    for (const auto& [shot, column] : {std::pair("filter", KindColumn), std::pair("single-filter", StatusColumn)}) {
        page.AddShot(
            shot, table,
            [header, column = column] { return InSection(header, column, header->sectionSize(column) / 2); },
            [header, column = column] { emit header->sectionClicked(column); });
    }
    // The button that chooses the columns is at the end of the last one.
    page.AddShot(
        "columns", table,
        [header] {
            // Half the header's height in from the right edge of the section. For example, with a
            // section of 150 pixels and a height of 40 the point is at 130.
            return InSection(header, ActionsColumn, header->sectionSize(ActionsColumn) - header->height() / 2);
        },
        [header] { QMetaObject::invokeMethod(header, "OnColumnShowButtonClicked"); });
}

/// Only the columns with sort arrows change the order of \a table. A click on another section, such
/// as the one that opens a filter, would sort by it without an arrow to show it.
void KeepSortingToSortableColumns(QTreeView* table)
{
    // Reads the present sort column as the one to return to, so the table has to be sorted by a
    // sortable column before this is called.
    QHeaderView* header = table->header();
    // Shared, because the handler outlives this function and has to remember the last valid
    // sorting from one call to the next.
    auto sorted =
        std::make_shared<std::pair<int, Qt::SortOrder>>(header->sortIndicatorSection(), header->sortIndicatorOrder());
    // A refused column puts the old indicator back, which emits this signal again. That second
    // call finds a sortable column and only stores it, so it ends there. The view listens to the
    // same signal and sorts by the old column again.
    QObject::connect(header, &QHeaderView::sortIndicatorChanged, table,
                     [table, header, sorted](int column, Qt::SortOrder order) {
                         if (table->model()->headerData(column, Qt::Horizontal, Roles::HeaderSortableRole).toBool())
                             *sorted = {column, order};
                         else
                             header->setSortIndicator(sorted->first, sorted->second);
                     });
}

void AddDevices(Page& page)
{
    Section* section =
        page.AddSection("Table", "Sort, filter, check, choose the columns, and remove rows until none is left.");
    auto* table = new YvTableViewSvg(section);
    const YvVariantMap sortable{{Roles::HeaderSortableRole, true}};
    // In the order of DeviceColumn. Only the name and the address are sortable, so clicks on other
    // sections leave the order alone.
    auto* devices =
        MakeModel(table, {{"",
                           44,
                           {{Qt::CheckStateRole, Qt::Unchecked},
                            {Roles::HeaderCheckColumnRole, true},
                            {Roles::HeaderFixedWidthRole, true}}},
                          {"Name", 160, sortable},
                          {"Address", 130, sortable},
                          {"Type", 140},
                          {"Status", 110},
                          {"Retention", 130, {{Roles::HeaderInfoTipRole, "Older recordings are overwritten."}}},
                          {"Actions", 150, {{Roles::HeaderFixedWidthRole, true}, {Roles::HeaderMinWidthRole, 130}}}});
    // The table works on the filter, not on the devices, so the rows and indexes it hands out
    // belong to the filter. Devices appended to the source afterwards still reach the table.
    auto* rows = new ValueFilter(table);
    rows->setSourceModel(devices);
    table->setModel(rows);
    AppendDevices(devices);

    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSortingEnabled(true);
    // Has to come before KeepSortingToSortableColumns, which takes this sorting as its starting
    // point.
    table->sortByColumn(NameColumn, Qt::AscendingOrder);
    KeepSortingToSortableColumns(table);
    // Row 1 of the sorted filter, which is "Car park 2".
    table->setCurrentIndex(rows->index(1, NameColumn));
    table->setFixedHeight(282);
    SetUpDeviceHeader(page, table, rows);

    auto* empty = new YvEmptyPage(table, EmptyData, SmallMode);
    empty->SetDisplayBorder(false);
    empty->SetLabShowText("No devices");
    table->SetEmptyPage(empty);

    // The cell belongs to the filter, so its row is right for removing through the filter,
    // whatever the sorting; the filter removes the matching device from the source. Configuring
    // works for each device, while the live view is reported only for one that is online.
    QObject::connect(table, &YvTableView::SignalPixmapClicked, &page,
                     [&page, rows](const QModelIndex& cell, Roles::YvItemDataRole slot) {
                         const QString name = cell.siblingAtColumn(NameColumn).data().toString();
                         if (slot == Roles::PixmapRole3)
                             rows->removeRow(cell.row());
                         else if (slot == Roles::PixmapRole2)
                             page.Report("Configure: " + name);
                         else if (cell.data(Roles::PixmapEnabledRole1).toBool())
                             page.Report("Live view: " + name);
                     });
    section->AddWidget(table);
}

// In the order of the titles in AddExports and of the cells in AppendExport.
enum ExportColumn { FileColumn, QualityColumn, StartColumn, ButtonsColumn };

// One picture serves the normal, hover and pressed states, shown at its own size.
QVariant PixmapButton(const char* icon)
{
    const QPixmap pixmap(Icon(icon));
    return QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, pixmap},
                                               {ItemPixmapValue::Hover, pixmap},
                                               {ItemPixmapValue::Pressed, pixmap},
                                               {ItemPixmapValue::IconSizeKey, pixmap.size()}});
}

void AppendExport(QStandardItemModel* model)
{
    // Counted before the row is added, so it is the index of the new row. The name, quality and
    // start time follow from it.
    const int row = model->rowCount();
    const QString format = "yyyy-MM-dd hh:mm:ss";
    // Starts at 08:00 and moves on by an hour and a half with each row, so the third clip starts
    // at 11:00.
    const QDateTime start = QDate(2025, 3, 14).startOfDay().addSecs(8 * 3600 + row * 5400);
    // The choices for the cell's combo box, each a map of roles. The cell's own text is taken from
    // the same list, so it is always one of the choices; the fourth row begins again with "Main
    // stream".
    QList<YvVariantMap> qualities;
    for (const char* quality : {"Main stream", "Sub stream", "Key frames only"})
        qualities.append({{Qt::DisplayRole, quality}});

    auto* buttons = MakeCell({}, {{Roles::PixmapRole1, PixmapButton("download")},
                                  {Roles::PixmapToolTipRole1, "Export"},
                                  {Roles::PixmapRole2, PixmapButton("trash")},
                                  {Roles::PixmapToolTipRole2, "Remove"}});
    // Items can be edited by default. This keeps a press on the buttons from opening an editor
    // over them.
    buttons->setEditable(false);
    model->appendRow(
        {MakeCell(QString("Incident clip %1").arg(row + 1)),
         MakeCell(qualities[row % qualities.size()][Qt::DisplayRole].toString(),
                  {{Roles::ComboEditorRole, true}, {Roles::ComboItemListRole, QVariant::fromValue(qualities)}}),
         MakeCell(start.toString(format), {{Roles::DateTimeValueRole, start}, {Roles::DateTimeFormatRole, format}}),
         buttons});
}

void AddExports(Page& page)
{
    Section* section = page.AddSection("Cell editors", "One press edits a cell. The icon in the header adds a row.");
    auto* table = new YvTableView(YvTableView::ItemDelegateNormal, section);
    // Here the table shows its model without a proxy, so the rows in its signals can be used on
    // the model directly.
    auto* exports = MakeModel(table, {{"File name", 200}, {"Quality", 160}, {"Start", 200}, {"Actions  ", 120}});
    table->setModel(exports);
    for (int row = 0; row < 3; ++row)
        AppendExport(exports);
    table->SetDisplayBorder(true);
    table->AddCustomIcon(ButtonsColumn, Icon("plus"));
    table->setFixedHeight(162);

    // The icon in the header uses the function that filled the table, so an added row continues
    // its names and times.
    QObject::connect(table, &YvTableView::SignalHeadPixmapClicked, exports, [exports] { AppendExport(exports); });
    QObject::connect(table, &YvTableView::SignalPixmapClicked, &page,
                     [&page, exports](const QModelIndex& cell, Roles::YvItemDataRole slot) {
                         if (slot == Roles::PixmapRole2)
                             exports->removeRow(cell.row());
                         else
                             page.Report("Export: " + cell.siblingAtColumn(FileColumn).data().toString());
                     });
    // Relies on the table having a delegate of this type. For another type the cast would give
    // null and the connection would fail, so changed cells would no longer be reported.
    QObject::connect(qobject_cast<YvTableViewItemDelegate*>(table->itemDelegate()),
                     &YvTableViewItemDelegate::SignalEditorDataChanged, &page,
                     [&page](const QModelIndex& cell) { page.Report("Stored: " + cell.data().toString()); });
    section->AddWidget(table);

    page.AddShot(
        "editors", table, [table, exports] { return GlobalCentre(table, exports->index(1, FileColumn)); },
        [table, exports] {
            // Persistent editors stay open without the focus, so three can be seen at once in the
            // second row.
            for (const int column : {FileColumn, QualityColumn, StartColumn})
                table->openPersistentEditor(exports->index(1, column));
        });
}

/// Below \a button, or above it where the screen has no room below and more above, and always on
/// the screen that holds the button's corner, which need not be its window's.
QPoint PopupPlace(const QWidget* button, const QSize& size)
{
    const QScreen* corner = QGuiApplication::screenAt(button->mapToGlobal(button->rect().bottomLeft()));
    // screenAt gives null when the corner lies on no screen, for instance when the window is
    // partly moved off it; the button's own screen then serves instead.
    const QRect screen = (corner ? corner : button->screen())->availableGeometry();
    const QRect field(button->mapToGlobal(QPoint()), button->size());
    // QRect::bottom is the last row of pixels inside, so 1 is added to get below it. A button at y
    // = 100 with a height of 32 ends at 131, and the pop-up starts at 136.
    QPoint place(field.left(), field.bottom() + 1 + kPopupGap);
    const bool fitsBelow = place.y() + size.height() <= screen.bottom() + 1;
    // Moves above only if there is more room there. On a screen from 0 to 1079, a button from 1000
    // to 1031 has 48 pixels below and 1000 above, so a pop-up 200 high goes to 1000 - 4 - 200 =
    // 796.
    if (!fitsBelow && field.top() - screen.top() > screen.bottom() - field.bottom())
        place.setY(field.top() - kPopupGap - size.height());
    // Pushes the pop-up back inside when it would stick out at the sides, or when neither above
    // nor below had enough room.
    place.setX(qBound(screen.left(), place.x(), screen.right() + 1 - size.width()));
    place.setY(qBound(screen.top(), place.y(), screen.bottom() + 1 - size.height()));
    return place;
}

void AddEvents(Page& page)
{
    Section* section = page.AddSection("Qt's own table", "With the status pop-up as its filter.");
    // "All" has to stay first: the pop-up gets the list without it, and the filter below takes
    // type 0 to mean no restriction.
    const QStringList types{"All", "New", "In progress", "Escalated", "Resolved", "False alarm"};
    const QStringList events{"Motion at Car park 2", "Door forced at Server room 1", "Video lost at Lobby 3",
                             "Line crossed at Perimeter 1", "Tampering at Entrance 2"};

    auto* table = new QTableWidget(events.size(), 3, section);
    table->setHorizontalHeaderLabels({"Time", "Status", "Event"});
    for (int row = 0; row < events.size(); ++row) {
        // The times are 1013 seconds apart, so the second is 09:28:53. Two digits in each part let
        // them sort correctly as text.
        table->setItem(row, 0, new QTableWidgetItem(QTime(9, 12).addSecs(row * 1013).toString()));
        // Skips "All", which is no status of an event. Five events need the five types after it,
        // so a longer list of events would run past the end.
        table->setItem(row, 1, new QTableWidgetItem(types[row + 1]));
        table->setItem(row, 2, new QTableWidgetItem(events[row]));
    }
    table->horizontalHeader()->setDefaultSectionSize(140);
    table->horizontalHeader()->setStretchLastSection(true);
    // Switched on only after the cells are filled. With sorting active, setting one cell could
    // move its row, and the next cell would land in a different one.
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setFixedHeight(200);
    // Qt's table would walk its cells with Tab and start again at the first, never letting go.
    table->setTabKeyNavigation(false);

    auto* button = new YvSubPushButton(section);
    button->setText(types.first());
    auto* popup = new CHeadFilterPopView(0, button);
    popup->SetFilterType(types.mid(1));
    // The place is worked out at each click, since the window may have moved since the last one,
    // and before the pop-up is shown, so it does not jump.
    QObject::connect(button, &QPushButton::clicked, popup, [button, popup] {
        popup->move(PopupPlace(button, popup->size()));
        popup->show();
    });
    // The type is an index into types, used for the button's text as well as for the comparison.
    // Type 2 leaves only the rows marked "In progress"; type 0 shows them all again.
    const auto filter = [=] {
        const int type = popup->GetFilterType();
        button->setText(types[type]);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setRowHidden(row, type != 0 && table->item(row, 1)->text() != types[type]);
    };
    QObject::connect(popup, &CHeadFilterPopView::signalStartFilter, table, filter);

    section->AddRow("Status", {button});
    section->AddWidget(table);
    page.AddShot(
        "status", table, [button] { return GlobalMiddle(button); }, [button] { button->click(); });
}

void Build(Page& page)
{
    AddDevices(page);
    AddExports(page);
    AddEvents(page);
}

const PageRegistration registration("views/tables", "Tables",
                                    "Tables with sorting, filters, row buttons and cell editors.", Build);

} // namespace
