/*
 * Covers three special combo boxes: one that opens a panel of the caller's, one with a list of
 * servers under a heading, and one that offers a menu with submenus. The tests follow presses and
 * keys through to the current text, the signals and the rows, and check who deletes what when
 * panels, menus or the box itself are replaced or destroyed. Menu tests need their input queued
 * beforehand, because the press that opens the menu returns only when the menu is done.
 */
#include "ViewTestSupport.h"

#include <YvGui/views/combos/YvCustomComboBox.h>
#include <YvGui/views/combos/YvGroupComboBox.h>
#include <YvGui/views/combos/YvMenuCustomCombox.h>

#include <QAbstractItemModelTester>
#include <QMenu>
#include <QTimer>

using namespace YVGUI;
using Roles = struTreeViewData;

namespace {

struct MenuFixture : Test::ComboWindow<YvMenuCustomCombox>
{
    MenuFixture() { Fill(); }

    void Fill() const
    {
        // QMap sorts by key, so "A&Z" (1) comes before "B" (2) in the menu. Only B has a submenu,
        // with the keys 20 and 21.
        QMap<int, QString> mainItems{{2, "B"}, {1, "A&Z"}};
        QMap<int, QMap<int, QString>> subItems{{2, {{20, "B1"}, {21, "B2"}}}};
        box->InitMenu(mainItems, subItems);
    }

    /// Clicks the box, and does \a inMenu while the menu runs.
    void Run(const std::function<void()>& inMenu)
    {
        // Queued before the press, as the zero timer can then fire inside the menu's own event
        // loop. The window is its context, so the box may be deleted in the meantime.
        QTimer::singleShot(0, &window, inMenu);
        QTest::mousePress(box, Qt::LeftButton);
    }

    void Type(const QVector<Qt::Key>& keys)
    {
        Run([keys] {
            // The active pop-up is looked up anew for each key, because a submenu that opens takes
            // over from its parent menu.
            for (const Qt::Key key : keys)
                QTest::keyClick(QApplication::activePopupWidget(), key);
        });
    }

    QVector<int> Chosen() const
    {
        QVector<int> keys;
        box->GetCurrentChosenItem(keys);
        return keys;
    }
};

std::list<YvGroupModel::ItemInfo> Servers()
{
    return {{"head", YvGroupModel::HeaderItem},
            {"10.0.0.1", YvGroupModel::ServerItem},
            {"10.0.0.2", YvGroupModel::ServerItem},
            {"none", YvGroupModel::PlaceholderItem}};
}

} // namespace

class tst_ComboBoxVariants : public QObject
{
    Q_OBJECT

private slots:
    void containerClosesAtAnyPress_data();
    void containerClosesAtAnyPress();
    void customShowsPanel();
    void customOwnsPanel();
    void customToolTip();
    void groupRows();
    void groupListFitsRowsEachTime();
    void groupLeavesReturnToParent();
    void menuReportsChoice();
    void menuIsRebuiltWithoutLeftovers();
    void menuSurvivesDeletionOfBox();
};

void tst_ComboBoxVariants::containerClosesAtAnyPress_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("reports");
    // Positions count from the panel at (100, 132): (50, -10) is (150, 122) on the screen, inside
    // the field, and (210, -10) is (310, 122), to the right of it. Only the press on the field
    // closes the panel without a signal.
    QTest::newRow("on the field") << QPoint(50, -10) << 0;
    QTest::newRow("above the field") << QPoint(50, -40) << 1;
    QTest::newRow("beside the field") << QPoint(210, -10) << 1;
    QTest::newRow("on its own background") << QPoint(50, 10) << 1;
}

void tst_ComboBoxVariants::containerClosesAtAnyPress()
{
    QFETCH(QPoint, position);

    QWidget field;
    field.setGeometry(100, 100, 200, 32);
    YvComboBoxPopupContainer panel(&field);
    panel.setGeometry(100, 132, 200, 80);
    panel.show();
    QSignalSpy hidden(&panel, &YvComboBoxPopupContainer::SignalHidePopup);

    // The event goes straight to the panel, since an open pop-up also receives presses that fall
    // outside it.
    QMouseEvent press(QEvent::MouseButtonPress, position, panel.mapToGlobal(position), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(&panel, &press);
    QVERIFY(!panel.isVisible());
    QTEST(hidden.count(), "reports");
}

void tst_ComboBoxVariants::customShowsPanel()
{
    Test::ComboWindow<YvCustomComboBox> f;
    // Opens once with no panel set, which must pass without effect.
    f.Open();
    auto* panel = new YvComboBoxPopupContainer;
    panel->resize(50, 120);
    f.box->SetPopupContainer(panel);

    Test::ClickAt(f.box, f.Arrow());
    QVERIFY(panel->isVisible());
    // The panel takes the width of the box, 200 instead of its own 50, and keeps its height. It
    // starts on the last pixel row of the box.
    QCOMPARE(panel->geometry(), QRect(f.BoxOnScreen().bottomLeft(), QSize(200, 120)));
    Test::ClickAt(f.box, f.Arrow());
    QVERIFY(!panel->isVisible());

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        f.Open();
        QTest::keyClick(f.box, key);
        QVERIFY(!panel->isVisible());
    }
}

void tst_ComboBoxVariants::customOwnsPanel()
{
    Test::ComboWindow<YvCustomComboBox> f;
    const QPointer<YvComboBoxPopupContainer> first = new YvComboBoxPopupContainer;
    f.box->SetPopupContainer(first);
    // Neither the same panel again nor null replaces the one in place, so it must survive both
    // calls.
    f.box->SetPopupContainer(first);
    f.box->SetPopupContainer(nullptr);
    QVERIFY(first);
    QCOMPARE(f.box->GetPopupContainer(), first);

    // A different panel does replace it, and the box deletes the old one.
    f.box->SetPopupContainer(new YvComboBoxPopupContainer);
    QVERIFY(!first);
    // Deleted from outside, the panel must be forgotten by the box, or the next opening would use
    // a dangling pointer.
    delete f.box->GetPopupContainer();
    f.Open();
    QVERIFY(!f.box->GetPopupContainer());
}

void tst_ComboBoxVariants::customToolTip()
{
    Test::ComboWindow<YvCustomComboBox> f;
    const auto toolTipFor = [&f](const QString& text) {
        f.box->SetAutoTooltip(text);
        return f.box->toolTip();
    };
    // Builds a word about as wide as asked, rounded down: if an "n" takes 7 pixels, 190 gives 27
    // letters, or 189 pixels.
    const auto word = [&f](int pixels) { return QString(pixels / f.box->fontMetrics().horizontalAdvance('n'), 'n'); };

    QCOMPARE(toolTipFor(word(190)), word(190));
    // A text that fits needs no tool tip.
    QCOMPARE(toolTipFor(word(30)), "");
    QCOMPARE(toolTipFor(' ' + word(600)), word(600));
    // Spaces and the empty entry are dropped, and the five wide names are spread over lines of
    // two, two and one.
    QCOMPARE(toolTipFor(QString("%1, %1,,%1,%1 ,%1").arg(word(300))), QString("%1,%1,\n%1,%1,\n%1").arg(word(300)));
}

void tst_ComboBoxVariants::groupRows()
{
    YvGroupComboBox box;
    // Watches the model and fails the test if an insertion breaks the rules of QAbstractItemModel.
    QAbstractItemModelTester tester(box.model());
    auto rows = Servers();
    box.InsertItemList(rows);
    YvGroupModel::ItemInfo newest{"10.0.0.9", YvGroupModel::ServerItem};
    box.InsertItem(1, newest);
    // Row 99 is past the end and the address is already listed; the list must stay at five rows.
    box.InsertItem(99, newest);
    box.RetranslateUi();

    QStringList titles;
    for (int row = 0; row < box.count(); ++row)
        titles.append(box.itemData(row, Roles::GroupItemTextRole).toString());
    QCOMPARE(titles, (QStringList{"Previously Used Servers", "10.0.0.9", "10.0.0.1", "10.0.0.2", "No Servers"}));
    QCOMPARE(box.itemData(4, Qt::ToolTipRole), "No Servers");
    // The title of such a row is kept under its own role, so the ordinary item text is empty.
    QCOMPARE(box.itemText(4), "");
}

void tst_ComboBoxVariants::groupListFitsRowsEachTime()
{
    Test::ComboWindow<YvGroupComboBox> f;
    auto rows = Servers();
    f.box->InsertItemList(rows);
    QAbstractItemView* list = f.box->view();
    const auto rowRect = [&](int row) { return list->visualRect(f.box->model()->index(row, 0)); };

    // The second pass shows that the list is fitted to its rows again on a later opening.
    for (const int server : {1, 2}) {
        Test::ClickAt(f.box, f.Arrow());
        QVERIFY(list->viewport()->rect().contains(rowRect(0) | rowRect(3)));
        QCOMPARE(f.ListWindow()->width(), f.box->width());

        // The heading can't be chosen, so a click on it leaves the list open.
        Test::ClickAt(list->viewport(), rowRect(0).center());
        QVERIFY(f.IsListFullyOpen());
        Test::ClickAt(list->viewport(), rowRect(server).center());
        QCOMPARE(f.box->currentText(), QString("10.0.0.%1").arg(server));
        QTRY_VERIFY(!f.ListWindow()->isVisible());
    }
}

void tst_ComboBoxVariants::groupLeavesReturnToParent()
{
    YvGroupComboBox box;
    box.setEditable(true);
    box.setEditText("10.0.0.7");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, {});
    QCoreApplication::sendEvent(&box, &press);
    // The key must stay unaccepted, so that a surrounding dialog can react to Return, and the
    // typed address must not become a row.
    QVERIFY(!press.isAccepted());
    QCOMPARE(box.count(), 0);
}

void tst_ComboBoxVariants::menuReportsChoice()
{
    MenuFixture f;
    QSignalSpy changes(f.box, &YvMenuCustomCombox::SignalItemChange);

    f.Type({Qt::Key_Down, Qt::Key_Return});
    QCOMPARE(f.box->currentText(), "A&Z");
    QCOMPARE(f.Chosen(), {1});

    // Down twice reaches B, Right enters its submenu at B1, and Return takes it.
    f.Type({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return});
    f.Type({Qt::Key_Down, Qt::Key_Escape});
    QCOMPARE(f.box->currentText(), "B1");
    QCOMPARE(f.box->count(), 1);
    QCOMPARE(f.Chosen(), {20});
    // An item without a submenu reports its key twice, (1, 1); one in a submenu reports its parent
    // first, (2, 20). Escape reports nothing.
    QCOMPARE(changes, (QList<QVariantList>{{1, 1}, {2, 20}}));
}

void tst_ComboBoxVariants::menuIsRebuiltWithoutLeftovers()
{
    MenuFixture f;
    const int objects = f.box->findChildren<QObject*>().size();
    // Refills the menu from within the signal, while the chosen action is still being handled.
    connect(f.box, &YvMenuCustomCombox::SignalItemChange, f.box, [&f] { f.Fill(); });
    f.Fill();
    QCOMPARE(f.box->findChildren<QObject*>().size(), objects);

    f.Type({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return});
    QCOMPARE(f.box->currentText(), "B2");
    QCOMPARE(f.box->findChildren<QMenu*>().size(), 2);
}

void tst_ComboBoxVariants::menuSurvivesDeletionOfBox()
{
    MenuFixture whileOpen;
    whileOpen.Run([&whileOpen] { delete whileOpen.box; });
    QVERIFY(!QApplication::activePopupWidget());

    MenuFixture onChoice;
    // The lambda hangs on the window, as it deletes the sender in the middle of its signal.
    connect(onChoice.box, &YvMenuCustomCombox::SignalItemChange, &onChoice.window, [&] { delete onChoice.box; });
    onChoice.Type({Qt::Key_Down, Qt::Key_Return});
    QVERIFY(onChoice.window.findChildren<QComboBox*>().isEmpty());
}

YVGUI_TEST_MAIN(tst_ComboBoxVariants)

#include "tst_ComboBoxVariants.moc"
