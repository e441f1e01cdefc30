/*
 * Checks how blocks divide the bar's width, which block is checked after clicks and removals, and
 * how titles and icons are drawn. The tests act through mouse clicks and public calls, then
 * compare strings: tab names, or position marks with widths. A spy inside the bar gathers the
 * current indexes, and Take() empties it, so a comparison covers what came since the spy was last
 * emptied.
 */
#include "TabBarDriver.h"

#include <YvGui/tabs/bars/YvBlockTabBar.h>

using namespace TabBarDriver;
using namespace YVGUI;

namespace {

/// A bar that is shown first, and then gets one block for each letter of \a names.
struct Bar : YvBlockTabBar
{
    explicit Bar(const QString& names, int width = 300)
    {
        resize(width, height());
        Test::Show(*this);
        for (const QChar name : names)
            AddTab({name, {}});
    }

    /// The position mark and the width of each visible block.
    QString Row() const
    {
        QStringList blocks;
        for (const QWidget* block : Tabs(*this)) {
            if (block->isVisible())
                blocks << block->property("Position").toString() + QString::number(block->width());
        }
        return blocks.join(' ');
    }

    // Being a member, it connects before the constructor body runs, and so records an index ahead
    // of the slots that tests connect later.
    QSignalSpy changes{this, &YvBlockTabBar::SignalCurrentChanged};
};

} // namespace

class BlockTabBarTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Test::FlushDeletes(); }

    void blocksShareTheWidth()
    {
        Bar bar("ABC", 101);
        // 101 / 3 is 33, and the last block also takes the 2 pixels left over: it starts at 66 and
        // is 35 wide.
        QCOMPARE(bar.Row(), "First33 Mid33 End35");
        QCOMPARE(Tabs(bar).last()->geometry(), QRect(66, 0, 35, 32));
        bar.SetTabVisible(2, false);
        // With the last block hidden, the others get 50 each and the odd pixel stays free; with
        // the first hidden, the last block takes it.
        QCOMPARE(bar.Row(), "First50 End50");
        bar.SetTabVisible(2, true);
        bar.SetTabVisible(0, false);
        QCOMPARE(bar.Row(), "First50 End51");
        bar.SetTabVisible(0, true);
        // Here -1 stands for the last block, so A and B remain.
        bar.RemoveTab(-1);
        QCOMPARE(bar.Row(), "First50 End51");
        bar.Clear();
        bar.AddTab(BlockTabItemInfo{"D", {}});
        QCOMPARE(bar.Row(), "First101");
    }

    void oneBlockIsCheckedWhenTheSignalComes()
    {
        Bar bar("ABC");
        QCOMPARE(Checked(bar), "");
        QString seen;
        connect(&bar, &Bar::SignalCurrentChanged, this, [&] { seen += Checked(bar); });
        bar.SetTableEnable(1, false);
        for (const int index : {2, 2, 1, 0})
            ClickTab(bar, index);
        bar.SetCurrentTabIndex(3);
        bar.SetCurrentTabIndex(-1);
        // A second click on C signals again. The disabled B and the two indexes outside the list
        // signal nothing.
        QCOMPARE(Take(bar.changes), (Ints{2, 2, 0}));
        QCOMPARE(seen, "CCA");
    }

    void removal_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<Ints>("changes");
        // B moves into the place of A, and the change is signalled although the index is 0 as
        // before.
        QTest::newRow("first") << "ABC" << 0 << 0 << "B" << Ints{0};
        QTest::newRow("middle") << "ABC" << 1 << 1 << "A" << Ints{0};
        QTest::newRow("last") << "ABC" << 2 << -1 << "B" << Ints{1};
        // C stays current, and nothing is signalled although its index drops from 2 to 1.
        QTest::newRow("another") << "ABC" << 2 << 0 << "C" << Ints{};
        QTest::newRow("past the end") << "ABC" << 2 << 3 << "C" << Ints{};
        QTest::newRow("only") << "A" << 0 << 0 << "" << Ints{};
    }

    void removal()
    {
        QFETCH(QString, names);
        QFETCH(int, current);
        QFETCH(int, removed);
        Bar bar(names);
        bar.SetCurrentTabIndex(current);
        bar.changes.clear();
        bar.RemoveTab(removed);
        QTEST(Checked(bar), "checked");
        QTEST(Take(bar.changes), "changes");
    }

    void aSlotMayRemoveMoreBlocks()
    {
        Bar bar("ABC");
        connect(&bar, &Bar::SignalCurrentChanged, &bar, &Bar::RemoveTab);
        ClickTab(bar, 2);
        // Each removal makes the block before it current, which signals again from inside the
        // running slot, until no block is left.
        QCOMPARE(Take(bar.changes), (Ints{2, 1, 0}));
        QVERIFY(Tabs(bar).isEmpty());
    }

    void textsAreElidedForThePresentWidth()
    {
        Bar bar("A", 100);
        const QString title = "Recordings of the week";
        bar.SetTabTitle(0, title);
        bar.SetTabTitle(0, "");
        // The text gets 56 of the 100 pixels. The bar has to remember the full title, since the
        // wider block shows it again.
        QCOMPARE(Tabs(bar).first()->text(), bar.fontMetrics().elidedText(title, Qt::ElideRight, 56));
        bar.resize(400, 32);
        QCOMPARE(Tabs(bar).first()->text(), title);
    }

    void anIconTakesTheColourOfItsRole()
    {
        Bar bar("");
        const QString icon = ":/Style/icons/star-filled.svg";
        bar.AddTab({{"A", icon, BgImageGhostSub, BgImageGhost}, {"B", icon, BgImageNone, BgImageNone}});
        // Two blocks share 300 pixels, so (75, 16) is the middle of a block 150 wide and 32 high.
        const auto centre = [&](int index) { return Tabs(bar).at(index)->grab().toImage().pixelColor(75, 16); };
        QCOMPARE(Tabs(bar).first()->text(), "");
        QCOMPARE(centre(0), Test::Token("neutral-fg-2-normal"));
        QVERIFY(centre(1) != centre(0));
        bar.SetCurrentTabIndex(0);
        QCOMPARE(centre(0), Test::Token("brand-fg-1-normal"));
    }
};

YVGUI_TEST_MAIN(BlockTabBarTest)
#include "tst_BlockTabBar.moc"
