/*
 * Drives a combo box whose rows carry check boxes, by mouse, by key and by its public calls, and
 * compares the ids that count as checked, the joined names in the line edit and the signals. Tests
 * build a box of their own, so none depends on what another left behind. Where the list takes time
 * to open or close, a test waits for it before it goes on.
 */
#include "ViewTestSupport.h"

#include <YvGui/views/combos/YvCheckComboBox.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>

using namespace YVGUI;

namespace {

/// The rows All (-1), A (1), B (2) and C (3).
struct Fixture : Test::ComboWindow<YvCheckComboBox>
{
    Fixture()
    {
        box->AppendItem("All", -1, YvCheckComboBox::SelectAllItem);
        box->AppendItem("A", 1);
        box->AppendItem("B", 2);
        box->AppendItem("C", 3);
    }

    QCheckBox* Row(int row) const
    {
        // The view holds a null widget for a row without a check box, so pass only rows that
        // AppendItem made.
        return static_cast<QCheckBox*>(box->view()->indexWidget(box->model()->index(row, 0)));
    }

    QVariantList Checked() const
    {
        std::vector<QVariant> ids;
        box->GetAllCheckedData(ids);
        return {ids.begin(), ids.end()};
    }

    QString Line() const { return box->lineEdit()->text(); }
    void ClickLine() const { Test::ClickAt(box->lineEdit(), {20, 8}); }
    void ClickRow(int row) const { Test::ClickAt(Row(row), {120, 10}); }
};

} // namespace

class tst_CheckComboBox : public QObject
{
    Q_OBJECT

private slots:
    void checksRowsInOpenList();
    void reopensAfterPressElsewhere();
    void staysOpenOnlyUnderPointer();
    void arrowUnchecksAndEmptiesLine();
    void singleSelect();
    void appendsAndSignals();
    void editsRowsById();
    void passesOverRowsWithoutBox();
    void elides();
    void reportsDetails();
};

void tst_CheckComboBox::checksRowsInOpenList()
{
    Fixture f;
    QSignalSpy all(f.box, &YvCheckComboBox::SgnHadSelectAllItem);
    f.ClickLine();
    QTRY_VERIFY(f.IsListFullyOpen());

    f.ClickRow(3);
    f.ClickRow(1);
    // Row 3 was clicked before row 1, yet the line reads "A,C": names follow the order of the
    // rows, not of the clicks.
    QCOMPARE(f.Line(), "A,C");
    QVERIFY(!f.box->IsCheckAllItem());
    QCOMPARE(all.count(), 0);
    f.ClickRow(2);
    QCOMPARE(f.Line(), "A,B,C");
    // Checking the last ordinary row checks All as well, with one signal for it.
    QVERIFY(f.box->IsCheckAllItem());
    QCOMPARE(all.count(), 1);

    f.ClickRow(0);
    QCOMPARE(f.Line(), "");
    QCOMPARE(f.Checked(), {});
    QVERIFY(f.IsListFullyOpen());
}

void tst_CheckComboBox::reopensAfterPressElsewhere()
{
    Fixture f;
    QSignalSpy showing(f.box, &YvCheckComboBox::showingPopup);
    QSignalSpy hiding(f.box, &YvCheckComboBox::hidingPopup);
    f.ClickLine();
    QTRY_VERIFY(f.IsListFullyOpen());
    Test::ClickAt(&f.window, f.Elsewhere());
    QTRY_VERIFY(!f.ListWindow()->isVisible());

    f.ClickLine();
    QTRY_VERIFY(f.IsListFullyOpen());
    f.ClickLine();
    QTRY_VERIFY(!f.ListWindow()->isVisible());
    // The list is closed by now, so hiding the box must not report another hiding: two openings,
    // two closings.
    f.box->hide();
    QCOMPARE(showing.count(), 2);
    QCOMPARE(hiding.count(), 2);
}

void tst_CheckComboBox::staysOpenOnlyUnderPointer()
{
    Fixture f;
    // With 100 pixels left to the bottom of the screen the list has to open above, which leaves
    // the window free below the box for the click.
    f.window.move(100, f.window.screen()->availableGeometry().bottom() - 100);
    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    QVERIFY(f.ListWindow()->y() < f.BoxOnScreen().y());
    Test::ClickAt(&f.window, f.box->geometry().bottomLeft() + QPoint(20, 20));
    QTRY_VERIFY(!f.ListWindow()->isVisible());

    f.Open();
    QTRY_VERIFY(f.IsListFullyOpen());
    Test::Hover(f.Row(1));
    // While the pointer is over a row, a request to close is ignored; only hiding the box itself
    // closes the list.
    f.Close();
    QVERIFY(f.IsListFullyOpen());
    f.box->hide();
    QTRY_VERIFY(!f.ListWindow()->isVisible());
}

void tst_CheckComboBox::arrowUnchecksAndEmptiesLine()
{
    Fixture f;
    f.box->SetAllCheckState(true);
    Test::ClickAt(f.box, f.Arrow());
    QCOMPARE(f.Checked(), {});
    QCOMPARE(f.Line(), "");
    QTRY_VERIFY(f.IsListFullyOpen());

    // With the list open, the same click on the arrow unchecks and closes.
    f.ClickRow(2);
    Test::ClickAt(f.box, f.Arrow());
    QCOMPARE(f.Checked(), {});
    QCOMPARE(f.Line(), "");
    QTRY_VERIFY(!f.ListWindow()->isVisible());
}

void tst_CheckComboBox::singleSelect()
{
    Fixture f;
    f.box->SetSingleSelectFlag(true);
    // B replaces A, and the second click on B leaves it checked instead of emptying the choice.
    for (const int row : {1, 2, 2})
        f.Row(row)->click();
    QCOMPARE(f.Checked(), {2});
    QCOMPARE(f.Line(), "B");
}

void tst_CheckComboBox::appendsAndSignals()
{
    Test::ComboWindow<YvCheckComboBox> f;
    f.box->AppendItem("A", 1);
    QSignalSpy shown(f.box, &YvCheckComboBox::SignalItemClicked);
    QSignalSpy all(f.box, &YvCheckComboBox::SgnHadSelectAllItem);

    // Adding All as checked also checks A. Both signals come twice, and the text is already "A"
    // the first time.
    f.box->AppendItem("All", -1, YvCheckComboBox::SelectAllItem, Qt::Checked);
    QCOMPARE(shown, (QList<QVariantList>{{"A"}, {"A"}}));
    QCOMPARE(all.count(), 2);

    // A half-checked row does not count as checked, so All loses its mark.
    f.box->AppendItem("B", 2, YvCheckComboBox::NormalItem, Qt::PartiallyChecked);
    QVERIFY(!f.box->IsCheckAllItem());
    QCOMPARE(all.count(), 2);

    // The given ids are added to the choice: A stays checked beside B.
    f.box->SetSelectIndex({2});
    QCOMPARE(shown.last().first(), "A,B");
    QCOMPARE(all.count(), 3);
    QVERIFY(!f.box->IsCheckAllItem());
}

void tst_CheckComboBox::editsRowsById()
{
    Fixture f;
    f.box->AppendItem("B again", "2");
    // Ids match across types: "1" finds 1 and 3.0 finds 3, while 9, which no row has, is passed
    // over.
    f.box->SetSelectIndex({"1", 3.0, 9});
    QCOMPARE(f.Line(), "A,C");

    f.box->ModifyItem("R&D", "3");
    QCOMPARE(f.Line(), "A,R&D");
    // A check box would take "&D" for a shortcut and swallow the ampersand, so the name must be
    // escaped there but stay plain in the line.
    QVERIFY(f.Row(3)->shortcut().isEmpty());

    // B was the last unchecked row, so its removal leaves everything checked, and All follows.
    f.box->DeleteItem(2);
    QCOMPARE(f.box->count(), 3);
    QCOMPARE(f.box->FindStrText("R&D"), 2);
    QVERIFY(f.box->IsCheckAllItem());
    f.box->DeleteItem(-1);
    QVERIFY(!f.box->IsCheckAllItem());
    QCOMPARE(f.Line(), "A,R&D");

    f.box->RemoveAllItem();
    QCOMPARE(f.Line(), "");
    f.box->AppendItem("D", 4, YvCheckComboBox::NormalItem, Qt::Checked);
    QCOMPARE(f.Checked(), {4});
    QCOMPARE(f.Line(), "D");
}

void tst_CheckComboBox::passesOverRowsWithoutBox()
{
    Fixture f;
    f.box->SetSelectIndex({1, 2});
    // An editable QComboBox normally inserts its text as a new item on Return; here "A,B" must not
    // become a fifth row.
    QTest::keyClick(f.box, Qt::Key_Return);
    QCOMPARE(f.box->count(), 4);
    QCOMPARE(f.Line(), "A,B");

    // A plain insertItem gives a row without a check box and moves C to row 4. Checking C still
    // completes the choice, and the stray row adds no id.
    f.box->insertItem(1, "stray");
    f.Row(4)->click();
    QCOMPARE(f.Checked(), (QVariantList{-1, 1, 2, 3}));
    QCOMPARE(f.box->FindStrText("C"), 4);
}

void tst_CheckComboBox::elides()
{
    const QString longName = "Car park north, second level, by the lifts";
    Fixture f;
    QSignalSpy shown(f.box, &YvCheckComboBox::SignalItemClicked);
    f.box->AppendItem(longName, 4, YvCheckComboBox::NormalItem, Qt::Checked);
    QVERIFY(f.Line().endsWith(QChar(0x2026)));
    QCOMPARE(shown.last().first(), f.Line());
    QCOMPARE(f.box->lineEdit()->toolTip(), longName);

    f.box->resize(380, 32);
    QCOMPARE(f.Line(), longName);
    QCOMPARE(f.box->lineEdit()->toolTip(), "");

    f.box->AppendItem(longName + "!", 5, YvCheckComboBox::NormalItem, Qt::Unchecked, true);
    QCOMPARE(f.Row(5)->toolTip(), longName + "!");
    // The search compares the text as the row shows it, so a shortened row is not found by its
    // full name.
    QCOMPARE(f.box->FindStrText(longName + "!"), -1);
    QCOMPARE(f.box->FindStrText(f.Row(5)->text()), 5);
}

void tst_CheckComboBox::reportsDetails()
{
    Fixture f;
    f.box->SetAllCheckState(true);
    std::vector<QVariant> ids{0};
    f.box->GetCheckedData(ids);
    // The ids are appended, so the 0 stays in front, and the -1 of All is left out, unlike in
    // GetAllCheckedData.
    QCOMPARE(ids, (std::vector<QVariant>{0, 1, 2, 3}));

    std::vector<RolesInfo> rows;
    f.box->GetAllCheckedDetail(rows);
    QCOMPARE(rows.size(), 4u);
    QCOMPARE(rows[0].strItemId, "-1");
    QCOMPARE(rows[2].strName, "B");

    const QPointer<QObject> model = f.box->model();
    delete f.box;
    QVERIFY(!model);
}

YVGUI_TEST_MAIN(tst_CheckComboBox)

#include "tst_CheckComboBox.moc"
