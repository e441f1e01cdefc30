/*
 * Checks what a table view does around its cells: the click signals, the grid lines, the widths of
 * its columns and the page that covers it when there are too few rows. A test fills the model and
 * header of a TableWindow, calls Show, then changes the model or sends mouse events and reads the
 * result. ClickLog turns three signals into one text, so that their order, and a signal that must
 * not come, are checked in one comparison. Where the view puts work off, the test polls with a
 * QTRY macro.
 */
#include "TableTestSupport.h"

#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/views/tables/YvTableViewItemDelegateSvg.h>

using namespace YVGUI;
using namespace Test;

namespace {

/// The three click signals, in the order of their arrival.
struct ClickLog : QStringList
{
    explicit ClickLog(YvBaseView* view)
    {
        // QStringList is no QObject, so the context member stands in as receiver. The connections
        // end with the log, and no lambda runs on a dead one. The text of the cell is read during
        // the signal, while the index still holds.
        QObject::connect(view, qOverload<QModelIndex>(&YvBaseView::SignalClicked), &context,
                         [this](const QModelIndex& cell) { append("clicked " + cell.data().toString()); });
        QObject::connect(view, qOverload<QModelIndex, int>(&YvBaseView::SignalClicked), &context,
                         [this](const QModelIndex&, int button) { append(QString("button %1").arg(button)); });
        QObject::connect(view, &YvBaseView::SignalPixmapClicked, &context,
                         [this](const QModelIndex&, int slot) { append(QString("slot %1").arg(slot)); });
    }

    // The template argument makes std::exchange work on the list alone. Deduced, it would be
    // ClickLog, which cannot be copied or moved because of its QObject.
    QString Take() { return std::exchange<QStringList>(*this, {}).join("; "); }

    QObject context;
};

} // namespace

class tst_TableView : public QObject
{
    Q_OBJECT

private slots:
    void releaseReportsCellButtonAndSlot()
    {
        TableWindow t;
        t.Set(1, 2, Roles::PixmapRole1, SvgSlot());
        t.Set(1, 2, Roles::PixmapRole2, SvgSlot());
        t.Set(1, 2, Roles::PixmapEnabledRole2, false);
        t.Show();
        ClickLog log(t.table);
        const QPoint secondSlot = t.Cell(1, 2).topLeft() + QPoint(60, 20);

        QTest::mousePress(t.table->viewport(), Qt::RightButton, {}, secondSlot);
        QCOMPARE(log.Take(), "");
        QTest::mouseRelease(t.table->viewport(), Qt::RightButton, {}, secondSlot);
        // The release reports, not the press. The order is cell, button, slot, and the disabled
        // second slot is reported too. The 2 is the value of Qt::RightButton.
        QCOMPARE(log.Take(), "clicked 1,2; button 2; slot 437");
        t.ClickBody(t.Cell(0, 1).center());
        QCOMPARE(log.Take(), "clicked 0,1; button 1");

        QTest::mousePress(t.table->viewport(), Qt::LeftButton, {}, secondSlot);
        const auto* delegate = qobject_cast<YvTableViewItemDelegateSvg*>(t.table->itemDelegate());
        QVERIFY(delegate->IsMousePressed());
        // This point is below the rows, so the cell is invalid and has no text. The press on a
        // slot is not reported as a click on it, and the delegate has to forget it all the same.
        QTest::mouseRelease(t.table->viewport(), Qt::LeftButton, {}, {50, 250});
        QCOMPARE(log.Take(), "clicked ; button 1");
        QVERIFY(!delegate->IsMousePressed());
    }

    void slotOfARemovedRowIsNotReported()
    {
        TableWindow t;
        t.Set(1, 0, Roles::PixmapRole1, SvgSlot());
        t.Show();
        ClickLog log(t.table);
        // Slots run in the order of their connection, so the log reads 1,0 before the row goes.
        // The button is still reported, but the slot is not, as its cell is gone.
        connect(t.table, qOverload<QModelIndex>(&YvBaseView::SignalClicked), this, [&t] { t.model.removeRow(1); });
        t.ClickBody(t.Cell(1, 0).topLeft() + QPoint(20, 20));
        QCOMPARE(log.Take(), "clicked 1,0; button 1");
    }

    void gridLines()
    {
        TableWindow t;
        t.Show();
        const QColor grid = Token("neutral-stroke-2-normal");
        // The line below a cell is painted on its last row of pixels, the line beside it on its
        // last column. Ten pixels to the left keeps this point off the corner where both would
        // meet.
        const QPoint under(t.Cell(1, 0).right() - 10, t.Cell(1, 0).bottom());
        const QPoint between(t.Cell(1, 0).right(), t.Cell(1, 0).center().y());
        const auto isLine = [&](const QPoint& at) {
            return t.table->viewport()->grab().toImage().pixelColor(at) == grid;
        };

        QVERIFY(isLine(under) && !isLine(between));
        t.table->SetHorizontalGridVisible(false);
        t.table->SetVerizontalGridVisible(true);
        QVERIFY(!isLine(under) && isLine(between));
    }

    void oneColumnFollowsItsContents()
    {
        TableWindow t;
        t.Show();
        t.table->SetColumnResizeToContents(1);
        // A column of -1 does not undo the choice of column 1, which goes on growing and shrinking
        // with its contents.
        t.table->SetColumnResizeToContents(-1);
        t.Set(2, 1, Qt::DisplayRole, QString(30, 'W'));
        QTRY_VERIFY(t.table->columnWidth(1) > 300);
        t.model.removeRow(2);
        QTRY_VERIFY(t.table->columnWidth(1) < 100);
    }

    void headerRolesShareTheWidth()
    {
        TableWindow t(2, 5);
        t.Header()->setStretchLastSection(false);
        t.SetHeader(0, Roles::HeaderWidthRole, 100);
        t.SetHeader(1, Roles::HeaderWidthRole, 300);
        t.SetHeader(2, Roles::HeaderWidthRole, 180);
        t.SetHeader(2, Roles::HeaderFixedWidthRole, true);
        t.SetHeader(4, Roles::HeaderWidthRole, 500);
        t.table->setColumnWidth(3, 90);
        t.table->setColumnWidth(4, 200);
        t.table->hideColumn(4);
        t.Show();
        QCOMPARE(t.Widths(), QVector<int>({100, 300, 180, 90, 0}));

        t.table->resize(700, 300);
        t.window.resize(720, 500);
        // The two shared columns keep their ratio of 1 to 3 as the table grows. The 180 marked as
        // fixed stays, and so does the 90 of the column without a role.
        QTRY_COMPARE(t.Widths(), QVector<int>({125, 375, 180, 90, 0}));
        t.table->showColumn(4);
        // The hidden column takes no part in the sharing, so it comes back with the 200 set by
        // hand and not the 500 of its role.
        QCOMPARE(t.table->columnWidth(4), 200);
    }

    void widthLists_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QVector<int>>("weights");
        QTest::addColumn<QVector<int>>("fixed");
        QTest::addColumn<QVector<int>>("widths");
        using V = QVector<int>;
        // A weight of 0 takes the fixed entry at the same index, here 150, and the 999 at index 0
        // is ignored. The remaining 400 are shared 1 to 2 and rounded down, to 133 and 266.
        QTest::newRow("shared and fixed") << true << V{1, 0, 2} << V{999, 150} << V{133, 150, 266};
        // Without a fixed entry the last column keeps its default of 100, which is not taken off
        // the 550 that the others halve.
        QTest::newRow("no fixed entry") << true << V{1, 1, 0} << V{} << V{275, 275, 100};
        // With no weight at all, the fixed entries do not apply either.
        QTest::newRow("no weight") << true << V{0, 0} << V{150, 150} << V{100, 100, 100};
        QTest::newRow("off") << false << V{1, 1, 1} << V{} << V{100, 100, 100};
    }

    void widthLists()
    {
        QFETCH(bool, enabled);
        QFETCH(QVector<int>, weights);
        QFETCH(QVector<int>, fixed);
        TableWindow t;
        t.Header()->setStretchLastSection(false);
        t.Header()->setDefaultSectionSize(100);
        t.table->SetWidths({weights, fixed});
        t.table->SetEnableDynamicWidth(enabled);
        t.Show();
        QTEST(t.Widths(), "widths");
    }

    void emptyPageFollowsTheRows()
    {
        // Declared before the window, so that the model outlives the table that shows it later.
        QStandardItemModel other(3, 1);
        TableWindow t(2);
        auto* page = new YvEmptyPage(t.table);
        t.table->SetEmptyNum(1);
        t.table->SetEmptyPage(page);
        // The page is set twice, and its click must still be passed on once.
        t.table->SetEmptyPage(page);
        t.Show();
        QVERIFY(!page->isVisible());

        // One row is left, and the page appears at that number already, not just at none. It
        // covers the table below the header.
        t.model.removeRow(0);
        QVERIFY(page->isVisible());
        QCOMPARE(page->geometry(), QRect(QPoint(0, t.Header()->height()), QPoint(599, 299)));
        QSignalSpy clicked(t.table, &YvTableView::SignalBtnClicked);
        emit page->SignalBtnClicked();
        QCOMPARE(clicked.count(), 1);

        t.table->setModel(&other);
        QVERIFY(!page->isVisible());
        // The table must follow the rows of the new model, not of the one it was built with.
        other.clear();
        QVERIFY(page->isVisible());
        // The table is told of new rows and a new size after its page has been deleted, and must
        // not touch the page any more.
        delete page;
        other.setRowCount(4);
        t.table->resize(500, 200);
    }
};

YVGUI_TEST_MAIN(tst_TableView)
#include "tst_TableView.moc"
