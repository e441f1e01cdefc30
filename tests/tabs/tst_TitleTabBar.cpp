/*
 * Exercises YvTitleTabBar through real buttons, its overflow menu and its setters. A Bar holds
 * tabs of a known width, so the expected positions can be worked out as multiples of 100, and its
 * spy collects the indexes reported as current. The tests cover selection, insertion and removal,
 * slots that change or delete the bar, the room for tabs, and the look of a tab in its modes and
 * states.
 */
#include "TabBarDriver.h"

#include <YvGui/tabs/bars/YvTitleTabBar.h>

#include <QPropertyAnimation>

using namespace TabBarDriver;
using namespace YVGUI;

namespace {

constexpr int kTabWidth = 100;

/// A shown bar with one tab of kTabWidth for each letter of \a names.
struct Bar : YvTitleTabBar
{
    // An empty \a names gives a bar without tabs. The minimum width is set before the tabs are
    // added, and single letters are short enough to keep to it.
    explicit Bar(const QString& names, int width = 700)
    {
        SetTabMinWidth(kTabWidth);
        for (const QChar name : names)
            AddTab({name, {}});
        resize(width, 40);
        Test::Show(*this);
        Test::Unhover(this);
    }

    // Set up before the constructor's body runs, so it also hears what filling the bar emits.
    // insertionKeepsTheCurrentTab() relies on that being nothing.
    QSignalSpy changes{this, &YvTitleTabBar::SignalCurrentChanged};
};

QPixmap Swatch(Qt::GlobalColor color)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TitleTabBarTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Test::FlushDeletes(); }

    void clicksSelectAndTheIndicatorSlides()
    {
        Bar bar("ABC");
        QCOMPARE(Checked(bar), "A");
        ClickTab(bar, 0);
        QCOMPARE(Checked(bar), "A");
        ClickTab(bar, 2);
        bar.SetCurrentTabIndex(3);
        bar.SetCurrentTabIndex(-1);
        // The 0 comes from the click on A, which was current already: a click is reported even
        // then. The indexes 3 and -1 are out of range and change nothing.
        QCOMPARE(Take(bar.changes), (Ints{0, 2}));
        QCOMPARE(Checked(bar), "C");
        // The slide towards C has not advanced yet.
        QCOMPARE(bar.property("indicatorPos"), 0);

        // The tab moves while the indicator is on its way.
        bar.SetTabVisible(1, false);
        QTRY_COMPARE(bar.findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
        // Hiding B moves C from 200 to 100, and the running slide has to end at the new place.
        QCOMPARE(IndicatorSpan(bar), (Ints{100, 199}));

        bar.SetAnimationEnable(false);
        bar.SetCurrentTabIndex(0);
        QCOMPARE(IndicatorSpan(bar), (Ints{0, 99}));
    }

    void theIndicatorJumpsWhenNoTabWasCurrent()
    {
        Bar bar("AB");
        // The first round hides both tabs, which leaves none current; the second shows them again
        // and must not select one.
        for (const bool visible : {false, true}) {
            bar.SetTabVisible(0, visible);
            bar.SetTabVisible(1, visible);
        }
        QCOMPARE(bar.CurrentTabIndex(), -1);
        bar.SetCurrentTabIndex(1);
        // With no tab to slide from, the indicator is at the second tab's left edge at once.
        QCOMPARE(bar.property("indicatorPos"), kTabWidth);
    }

    void insertionKeepsTheCurrentTab()
    {
        Bar bar("A");
        bar.AddTab({"B", {}}, 0);
        bar.AddTab({"C", {}}, -5);
        bar.AddTab({"D", {}}, 9);
        QCOMPARE(bar.CurrentTabIndex(), 1);
        QCOMPARE(Checked(bar), "A");
        QVERIFY(bar.changes.isEmpty());
        Ints lefts;
        for (const QWidget* tab : Tabs(bar))
            lefts << tab->x();
        // The buttons are listed in the order of their creation, A to D. B went in front of A,
        // while both -5 and 9 append, so the bar reads BACD.
        QCOMPARE(lefts, (Ints{100, 0, 200, 300}));
    }

    void removingAndHiding_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<Ints>("hidden");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<Ints>("changes");
        // An index past the end of the bars here, for which RemoveTab() does nothing.
        const int none = 9;
        // B stays current but goes from index 1 to 0, and the new index is reported.
        QTest::newRow("remove before") << "ABC" << 1 << Ints{} << 0 << "B" << Ints{0};
        QTest::newRow("remove after") << "ABC" << 1 << Ints{} << 2 << "B" << Ints{};
        // C takes over index 1 from the removed B. The number is the same, so no change is
        // reported although the tab is another.
        QTest::newRow("successor keeps the index") << "ABC" << 1 << Ints{} << 1 << "C" << Ints{};
        // After the removal the bar holds A, C and D; C is hidden, so D at index 2 follows.
        QTest::newRow("successor is visible") << "ABCD" << 1 << Ints{2} << 1 << "D" << Ints{2};
        // Removes C, the last tab. Nothing comes after it and B is hidden, so the choice falls
        // back to A.
        QTest::newRow("negative is the last") << "ABC" << 2 << Ints{1} << -1 << "A" << Ints{0};
        QTest::newRow("remove the only one") << "A" << 0 << Ints{} << 0 << "" << Ints{};
        QTest::newRow("remove from none") << "" << 0 << Ints{} << -1 << "" << Ints{};
        // Hiding B selects C, hiding C selects A, and hiding A leaves none, reported as -1.
        // Removing the only tab, above, reports nothing.
        QTest::newRow("hide all") << "ABC" << 1 << Ints{1, 2, 0} << none << "" << Ints{2, 0, -1};
    }

    void removingAndHiding()
    {
        QFETCH(QString, names);
        QFETCH(int, current);
        QFETCH(Ints, hidden);
        QFETCH(int, removed);
        Bar bar(names);
        bar.SetCurrentTabIndex(current);
        // Drops the report of the selection just made, so that only hiding and removing count.
        bar.changes.clear();
        for (const int index : hidden)
            bar.SetTabVisible(index, false);
        bar.RemoveTab(removed);
        QTEST(Checked(bar), "checked");
        QTEST(Take(bar.changes), "changes");
    }

    void aSlotMayChangeOrDeleteTheBar()
    {
        auto* bar = new Bar("ABC");
        bar->SetCurrentTabIndex(2);
        QString seen;
        // The slot replaces the tabs, among them the clicked one, while the click is still being
        // handled. It must find B checked already, and the bar must not go back to the old index 1
        // afterwards.
        const auto refill = connect(bar, &Bar::SignalCurrentChanged, this, [&] {
            seen = Checked(*bar);
            bar->Clear();
            bar->AddTab({{"X", {}}, {"Y", {}}});
        });
        ClickTab(*bar, 1);
        QCOMPARE(seen, "B");
        QCOMPARE(Shown(*bar), "XY");
        QCOMPARE(Checked(*bar), "X");
        QCOMPARE(bar->CurrentTabIndex(), 0);

        disconnect(refill);
        const QPointer<QObject> alive(bar);
        // The bar dies inside its own signal, so neither it nor ClickTab() may touch it after the
        // emission.
        connect(bar, &Bar::SignalCurrentChanged, this, [bar] { delete bar; });
        ClickTab(*bar, 1);
        QVERIFY(!alive);
    }

    void overflowGoesIntoTheMenu()
    {
        Bar bar("ABCDEFG", 350);
        QCOMPARE(Shown(bar), "ABC");
        // Three tabs take 300 of the 350 pixels. The button follows 12 pixels behind them, centred
        // in the height: (40 - 24) / 2 = 8.
        QCOMPARE(More(bar)->geometry(), QRect(312, 8, 24, 24));

        bar.SetTabVisible(4, false);
        bar.SetTabEnable(5, false);
        // The brackets mark the disabled F, and the hidden E is left out.
        QCOMPARE(MenuTexts(bar), "D(F)G");
        // D counts as visible although it is only in the menu: IsVisible() tells what was set, not
        // what fits. Index 7 is past the end.
        QVERIFY(bar.IsVisible(3) && !bar.IsVisible(4) && !bar.IsEnable(5) && !bar.IsEnable(7));

        // At 360 pixels still only three tabs fit, so the menu must keep its actions instead of
        // building new ones.
        const QPointer<QAction> entry = Menu(bar)->actions().first();
        bar.resize(360, 40);
        QVERIFY(entry);

        // Entry 2 of D, F and G is G, tab 6. The bar moves on until G is the last tab shown,
        // passing over the hidden E.
        ChooseFromMenu(bar, 2);
        QCOMPARE(Take(bar.changes), Ints{6});
        QCOMPARE(Shown(bar), "DFG");
        QCOMPARE(MenuTexts(bar), "ABC");

        bar.SetCurrentTabIndex(1);
        // B was in front of the tabs shown, so the bar goes back just far enough to make it the
        // first.
        QCOMPARE(Shown(bar), "BCD");

        // Without E there are six tabs, which need 600 pixels.
        bar.resize(601, 40);
        QCOMPARE(Shown(bar), "ABCDFG");
        QVERIFY(More(bar)->isHidden());
    }

    void nothingReachesUnderTheCornerWidget()
    {
        Bar bar("ABCD");
        auto* corner = new QWidget(&bar);
        corner->setFixedWidth(50);
        bar.SetMargins(30, 0, 10, 0);
        bar.SetTabSpace(20);
        bar.SetCornerWidget(corner);
        for (int width = 260; width < 600; width += 7) {
            bar.resize(width, 40);
            QCOMPARE(corner->geometry(), QRect(width - 60, 0, 50, 40));
            QCOMPARE(Tabs(bar).first()->x(), 30);
            // The left margin takes 30, and four tabs with three gaps of 20 take 460. The corner
            // widget and the right margin make up 60 of the 62.
            QCOMPARE(Shown(bar) == "ABCD", width > 30 + 460 + 62);
            for (const QWidget* button : bar.findChildren<QPushButton*>())
                QVERIFY(!button->isVisible() || button->geometry().right() < corner->x());
        }

        // The bar must notice that the corner widget is gone. Its room is free again, and 30 + 460
        // + 10 fills the 500 pixels exactly.
        delete corner;
        bar.resize(500, 40);
        QVERIFY(!bar.CornerWidget());
        QCOMPARE(Shown(bar), "ABCD");
    }

    void withoutTheMenuTheCurrentTabNarrows()
    {
        Bar bar("ABC");
        bar.SetMoreBtnEnable(false);
        bar.resize(270, 40);
        // The tabs need 300 pixels, so the current one gives up the missing 30.
        QCOMPARE(Tabs(bar).at(0)->width(), 70);
        ClickTab(bar, 1);
        QCOMPARE(Tabs(bar).at(0)->width(), kTabWidth);
        QCOMPARE(Tabs(bar).at(1)->width(), 70);
        bar.resize(200, 40);
        // The two other tabs fill the 200 pixels and would leave nothing for the current one, so
        // it keeps its full width.
        QCOMPARE(Tabs(bar).at(1)->width(), kTabWidth);
        QVERIFY(!More(bar));
    }

    void textsAndWidthsFollowTheMode()
    {
        Bar bar("AB");
        bar.SetTabMinWidth(0);
        const QString longText(80, 'w');
        bar.SetTabText(1, longText);
        const QPushButton* first = Tabs(bar).at(0);
        const QPushButton* second = Tabs(bar).at(1);
        // Holds only while the first tab shows the text A.
        const auto padding = [first] { return first->width() - first->fontMetrics().horizontalAdvance("A"); };
        QCOMPARE(padding(), 48);
        // The long text meets the upper limit of a tab's width; it is elided, and the tip gives it
        // in full.
        QCOMPARE(second->width(), 256);
        QVERIFY(second->text().endsWith(QChar(0x2026)));
        QCOMPARE(second->toolTip(), longText);

        bar.SetTitleTabBarType(CheckedTabText);
        QCOMPARE(first->property("TitleTabType"), "Icon");
        QCOMPARE(padding(), 80);
        // Only the current tab has a text in this mode, so the second shrinks to a width without
        // one.
        QCOMPARE(second->width(), 72);
        bar.SetTitleTabBarType(NoTabText);
        QCOMPARE(first->text(), "");

        bar.SetIsLogin(true);
        bar.SetTitleTabBarType(AllTabsText);
        QCOMPARE(first->property("TitleTabType"), "Login");
        QCOMPARE(padding(), 12);

        bar.SetTabText(0, "R&D");
        // Qt turns an ampersand in a button's text into a shortcut, here Alt+D, unless it is
        // escaped.
        QVERIFY(first->shortcut().isEmpty());
    }

    void anIconTabShowsTheImageOfItsState()
    {
        Bar bar("A");
        bar.SetTitleTabBarType(NoTabText);
        bar.AddTab({"B",
                    {{TitleTabNormal, Swatch(Qt::red)},
                     {TitleTabHovered, Swatch(Qt::green)},
                     {TitleTabPressed, Swatch(Qt::blue)},
                     {TitleTabDisabled, Swatch(Qt::cyan)},
                     {TitleTabChecked, Swatch(Qt::yellow)}}});
        QPushButton* tab = Tabs(bar).at(1);
        // The point (20, 15) lies within the icon. The tab remains checked when it is hovered, so
        // green shows that hovering outranks checking, and blue that pressing outranks hovering.
        const auto color = [tab] { return tab->grab().toImage().pixelColor(20, 15); };
        QCOMPARE(color(), Qt::red);
        bar.SetCurrentTabIndex(1);
        QCOMPARE(color(), Qt::yellow);
        Test::Hover(tab);
        QCOMPARE(color(), Qt::green);
        tab->setDown(true);
        QCOMPARE(color(), Qt::blue);
        bar.SetTabEnable(1, false);
        QCOMPARE(color(), Qt::cyan);
    }

    // The highlight marks the current tab; a line at the foot of the column would mark none.
    void aColumnSkipsHiddenTabsAndKeepsItsTextReadable()
    {
        Bar bar("ABC", 150);
        bar.resize(150, 200);
        bar.SetTabSpace(4);
        bar.SetTitleTabBarShowType(VerticalTabs);
        bar.SetTabVisible(1, false);
        bar.SetTabText(0, "MMM");
        Test::Unhover(&bar);
        QCOMPARE(Shown(bar), "MMMC");
        QVERIFY(More(bar)->isHidden());
        // The hidden B leaves neither its height nor a second gap: 10 pixels above A, 40 for A and
        // one gap of 4 put C at 54.
        QCOMPARE(Tabs(bar).at(2)->geometry(), QRect(0, 54, 150, 40));

        // Cutting the edges off leaves 120 x 30 = 3600 pixels, of which more than 3000 must show
        // the highlight. The text needs over 20 pixels near its own colour, as its edges are
        // blended.
        const QImage inside = bar.grab(Tabs(bar).at(0)->geometry().adjusted(15, 5, -15, -5)).toImage();
        QVERIFY(Test::CountPixels(inside, Test::Token("neutral-fg-5-normal")) > 3000);
        QVERIFY(Test::CountPixels(inside, Test::Token("neutral-bg-1-normal"), 40) > 20);
        QCOMPARE(IndicatorSpan(bar), Ints());
        QTest::mouseClick(Tabs(bar).at(2), Qt::LeftButton);
        QCOMPARE(IndicatorSpan(bar), Ints());
    }
};

YVGUI_TEST_MAIN(TitleTabBarTest)
#include "tst_TitleTabBar.moc"
