/*
 * Gives the table tests a window with a filled YvTableView and short ways to set, find and click
 * its cells and headers. The constructor fills the model and attaches it, Show() then makes the
 * window visible and paints it once, and only after that do clicks have a window to go through.
 * Setters write to the model, while Cell() asks the table's current model, so with a proxy set its
 * rows are the proxy's.
 */
#pragma once

#include "ViewTestSupport.h"

#include <YvGui/views/header/YvHeaderView.h>
#include <YvGui/views/model/YvStandardItemModel.h>
#include <YvGui/views/tables/YvTableView.h>

namespace Test {

using Roles = YVGUI::struTreeViewData;

/// A table of 600 x 300 whose cells show "row,column", in a window with room below it.
struct TableWindow
{
    explicit TableWindow(int rows = 5, int columns = 3,
                         YVGUI::YvTableView::ItemDelegateEnum delegate = YVGUI::YvTableView::ItemDelegateSvg)
        : table(new YVGUI::YvTableView(delegate, &window))
    {
        for (int column = 0; column < columns; ++column) {
            model.setHorizontalHeaderItem(column, new QStandardItem(QString("Title %1").arg(column)));
            for (int row = 0; row < rows; ++row)
                model.setItem(row, column, new YVGUI::CStandardItem(QString("%1,%2").arg(row).arg(column)));
        }
        window.setGeometry(20, 20, 700, 500);
        table->setGeometry(0, 0, 600, 300);
        table->setModel(&model);
        // Clicks open no editor unless a test sets its own triggers.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    void Show()
    {
        Test::Show(window);
        // Parks the pointer off the table, so that no cell or header starts out hovered.
        Hover(&window, Elsewhere());
        Paint();
    }

    /// Lets the header find out where its icons are.
    void Paint() { window.grab(); }

    static QPoint Elsewhere() { return {690, 490}; }
    // Null if the table's header is of another type.
    YVGUI::YvHeaderView* Header() const { return qobject_cast<YVGUI::YvHeaderView*>(table->header()); }
    QRect Cell(int row, int column) const { return table->visualRect(table->model()->index(row, column)); }
    void SetHeader(int column, int role, const QVariant& value)
    {
        model.setHeaderData(column, Qt::Horizontal, value, role);
    }
    void Set(int row, int column, int role, const QVariant& value)
    {
        model.setData(model.index(row, column), value, role);
    }
    void ClickBody(const QPoint& position) const { ClickAt(table->viewport(), position); }
    void ClickHeader(const QPoint& position) const { ClickAt(Header()->viewport(), position); }

    QVector<int> Widths() const
    {
        QVector<int> widths;
        for (int column = 0; column < model.columnCount(); ++column)
            widths.append(table->columnWidth(column));
        return widths;
    }

    // Declared before the window, so that it is destroyed after it: the window deletes the table,
    // which must not outlive its model. The window in turn precedes the table, which is built as
    // its child.
    YVGUI::YvStandardItemModel model;
    QWidget window;
    YVGUI::YvTableView* const table;
};

/// Any icon of the skin.
inline QString SomeSvg()
{
    return QStringLiteral(":/Style/public/20_general_setting_gm_n.svg");
}

inline QVariant SvgSlot()
{
    using Value = YVGUI::ItemPixmapValue;
    return QVariant::fromValue(Value{{Value::Normal, SomeSvg()}, {Value::IconSizeKey, QSize(20, 20)}});
}

inline QPixmap Swatch(const QColor& color, const QSize& size = {16, 16})
{
    // A new pixmap holds undefined pixels until it is filled.
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace Test
