/*
 * Drives a bar of closable tabs by mouse, keyboard and public calls, in two types: ShrinkTabs
 * narrows the tabs to keep them in the bar, and OverflowTabs moves those without room into a menu.
 * A test builds a Bar, acts on it and reads back the shown or checked tabs as joined titles. The
 * spies listen from before the first tab is added, so signals from the set-up have to be taken or
 * cleared before later ones are counted. Expected sizes depend on the style, through HasCards()
 * and Gap().
 */
#include "TabBarDriver.h"

#include <YvGui/tabs/bars/YvBrowserTabBar.h>

using namespace TabBarDriver;
using namespace YVGUI;

namespace {

enum Option { Plain = 0, WithNewButton = 1, WithIcons = 2 };

/// A shown bar with one tab, 100 pixels wide, for each letter of \a names.
struct Bar : YvBrowserTabBar
{
    Bar(BrowserTabBarType type, const QString& names, int options = Plain, int width = 700)
    {
        SetTabBarType(type);
        SetTabWidth(100);
        SetNewTabBtn(options & WithNewButton);
        for (const QChar name : names) {
            if (options & WithIcons)
                AddTab(name, ":/Style/icons/dome.svg");
            else
                AddTab(name);
        }
        resize(width, height());
        Test::Show(*this);
        // A pointer that happens to rest on a tab would change how the tab is drawn, its separator
        // for one.
        Test::Unhover(this);
    }

    QSignalSpy changes{this, &YvBrowserTabBar::SignalCurrentChanged};
    QSignalSpy closeRequests{this, &YvBrowserTabBar::SignalTabCloseRequested};
};

bool HasCards()
{
    return Test::StyleType() == GuiStyleWhiteBlue;
}

int Gap()
{
    return HasCards() ? 4 : 0;
}

QString WithSeparator(const QWidget& bar)
{
    return Names(bar, [](QPushButton* tab) {
        // The separator is looked for in the tab's rightmost column, at half its height.
        const QImage image = tab->grab().toImage();
        return image.pixelColor(tab->width() - 1, tab->height() / 2) == Test::Token("neutral-stroke-1-normal");
    });
}

void AddForms()
{
    QTest::addColumn<int>("options");
    QTest::newRow("titles") << int(Plain);
    QTest::newRow("icons") << int(WithIcons);
}

} // namespace

class BrowserTabBarTest : public QObject
{
    Q_OBJECT

private slots:
    void theUserAddsAndClosesATab()
    {
        Bar bar(ShrinkTabs, "A", WithNewButton);
        // Adding the first tab to a shrinking bar makes it current, which the spy has already
        // recorded.
        QCOMPARE(Take(bar.changes), Ints{0});
        QStringList log;
        connect(&bar, &Bar::SignalCurrentChanged, this, [&](int i) { log << QString("current %1").arg(i); });
        connect(&bar, &Bar::SignalNewTab, this, [&](int i) { log << QString("new %1").arg(i); });

        QTest::mouseClick(Test::Child(bar, "btnNew"), Qt::LeftButton);
        QCOMPARE(Checked(bar), "New Tab");
        QTest::mouseClick(Test::Child(*Tabs(bar).at(1), "closeBtn"), Qt::LeftButton);
        // The request comes later, from the event loop, and not within the click. It is no more
        // than a request: both tabs stay until RemoveTab() is called.
        QVERIFY(bar.closeRequests.isEmpty());
        QVERIFY(bar.closeRequests.wait());
        QCOMPARE(Take(bar.closeRequests), Ints{1});
        QCOMPARE(Tabs(bar).size(), 2);

        bar.RemoveTab(1);
        QCOMPARE(log, (QStringList{"current 1", "new 1", "current 0"}));
    }

    void aDoubleClickClosesUnlessTheButtonWasEverHidden()
    {
        Bar bar(OverflowTabs, "AB");
        connect(&bar, &Bar::SignalTabCloseRequested, &bar, &Bar::RemoveTab);
        // Showing the button again does not bring the double click back, so only B, at index 1,
        // asks to be closed.
        bar.SetTabBtnCloseVisible(0, false);
        bar.SetTabBtnCloseVisible(0, true);
        for (QPushButton* tab : Tabs(bar))
            QTest::mouseDClick(tab, Qt::LeftButton);
        QVERIFY(bar.closeRequests.wait());
        QCOMPARE(Take(bar.closeRequests), Ints{1});
        QCOMPARE(Shown(bar), "A");
    }

    void removalSettlesTheCurrentTab()
    {
        Bar bar(ShrinkTabs, "ABCD");
        bar.SetCurrentTabIndex(1);
        bar.changes.clear();
        // Neither -1 nor 4 is the index of a tab here, so these three calls change nothing. In
        // particular, -1 does not mean the last tab: D is still needed below.
        bar.RemoveTab(-1);
        bar.RemoveTab(4);
        bar.SetCurrentTabIndex(4);
        // B stays current but moves from 1 to 0, which is signalled. Removing B itself then makes
        // D current, at index 1 behind C.
        bar.RemoveTab(0);
        QCOMPARE(Checked(bar), "B");
        bar.RemoveTab(0);
        QCOMPARE(Checked(bar), "D");
        bar.SetCurrentTabIndex(-1);
        QCOMPARE(Checked(bar), "");
        bar.RemoveTab(0);
        bar.RemoveTab(0);
        QCOMPARE(Take(bar.changes), (Ints{0, 1, 0}));
    }

    void mouseAndKeyboardEachSelectOnce_data() { AddForms(); }

    void mouseAndKeyboardEachSelectOnce()
    {
        QFETCH(int, options);
        Bar bar(OverflowTabs, "ABC", options);
        QCOMPARE(Checked(bar), "");
        ClickTab(bar, 1);
        ClickTab(bar, 1);
        QCOMPARE(Checked(bar), "B");
        QTest::keyClick(Tabs(bar).at(2), Qt::Key_Space);
        QTest::keyClick(Tabs(bar).at(2), Qt::Key_Space);
        QCOMPARE(Checked(bar), "C");
        // Each click or key press signals once, even when its tab is already current.
        QCOMPARE(Take(bar.changes), (Ints{1, 1, 2, 2}));
    }

    void aSlotMayRemoveTheClickedTab_data() { AddForms(); }

    void aSlotMayRemoveTheClickedTab()
    {
        QFETCH(int, options);
        Bar bar(ShrinkTabs, "ABC", options);
        connect(&bar, &Bar::SignalCurrentChanged, this, [&](int index) {
            // The tab goes while its own click is still being handled, so the bar must not use it
            // after signalling. C then becomes current at index 1, and the test for 0 keeps the
            // slot from removing more.
            if (index == 0)
                bar.RemoveTab(0);
        });
        // Tabs with icons are tried with the right button, which selects as well.
        QTest::mouseClick(Tabs(bar).at(0), options & WithIcons ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(Shown(bar), "BC");
        QCOMPARE(Checked(bar), "C");
    }

    void tabsShrinkToStayInTheBar()
    {
        Bar bar(ShrinkTabs, "ABCDEFGHIJKLMNOPQRST", WithNewButton, 666);
        const int width = HasCards() ? 26 : 30;
        // In both styles a tab and its gap take 30 pixels, as 26 + 4 or 30 + 0. The last tab thus
        // starts at 19 * 30 = 570 and the button at 600 + 10 = 610.
        QCOMPARE(Tabs(bar).last()->geometry(), QRect(19 * (width + Gap()), 0, width, 32));
        QCOMPARE(Test::Child(bar, "btnNew")->pos(), QPoint(20 * (width + Gap()) + 10, 8));
        QVERIFY(bar.rect().contains(Test::Child(bar, "btnNew")->geometry()));
    }

    void aBarWithoutRoomSurvives()
    {
        Test::Warnings warnings;
        for (const BrowserTabBarType type : {ShrinkTabs, OverflowTabs}) {
            Bar bar(type, "AB", WithNewButton);
            // Drops whatever building the bar has warned of, so that only the steps below count.
            warnings.Take();
            bar.resize(20, bar.height());
            bar.SetTabWidth(0);
            bar.AddTab("C");
            QCOMPARE(Shown(bar), type == ShrinkTabs ? "ABC" : "");
            // The tabs behind a removed one move up, so index 0 reaches A, B and C in turn.
            for (int i = 0; i < 3; ++i)
                bar.RemoveTab(0);
            QCOMPARE(warnings.Take(), "");
        }
    }

    void overflowGoesIntoTheMenu_data() { AddForms(); }

    void overflowGoesIntoTheMenu()
    {
        QFETCH(int, options);
        Bar bar(OverflowTabs, "ABCDEF", options, 300);
        QCOMPARE(bar.height(), HasCards() ? 32 : 52);
        // Three tabs would fill the 300 pixels and leave no room for the menu button. After two
        // tabs it stands at x = 212, or 220 with cards.
        QCOMPARE(Shown(bar), "AB");
        QCOMPARE(More(bar)->x(), 2 * (100 + Gap()) + 12);
        bar.SetTabTitle(3, "d");
        QCOMPARE(MenuTexts(bar), "CdEF");

        ChooseFromMenu(bar, 0);
        QCOMPARE(Shown(bar), "Cd");
        // The menu lists the tabs that are not shown, now A, B, E and F, so row 3 is F with index
        // 5. E is shown along with it, so both places stay filled.
        ChooseFromMenu(bar, 3);
        QCOMPARE(Shown(bar), "EF");
        QCOMPARE(Checked(bar), "F");
        QCOMPARE(Take(bar.changes), (Ints{2, 5}));

        // This leaves 28 pixels beyond the six tabs and their five gaps, enough to show them all
        // without the menu.
        bar.resize(28 + 600 + 5 * Gap(), bar.height());
        QCOMPARE(Shown(bar), "ABCdEF");
        QVERIFY(More(bar)->isHidden());
    }

    void theTabKeyWalksTabsThenButtons()
    {
        Bar bar(OverflowTabs, "ABCD", WithNewButton, 350);
        // An overflowing bar uses another button for new tabs than the btnNew of a shrinking one.
        QWidget* newButton = Test::Child(bar, "btnNewForHighImiTation");
        QCOMPARE(newButton->x(), More(bar)->x() + 24 + 12);

        Tabs(bar).first()->setFocus();
        // C and D are in the menu, and the focus chain passes over hidden widgets, so the menu
        // button follows B.
        for (QWidget* next : QWidgetList{Tabs(bar).at(1), More(bar), newButton}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            QCOMPARE(next->property("TabType"), "True");
        }
    }

    void titlesAreElidedAndLiteral()
    {
        Bar bar(ShrinkTabs, "A");
        const QString title(40, 'w');
        bar.SetTabTitle(0, title);
        // Of the tab's 100 pixels the title gets 82 with cards and 40 without. GetTabTitle()
        // returns the shortened text, while the tool tip keeps the whole title.
        QCOMPARE(bar.GetTabTitle(0), bar.fontMetrics().elidedText(title, Qt::ElideRight, HasCards() ? 82 : 40));
        QCOMPARE(Shown(bar), title);
        // Left as it is, the & in a button's text would make D a shortcut.
        bar.SetTabTitle(0, "R&D");
        QCOMPARE(bar.GetTabTitle(0), "R&D");
        QVERIFY(Tabs(bar).first()->shortcut().isEmpty());
        QCOMPARE(bar.GetTabTitle(1), "");
    }

    void separatorsAvoidTheCurrentAndTheHoveredTab()
    {
        Bar bar(ShrinkTabs, "ABCDE");
        const auto expected = [](const char* names) { return QString(HasCards() ? "" : names); };
        bar.SetCurrentTabIndex(1);
        // The current tab and the one before it have no separator, here B and A. Hovering does the
        // same: over C it takes those of C and B, over E those of E and D.
        QCOMPARE(WithSeparator(bar), expected("CDE"));
        Test::Hover(Tabs(bar).at(2));
        QCOMPARE(WithSeparator(bar), expected("DE"));
        Test::Hover(Tabs(bar).at(4));
        QCOMPARE(WithSeparator(bar), expected("C"));
    }
};

YVGUI_TEST_MAIN(BrowserTabBarTest)
#include "tst_BrowserTabBar.moc"
