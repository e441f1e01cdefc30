/*
 * Checks how the item views cope with many rows. FillAndCheck loads a table under a header check
 * box or the children of one tree item while the view is attached, and TimeScrolling pages through
 * a DeviceModel in a YvTableView or a plain QTreeView. Most ratios set a large number of rows
 * against a small one; one sets the two views against each other at the same number.
 */
#include "Benchmark.h"
#include "TestSupport.h"

#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTableView.h>
#include <YvGui/views/tables/YvTreeView.h>

#include <QScrollBar>

using namespace YVGUI;

namespace {

using Roles = struTreeViewData;

void FillAndCheck(QStandardItem* parent, int rows)
{
    for (int row = 0; row < rows; ++row) {
        auto* item = new CStandardItem("Camera");
        item->setCheckable(true);
        parent->appendRow(item);
    }
    // A second pass, so that each change of state meets the full number of siblings. If each
    // change visited all of them, ten times the rows would cost about a hundred times as much.
    for (int row = 0; row < rows; ++row)
        parent->child(row)->setCheckState(Qt::Checked);
}

double TimeCheckColumn(int rows)
{
    // Outlives the model of each run; a Qt item view falls back to an empty model when its own is
    // destroyed.
    YvTableView table;
    return Benchmark::Time([&] {
        YvStandardItemModel model;
        model.setColumnCount(1);
        model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        // Attached while the model is still empty, so that the view has to follow each insertion
        // and each check.
        table.setModel(&model);
        FillAndCheck(model.invisibleRootItem(), rows);
    });
}

double TimeSiblings(int rows)
{
    YvTreeView tree;
    return Benchmark::Time([&] {
        YvStandardItemModel model;
        auto* site = new CStandardItem("Site");
        site->setCheckable(true);
        model.appendRow(site);
        tree.setModel(&model);
        FillAndCheck(site, rows);
    });
}

/// Rows of a name and five icons: as slots of one cell, or as the decorations of five.
class DeviceModel : public QAbstractTableModel
{
public:
    DeviceModel(int rows, bool withSlots)
        : m_rows(rows)
        , m_withSlots(withSlots)
    {
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    // The name and one cell of slots, or the name and five icons.
    int columnCount(const QModelIndex&) const override { return m_withSlots ? 2 : 6; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() == 0)
            return role == Qt::DisplayRole ? QString("Camera %1").arg(index.row()) : QVariant();
        // One cell answers five roles with the same picture, where the other layout answers one
        // role in five columns.
        if (m_withSlots)
            return role >= Roles::PixmapRole1 && role <= Roles::PixmapRole5 ? m_slot : QVariant();
        return role == Qt::DecorationRole ? m_icon : QVariant();
    }

private:
    const int m_rows;
    const bool m_withSlots;
    // Has to stay declared before m_slot and m_icon, whose initialisers read it.
    const QString m_path = ":/Style/public/20_general_setting_gm_n.svg";
    const QVariant m_slot = QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, m_path}});
    const QVariant m_icon = QIcon(m_path);
};

/// Frames that each show 14 new rows, in the middle of the model.
template<typename View>
double TimeScrolling(int rows)
{
    constexpr int kPageRows = 14;
    DeviceModel model(rows, std::is_same_v<View, YvTableView>);
    View view;
    view.setModel(&model);
    view.resize(700, 500);
    Test::Show(view);
    // Gives the viewport exactly 14 rows: the first difference is the height that header and frame
    // take, to which the rows are added. With rows of 30 pixels the viewport becomes 420 high. The
    // view must be shown first, so that these sizes are real.
    view.resize(700,
                view.height() - view.viewport()->height() + kPageRows * view.visualRect(model.index(0, 0)).height());
    QCoreApplication::processEvents();

    return Benchmark::Time([&] {
        for (int frame = 0; frame < 20; ++frame) {
            // Moves on by a full page, so no row of one frame appears in the next. With 1,000 rows
            // the values run from 500 to 766, well inside the model.
            view.verticalScrollBar()->setValue(rows / 2 + frame * kPageRows);
            view.viewport()->repaint();
        }
    });
}

using Benchmark::AtMost;
using Benchmark::Registration;

const Registration checkColumn("views", "Filling and checking rows under a header check box: 10,000 against 1,000",
                               AtMost(15), [] { return TimeCheckColumn(10000) / TimeCheckColumn(1000); });
const Registration siblings("views", "Filling and checking siblings in a tree: 10,000 against 1,000", AtMost(15),
                            [] { return TimeSiblings(10000) / TimeSiblings(1000); });
const Registration frame("views", "Scrolling a table with five SVG slots a row, against a QTreeView with five icons",
                         AtMost(2), [] { return TimeScrolling<YvTableView>(1000) / TimeScrolling<QTreeView>(1000); });
const Registration length("views", "Scrolling a table: 100,000 rows against 1,000", AtMost(1.5),
                          [] { return TimeScrolling<YvTableView>(100000) / TimeScrolling<YvTableView>(1000); });

} // namespace
