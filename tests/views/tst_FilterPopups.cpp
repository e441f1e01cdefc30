/*
 * Tests the pop-ups that open from a table header: the filter of a column, the chooser for visible
 * columns and a small dialog of status types. Filters are written as strings, one letter for each
 * item with a capital for a checked one, so that a whole state can be compared at a glance. A test
 * sets conditions on the header, clicks a section to get the pop-up, acts on its rows or buttons,
 * and reads the outcome back from the header and its signals.
 */
#include "TableTestSupport.h"

#include <YvGui/views/header/CFilterPopView.h>
#include <YvGui/views/header/CHeadFilterPopView.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using namespace YVGUI;
using namespace Test;

namespace {

/// One item for each letter: checked if it is a capital.
QVector<FilterItem> Items(const QString& letters)
{
    QVector<FilterItem> items;
    // Number and text come from the capital, so "b" and "B" are the same item, number 1, and
    // differ only in the mark.
    for (const QChar letter : letters)
        items.append({letter.toUpper().unicode() - 'A', letter.toUpper(), {}, false, letter.isUpper()});
    return items;
}

// The reverse of Items: unchecked items come out as small letters.
QString Letters(const QVector<FilterItem>& items)
{
    QString letters;
    for (const FilterItem& item : items)
        letters += item.checked ? item.text : item.text.toLower();
    return letters;
}

QString Choice(const TableWindow& t, int column)
{
    QVector<FilterItem> items;
    t.Header()->GetFilterConditional(column, items);
    return Letters(items);
}

QWidget* Row(const QWidget& popup, int row)
{
    const auto* list = Child<QListWidget>(popup, "listWidget");
    return list->itemWidget(list->item(row));
}

QCheckBox* Box(const QWidget& popup, int row)
{
    return Child<QCheckBox>(*Row(popup, row), "cbFilter");
}

/// Near its left end, where a check box has its mark.
void Click(QWidget* widget)
{
    ClickAt(widget, {10, widget->height() / 2});
}

void Click(const QWidget& popup, const char* name)
{
    Click(Child(popup, name));
}

// Ends the whole run if nothing opens, so callers can use the result without a check for null.
QWidget* OpenAt(const TableWindow& t, const QPoint& position)
{
    t.ClickHeader(position);
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || !QTest::qWaitForWindowExposed(popup))
        qFatal("No pop-up opened");
    return popup;
}

} // namespace

class tst_FilterPopups : public QObject
{
    Q_OBJECT

private slots:
    void checkableFilterNeedsOk()
    {
        TableWindow t;
        t.Header()->SetFilterCondition({{1, true, false, Items("ABC")}});
        t.Show();
        QSignalSpy filtered(t.Header(), &YvHeaderView::sgnConditionalFilter);
        const QPoint section(t.Cell(0, 1).left() + 20, 20);

        QWidget* popup = OpenAt(t, section);
        QCOMPARE(popup->pos(), t.Header()->mapToGlobal({t.Cell(0, 1).left(), t.Header()->height()}));
        Click(Box(*popup, 1));
        // One of three rows is now unchecked, so the box for all of them stands halfway.
        QCOMPARE(Child<QCheckBox>(*popup, "cbSelect")->checkState(), Qt::PartiallyChecked);
        ClickAt(&t.window, t.Elsewhere());
        // A press elsewhere closes the pop-up and takes back what was not confirmed: B is checked
        // again and no signal is sent.
        QVERIFY(!popup->isVisible() && Box(*popup, 1)->isChecked());
        QCOMPARE(Child<QCheckBox>(*popup, "cbSelect")->checkState(), Qt::Checked);
        QCOMPARE(filtered.count(), 0);

        Click(Box(*OpenAt(t, section), 1));
        Click(*popup, "btnOk");
        QVERIFY(!popup->isVisible());
        QCOMPARE(filtered.count(), 1);
        QCOMPARE(filtered.first().first(), 1);
        // After OK the header returns just the checked items: there is no small "b" between A and
        // C.
        QCOMPARE(Choice(t, 1), "AC");

        // Reset takes effect at once, without OK.
        Click(*OpenAt(t, section), "btnReset");
        QCOMPARE(filtered.count(), 2);
        QCOMPARE(Choice(t, 1), "ABC");
    }

    void singleChoiceMayRefillTheFilter()
    {
        TableWindow t;
        t.Header()->SetFilterCondition({{0, false, false, Items("ABC")}});
        t.Show();
        for (const int row : {1, 2}) {
            // A filter that is not checkable takes the clicked row as its only choice and closes
            // by itself.
            Click(*Row(*OpenAt(t, {20, 20}), row), "labText");
            QCOMPARE(Choice(t, 0), QString("ABC").at(row));
            QVERIFY(!QApplication::activePopupWidget());
        }

        connect(t.Header(), &YvHeaderView::sgnConditionalFilter, this, [&t] {
            // Replaces the filter while its own pop-up is still reporting the choice. A is offered
            // again, so with the choice kept it stays the answer.
            t.Header()->SetFilterCondition({{0, false, false, Items("DA")}}, true);
        });
        Click(*Row(*OpenAt(t, {20, 20}), 0), "labText");
        QCOMPARE(Choice(t, 0), "A");
    }

    void updates_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("choice");
        // Of the earlier A, B, C the first one still offered is B, though C comes before it in the
        // new list.
        QTest::newRow("first one still offered") << false << true << "DCB"
                                                 << "B";
        // With nothing left to keep, the new items count as given, marks included.
        QTest::newRow("none still offered") << false << true << "DE"
                                            << "DE";
        QTest::newRow("not kept") << false << false << "CB"
                                  << "CB";
        QTest::newRow("now checkable") << true << true << "cB"
                                       << "cB";
    }

    void updates()
    {
        QFETCH(bool, checkable);
        QFETCH(bool, keep);
        QFETCH(QString, offered);
        TableWindow t;
        // There is no filter on the column yet, so the update has nothing to change and returns
        // false.
        QVERIFY(!t.Header()->UpdateFilterCondition(0, {0, false, false, Items("ABC")}, keep));
        t.Header()->SetFilterCondition({{0, false, false, Items("ABC")}});
        QSignalSpy filtered(t.Header(), &YvHeaderView::sgnConditionalFilter);

        t.Header()->SetFilterCondition({{0, checkable, false, Items(offered)}}, keep);
        QTEST(Choice(t, 0), "choice");
        // Changes made by code are not reported as filtering by the user.
        QCOMPARE(filtered.count(), 0);
        const auto popups = t.Header()->findChildren<CFilterPopView*>();
        // Counted without running deferred deletes: an old pop-up waiting for its deletion would
        // still be found here.
        QCOMPARE(popups.size(), 1);
        QCOMPARE(Child<QListWidget>(*popups.first(), "listWidget")->count(), offered.size());
        // The pop-up was never shown, so isVisible() would be false in any case; isVisibleTo()
        // tells whether the button would appear.
        QCOMPARE(Child(*popups.first(), "btnOk")->isVisibleTo(popups.first()), checkable);
    }

    void selectAllSkipsLockedRows()
    {
        QVector<FilterItem> items = Items("aBc");
        // A is unchecked and locked, so it must stay 0 through both clicks below.
        items[0].locked = true;
        CFilterPopView popup;
        popup.SetFilterItems(items, true);
        popup.show();
        auto* all = Child<QCheckBox>(popup, "cbSelect");
        // The first digit is the state of the box for all rows (1 is partly, 2 is fully checked),
        // followed by one digit for each row.
        const auto states = [&] {
            return QString("%1 %2%3%4")
                .arg(all->checkState())
                .arg(Box(popup, 0)->isChecked())
                .arg(Box(popup, 1)->isChecked())
                .arg(Box(popup, 2)->isChecked());
        };

        QCOMPARE(states(), "1 010");
        Click(all);
        // Fully checked although A is not: a locked row does not count.
        QCOMPARE(states(), "2 011");
        Click(all);
        QCOMPARE(states(), "1 000");
    }

    void height_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one") << "A" << false << true << 40 << false;
        // Rows take 36 pixels and the frame 4: 7 * 36 + 4 = 256. An eighth row adds no height but
        // makes the list scroll.
        QTest::newRow("seven") << "ABCDEFG" << false << true << 256 << false;
        QTest::newRow("eight") << "ABCDEFGH" << false << true << 256 << true;
        // Both bars take 88 pixels: 88 + 4 + 2 * 36 = 164. Without the top bar 48 remain, which
        // gives 124.
        QTest::newRow("both bars") << "AB" << true << true << 164 << false;
        QTest::newRow("no top bar") << "AB" << true << false << 124 << false;
        // Whole rows, where the bars leave no room for a whole number at the greatest height.
        QTest::newRow("both bars, scrolling") << "ABCDEFG" << true << true << 88 + 4 + 4 * 36 << true;
        // A sixth row would make 268 and pass the limit of 256, so five are shown.
        QTest::newRow("no top bar, scrolling") << "ABCDEFG" << true << false << 48 + 4 + 5 * 36 << true;
    }

    void height()
    {
        QFETCH(QString, letters);
        QFETCH(bool, checkable);
        QFETCH(bool, showAll);
        CFilterPopView popup;
        popup.SetIfShowAll(showAll);
        popup.SetDlgWidth(200);
        popup.SetFilterItems(Items(letters), checkable);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.width(), 200);
        QTEST(popup.height(), "height");

        const auto* list = Child<QListWidget>(popup, "listWidget");
        // The scroll bars that belong to the scroll area sit in containers of their own, so a
        // search of direct children finds just the added one.
        auto* overlay = list->findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
        QTEST(overlay->isVisible(), "scrolls");
        overlay->setValue(overlay->maximum());
        // Scrolled to the end, the last row must be in full view, not cut by the lower edge.
        QVERIFY(list->viewport()->rect().contains(Row(popup, letters.size() - 1)->geometry()));
    }

    void columnChooser()
    {
        TableWindow t(2, 4);
        t.table->setColumnWidth(1, 200);
        t.Header()->SetColumnsShowControl(Items("ABCD"));
        QSignalSpy hidden(t.Header(), &YvHeaderView::sgnColumnHidden);
        QSignalSpy done(t.Header(), &YvHeaderView::sgnColumnCountChange);
        // The small "d" hides column 3. Each of the four columns is reported, followed by a single
        // signal for the whole change.
        t.Header()->SetColumnsShowControl(Items("ABCd"));
        QCOMPARE(hidden.count(), 4);
        QCOMPARE(hidden.last(), QVariantList({3, true}));
        QCOMPARE(done.count(), 1);
        // The second call replaced the first chooser, whose deletion is deferred; after it has
        // run, one is left.
        FlushDeletes();
        QCOMPARE(t.Header()->findChildren<CFilterPopView*>().size(), 1);

        t.Show();
        // The first pass unchecks B and the column's width reads 0. The second checks it again,
        // and the earlier width of 200 must return.
        for (const int width : {0, 200}) {
            QWidget* chooser = OpenAt(t, {t.Header()->width() - 20, 20});
            // The chooser opens from the right end of the header and lines up with its right edge,
            // not its left.
            QCOMPARE(chooser->geometry().right(), t.Header()->mapToGlobal(t.Header()->rect().topRight()).x());
            Click(Box(*chooser, 1));
            Click(*chooser, "btnOk");
            QCoreApplication::processEvents();
            QCOMPARE(t.table->columnWidth(1), width);
        }
    }

    void statusTypes()
    {
        CHeadFilterPopView popup(0);
        QSignalSpy chosen(&popup, &CHeadFilterPopView::signalStartFilter);
        popup.SetFilterType({"1", "2", "3", "4", "5", "6", "7"});
        QCOMPARE(popup.height(), 282);
        popup.SetFilterType({"New", "Open", "Closed"});
        // The height follows the number of types, also when fewer are set later.
        QCOMPARE(popup.height(), 202);
        popup.show();

        // With three types the fourth button has no text, and a click on it must neither choose
        // nor close.
        QCOMPARE(Child<QPushButton>(popup, "btnType4")->text(), "");
        Click(popup, "btnType4");
        QVERIFY(chosen.isEmpty() && popup.isVisible());
        Click(popup, "btnType2");
        QCOMPARE(chosen.count(), 1);
        // Types count from 1, as 0 stands for no choice, which is what RestCheckedItem returns to.
        QCOMPARE(popup.GetFilterType(), 2);
        QCOMPARE(popup.result(), int(QDialog::Accepted));
        popup.RestCheckedItem();
        QCOMPARE(popup.GetFilterType(), 0);
    }
};

YVGUI_TEST_MAIN(tst_FilterPopups)
#include "tst_FilterPopups.moc"
