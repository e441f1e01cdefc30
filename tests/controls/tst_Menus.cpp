/*
 * Checks the check icons of YvAction, a YvMenu alone, a YvShadowMenu around its YvMenu, and the
 * YvDropButton that opens the pair; PlaceButtonDrop is tested as plain arithmetic. The button
 * tests share DropFixture. A choice goes from a mouse click on the menu to the button, which sends
 * the item's id first and its key second. The menu opens and closes at once, but the shadow, and
 * the button's checked state after a choice, follow in the event loop, hence the QTRY_VERIFY
 * calls.
 */
#include "TestSupport.h"

#include <YvGui/controls/dropbuttons/ButtonDropPlacement_p.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/controls/popups/YvCustomIconStyle.h>
#include <YvGui/controls/popups/YvShadowMenu.h>

#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

using namespace YVGUI;
using namespace Test;

namespace {

void Fill(YvMenu& menu)
{
    for (const char* text : {"One", "Two", "Three"})
        menu.AddAction(text);
}

// Clicks the middle of the row with a real mouse event, so a disabled item gets the chance to
// refuse it. The row counts hidden actions too and must exist.
void Choose(QMenu* menu, int row)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(row)).center());
}

/// A drop button with an enabled item and a disabled one.
struct DropFixture
{
    // The member initializers below have already built the button and its menu when this body
    // runs. The pointer is moved off the window at the end, so tests start without a hover.
    DropFixture()
    {
        button->AddActionItem({1, "First", "a"});
        button->AddActionItem({2, "Second", "b", false});
        window.setGeometry(100, 100, 300, 200);
        Show(window);
        Unhover(&window);
    }

    // The order of these members matters: the button needs the window, the shadow is looked up in
    // the button, and the menu comes from the shadow. Button and menu are QPointers because tests
    // delete the button and then ask whether both are gone.
    QWidget window;
    QPointer<YvDropButton> button = new YvDropButton("Export", &window);
    YvShadowMenu* shadow = button->findChild<YvShadowMenu*>();
    QPointer<YvMenu> menu = shadow->GetMenu();
};

} // namespace

class tst_Menus : public QObject
{
    Q_OBJECT

private slots:
    void actionIcon_data()
    {
        QTest::addColumn<Qt::CheckState>("state");
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<bool>("subMenu");
        QTest::addColumn<Qt::CheckState>("stored");
        QTest::addColumn<QString>("icon");
        QTest::newRow("box off") << Qt::Unchecked << true << false << Qt::Unchecked << "20_checkbox_off";
        // A leaf has no children to be half checked, so the state is stored as Checked with the
        // full icon. A branch, in the next row, keeps the half state.
        QTest::newRow("half leaf") << Qt::PartiallyChecked << true << false << Qt::Checked << "20_checkbox_allon";
        QTest::newRow("half branch") << Qt::PartiallyChecked << true << true << Qt::PartiallyChecked
                                     << "20_checkbox_halfon";
        QTest::newRow("radio on") << Qt::Checked << false << false << Qt::Checked << "radio_on";
        // Stored as Checked like the half leaf, yet drawn as off.
        QTest::newRow("half radio") << Qt::PartiallyChecked << false << false << Qt::Checked << "radio_off";
    }

    void actionIcon()
    {
        QFETCH(Qt::CheckState, state);
        QFETCH(bool, checkBox);
        QFETCH(bool, subMenu);
        QFETCH(QString, icon);
        YvAction action;
        action.setCheckable(true);
        action.SetChecked(false, false);
        // Must come before SetCheckState(), whose result for a half state depends on it.
        action.SetHasSubMenu(subMenu);
        action.SetCheckState(state, checkBox);

        QTEST(action.CheckState(), "stored");
        // Compared with the state passed in, not the stored one: the half leaf stores Checked
        // while isChecked() stays false.
        QCOMPARE(action.isChecked(), state == Qt::Checked);
        // QIcon has no comparison, so both sides are rendered and compared as images.
        QCOMPARE(action.icon().pixmap(20).toImage(), QPixmap(":/Style/public/" + icon + "_normal.svg").toImage());
    }

    void menuOwnsAStyleWithItsIconSize()
    {
        QPointer<QObject> style;
        {
            const YvMenu menu(16);
            QCOMPARE(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu), 16);
            // The menu's property holds a shared pointer to the style, and the QPointer here only
            // watches. When the block ends, the menu and its property go, and the style must go
            // with them.
            style = menu.property("_yv_ownedStyle").value<QSharedPointer<YvCustomIconStyle>>().data();
            QVERIFY(style);
        }
        QVERIFY(!style);
    }

    void menuStaysOnScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCursor::setPos(screen.center());
        YvMenu menu;
        Fill(menu);
        // Leaves 50 pixels below the corner, too few for three items, so the menu has to move up
        // until its bottom meets the screen's.
        menu.setGeometry(QRect({screen.right() - 150, screen.bottom() - 50}, menu.sizeHint()));
        menu.show();
        QCOMPARE(menu.geometry().bottom(), screen.bottom());
        QVERIFY(screen.contains(menu.geometry()));

        YvMenu sub;
        Fill(sub);
        sub.SetMenuLevel(2);
        sub.SetParentMenu(&menu);
        sub.setGeometry(QRect({400, 100}, sub.sizeHint()));
        sub.show();
        // A second-level menu with a parent is shifted 9 pixels to the left, 400 - 9 = 391, and
        // keeps its y.
        QCOMPARE(sub.geometry().topLeft(), QPoint(391, 100));
    }

    void mouseLeaveAndToolTips()
    {
        YvMenu menu;
        Fill(menu);
        menu.popup({100, 100});
        QSignalSpy left(&menu, &YvMenu::SgnMouseLeave);
        QEvent leave(QEvent::Leave);
        // The position of the cursor decides, not the event: the same leave event is ignored while
        // the cursor is over the menu and reported once it is elsewhere.
        QCursor::setPos(menu.geometry().center());
        QApplication::sendEvent(&menu, &leave);
        QCOMPARE(left.size(), 0);

        const QPoint second = menu.actionGeometry(menu.actions().at(1)).center();
        QHelpEvent help(QEvent::ToolTip, second, menu.mapToGlobal(second));
        QApplication::sendEvent(&menu, &help);
        QVERIFY(!QToolTip::isVisible());
        menu.UseToolTip(true);
        QApplication::sendEvent(&menu, &help);
        QCOMPARE(QToolTip::text(), "Two");

        QCursor::setPos(5, 5);
        QApplication::sendEvent(&menu, &leave);
        QVERIFY(!left.isEmpty());
    }

    void shadowFollowsItsMenu()
    {
        YvShadowMenu shadow;
        YvMenu* menu = shadow.GetMenu();
        Fill(*menu);
        shadow.popup({100, 100});
        // The position given to popup() is the shadow's left edge. The menu starts 6 pixels
        // further right, and the shadow reaches beyond it by 6 at the sides, 4 above and 10 below.
        QCOMPARE(menu->pos(), QPoint(106, 100));
        QTRY_VERIFY(shadow.isVisible());
        QCOMPARE(shadow.geometry(), menu->geometry().adjusted(-6, -4, 6, 10));
        menu->close();
        QTRY_VERIFY(!shadow.isVisible());

        // exec() blocks, so the click is queued beforehand and delivered by the event loop that
        // exec() runs.
        QTimer::singleShot(0, menu, [menu] { Choose(menu, 2); });
        QCOMPARE(shadow.exec({100, 100}), menu->actions().at(2));
        delete menu;
        // With its menu deleted, exec() must return null at once instead of waiting for a choice.
        QCOMPARE(shadow.exec(), nullptr);
    }

    void dropButtonReportsTheChosenItem()
    {
        DropFixture f;
        QStringList heard;
        connect(f.button, &YvDropButton::SignalMainBtnClicked, this, [&] { heard << "main"; });
        connect(f.button, qOverload<int>(&YvDropButton::SignalBtnClicked), this,
                [&](int id) { heard << QString::number(id); });
        connect(f.button, qOverload<QString>(&YvDropButton::SignalBtnClicked), this,
                [&](const QString& key) { heard << key; });

        QTest::mouseClick(f.button, Qt::LeftButton);
        QVERIFY(f.button->isChecked());
        // bottomLeft() is the last pixel row inside the button, and the menu starts 4 rows further
        // down.
        QCOMPARE(f.menu->pos(), f.button->mapToGlobal(f.button->rect().bottomLeft()) + QPoint(0, 4));
        QTRY_VERIFY(f.shadow->isVisible());
        QCOMPARE(f.shadow->size(), f.menu->size() + QSize(12, 14));

        // The second item is disabled: the click neither closes the menu nor adds to what is
        // heard.
        Choose(f.menu, 1);
        QVERIFY(f.menu->isVisible());
        Choose(f.menu, 0);
        QCOMPARE(heard, QStringList({"main", "1", "a"}));
        // The menu closes during the click, but the button stays checked until the event loop runs
        // again.
        QVERIFY(!f.menu->isVisible() && f.button->isChecked());
        QTRY_VERIFY(!f.button->isChecked());
    }

    void dropButtonClosesItsMenu()
    {
        DropFixture f;
        f.button->click();
        // The second click closes the menu and unchecks the button at once, with no wait.
        f.button->click();
        QVERIFY(!f.menu->isVisible() && !f.button->isChecked());

        // From here a click checks the button without opening the menu, and ShowMenu() is what
        // opens and closes it.
        f.button->SetExplicitShowMenu(true);
        f.button->click();
        QVERIFY(!f.menu->isVisible() && f.button->isChecked());
        f.button->ShowMenu(true);
        QTRY_VERIFY(f.shadow->isVisible());
        f.button->ShowMenu(false);
        QVERIFY(!f.menu->isVisible() && f.button->isChecked());
        QTRY_VERIFY(!f.button->isChecked());
    }

    void dropButtonMayBeDeletedByItsListener()
    {
        DropFixture f;
        // Deletes the button in the middle of its own signal, before the key signal is due. The
        // code that emits must not touch the button afterwards, and the menu has to go along with
        // it.
        connect(f.button, qOverload<int>(&YvDropButton::SignalBtnClicked), this, [&f] { delete f.button; });
        f.button->click();
        Choose(f.menu, 0);
        FlushDeletes();
        QVERIFY(!f.button && !f.menu);
    }

    void dropButtonMayBeClearedByItsListener()
    {
        DropFixture f;
        QSignalSpy keys(f.button, qOverload<QString>(&YvDropButton::SignalBtnClicked));
        // Removes the items between the id signal and the key signal. The key "a" still arrives,
        // so it must be read before the first signal goes out.
        connect(f.button, qOverload<int>(&YvDropButton::SignalBtnClicked), f.button, &YvDropButton::ClearActionItem);
        f.button->click();
        Choose(f.menu, 0);
        QCOMPARE(keys, QList<QVariantList>{{"a"}});
    }

    void dropButtonItems()
    {
        DropFixture f;
        const QString longText(80, 'W');
        // Uses id 1 a second time. The setters below reach just the first item with that id, so
        // this one stays visible.
        f.button->AddActionItem({1, longText, "again"});
        const QList<QAction*> actions = f.menu->actions();
        QVERIFY(actions[2]->text().size() < 20);
        QCOMPARE(actions[2]->toolTip(), longText);

        f.button->SetActionItemText(1, longText);
        f.button->SetActionItemVisible(1, false);
        f.button->SetActionItemEnable(2, true);
        f.button->AdjustMenu();
        QCOMPARE(actions[0]->text(), longText);
        // AddActionItem() shortens a long text and puts the full one in the tool tip;
        // SetActionItemText() does neither, so the tip still says "First".
        QCOMPARE(actions[0]->toolTip(), "First");
        QVERIFY(!actions[0]->isVisible() && actions[1]->isEnabled() && actions[2]->isVisible());

        f.button->ClearActionItem();
        f.button->AddActionItem({3, "Only", "c", false});
        QCOMPARE(f.menu->actions().size(), 1);
        QVERIFY(!f.menu->actions().first()->isEnabled());

        // Nothing is compared from here on: the test passes if adding and clicking work without
        // the shadow.
        delete f.shadow;
        f.button->AddActionItem({4, "Lost", "d"});
        f.button->click();
    }

    void dropButtonArrowAndWidthFollowTheType()
    {
        DropFixture f;
        // Looks at the 16 by 16 square near the right edge where the arrow is drawn and counts the
        // pixels close to the token's colour.
        const auto arrowPixels = [&f](const char* token) {
            return CountPixels(f.button->grab({f.button->width() - 29, 8, 16, 16}).toImage(), Token(token), 48);
        };
        QVERIFY(arrowPixels("neutral-fg-oncolor") > 0);
        f.button->SetGhostSubStyle();
        QVERIFY(arrowPixels("neutral-fg-2-normal") > 0);
        f.button->SetDrawDropIconVisble(false);
        QCOMPARE(arrowPixels("neutral-fg-2-normal"), 0);

        f.button->SetOnlyIconWidth();
        f.button->UpdateTextWidth();
        // The icon-only width ignores the text and survives UpdateTextWidth(). After SetSubStyle()
        // the same call gives the text's width plus 44.
        QCOMPARE(f.button->width(), 64);
        f.button->SetSubStyle();
        f.button->UpdateTextWidth();
        QCOMPARE(f.button->width(), f.button->fontMetrics().horizontalAdvance("Export") + 44);
    }

    void dropPlacementFlipsAtTheDesktopsEdges()
    {
        const auto place = [](const QPoint& corner) {
            return PlaceButtonDrop(kDropButtonRule, corner, {100, 200}, {0, 0, 800, 600});
        };
        // Fits exactly: 700 + 100 = 800 and 396 + 4 + 200 = 600, so neither direction flips.
        QCOMPARE(place({700, 396}), QPoint(700, 400));
        // One pixel too far both ways. The left edge becomes 701 - 100 = 601, and the top 397 -
        // 200 - 36 = 161.
        QCOMPARE(place({701, 397}), QPoint(601, 161));

        // Against the screen of the corner, not the desktop from its origin.
        const QRect right(1280, 0, 1920, 1080);
        QCOMPARE(PlaceButtonDrop(kDropButtonRule, {1200, 400}, {240, 100}, {0, 0, 1280, 1024}), QPoint(960, 404));
        QCOMPARE(PlaceButtonDrop(kDropButtonRule, {1300, 400}, {240, 100}, right), QPoint(1300, 404));
        // This rule goes 32 above the corner where the other goes 36: 1000 - 100 - 32 = 868.
        QCOMPARE(PlaceButtonDrop(kMultiSelectButtonRule, {1300, 1000}, {240, 100}, right), QPoint(1300, 868));
        // With room on neither side it stays on the screen.
        QCOMPARE(PlaceButtonDrop(kDropButtonRule, {1300, 400}, {240, 100}, {1250, 0, 100, 600}), QPoint(1250, 404));
    }
};

YVGUI_TEST_MAIN(tst_Menus)
#include "tst_Menus.moc"
