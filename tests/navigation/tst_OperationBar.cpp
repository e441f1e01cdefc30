/*
 * Checks a bar of buttons that moves those without room into the menu of a "More" button. Most
 * tests build a Bar, change its width, its buttons or their texts, and read the result from
 * Split(), which writes the row and the menu as one string. The bar may lay itself out later than
 * the change, so results are mostly awaited with QTRY macros. Other tests cover the width of a
 * button, the signal shared by buttons and menu entries, and the image of a checked button.
 */
#include "TestSupport.h"

#include <YvGui/controls/popups/YvShadowMenu.h>
#include <YvGui/navigation/containers/YvOperBarWidget.h>
#include <YvGui/theme/ItemPixmapValue.h>

#include <QHBoxLayout>
#include <QMenu>

using namespace YVGUI;
using Test::Child;

namespace {

/// A bar with \a count of the buttons "a" to "e", each 100 pixels wide.
struct Bar : YvOperBarWidget
{
    explicit Bar(int count = 5)
    {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            // Tested before a button is added, so Bar(3) gets "a", "b" and "c", and a count above
            // five just adds all five.
            if (count-- == 0)
                break;
            PushButtonParam param;
            // The name, by which the bar finds a button, is also its text, so Split() spells out
            // names.
            param.objectName = param.text = name;
            param.fixedSize = true;
            param.size = {100, 32};
            AddButton(param);
        }
    }

    /// The row and the menu, such as "ab|cde".
    QString Split() const
    {
        QString split;
        // Only names of one character match, which keeps "BtnMore" out of the row.
        for (const QPushButton* button : findChildren<QPushButton*>(QRegularExpression("^.$")))
            split += button->isVisible() ? button->text() : "";
        split += more->isVisible() ? "|" : "";
        // The menu has an entry for each button, and those of buttons in the row are hidden, so
        // only visible entries count.
        for (const QAction* action : menu->actions())
            split += action->isVisible() ? action->text() : "";
        return split;
    }

    // Initialised after the base class, which creates both, and before the constructor's body adds
    // the buttons.
    QPushButton* const more = Child<QPushButton>(*this, "BtnMore");
    QMenu* const menu = findChild<YvShadowMenu*>()->GetMenu();
};

} // namespace

class tst_OperationBar : public QObject
{
    Q_OBJECT

private slots:
    void overflowFollowsTheWidth()
    {
        Bar bar;
        Test::Show(bar);
        const int moreRoom = Child(bar, "widgetMore")->minimumWidth();
        const int full = 3 * 120 + 100 + moreRoom; // The fourth button decides: the last leaves no room for "More".
        // A button counts for 120 pixels and the last one in the row for 100: "a" and "b" need 120
        // + 100 = 220 besides the room for "More". The widths go down and up again, so a split
        // left over from an earlier width would show.
        const QList<QPair<int, QString>> cases{
            {full, "abcde"},      {99 + moreRoom, "|abcde"}, {100 + moreRoom, "a|bcde"}, {220 + moreRoom, "ab|cde"},
            {full - 1, "abc|de"}, {full, "abcde"},
        };
        for (const auto& [width, split] : cases) {
            bar.resize(width, 32);
            QTRY_COMPARE(bar.Split(), split);
        }
        QCOMPARE(bar.sizeHint().width(), full);
    }

    void moreTakesTheRoomOfItsTextAsShown_data()
    {
        QTest::addColumn<int>("buttons");
        // The bar's width without that of the text "More", which depends on the font and is added
        // in the test.
        QTest::addColumn<int>("widthLessText");
        QTest::addColumn<QString>("split");

        // With t the width of the bounding rectangle of "More": the second button needs 120 + 100 + t + 97.
        QTest::newRow("all three fit") << 3 << 317 << "abc";
        QTest::newRow("a pixel short of room for More") << 3 << 316 << "a|bc";
    }

    void moreTakesTheRoomOfItsTextAsShown()
    {
        QFETCH(int, buttons);
        QFETCH(int, widthLessText);
        QFETCH(QString, split);

        Bar bar(buttons);
        Test::Show(bar);
        // Measured after showing, when the style has set the font.
        const int text = bar.more->fontMetrics().boundingRect("More").width();
        bar.resize(widthLessText + text, 32);
        QTRY_COMPARE(bar.Split(), split);
        if (bar.more->isVisible()) {
            // The button adds 57 pixels to its text, and the widget round it 40 more, which makes
            // the 97 used in the data.
            QCOMPARE(bar.more->width(), text + 57);
            QCOMPARE(Child(bar, "widgetMore")->width(), text + 97);
        }
    }

    void aButtonIsAsWideAsItsTextAsShown_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("hostsOwn");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain") << "Export" << QString() << "Export";
        // Text given to the bar is shown as it stands, ampersands included.
        QTest::newRow("ampersand") << "R&D" << QString() << "R&D";
        QTest::newRow("two ampersands") << "W&&M" << QString() << "W&&M";
        // Text set on the button itself follows Qt's rule: one ampersand marks a mnemonic and is
        // not drawn, two draw one. The width has to follow what is drawn.
        QTest::newRow("host's own mnemonic") << "Save"
                                             << "&Save"
                                             << "Save";
        QTest::newRow("host's own ampersand") << "Save"
                                              << "A&&V"
                                              << "A&V";
    }

    void aButtonIsAsWideAsItsTextAsShown()
    {
        QFETCH(QString, given);
        QFETCH(QString, hostsOwn);
        QFETCH(QString, shown);

        YvOperBarWidget bar;
        PushButtonParam param;
        param.objectName = "button";
        param.text = given;
        param.iconWidth = 16;
        bar.AddButton(param);
        bar.resize(600, 32);
        Test::Show(bar);
        QPushButton* button = bar.GetBtnFromObjectName("button");
        if (!hostsOwn.isEmpty())
            button->setText(hostsOwn);
        // The text as drawn, 16 for the icon and 22 more.
        QTRY_COMPARE(button->width(), button->fontMetrics().boundingRect(shown).width() + 16 + 22);
    }

    void hostLayoutCanNarrowTheBar()
    {
        QWidget window;
        // The layout makes the window its parent, so the window deletes it.
        auto* bar = new Bar;
        (new QHBoxLayout(&window))->addWidget(bar);
        Test::Show(window);
        window.resize(760, 60);
        QTRY_COMPARE(bar->Split(), "abcde");
        // The window gets this narrow only if the bar's minimum width allows it, even while all
        // the buttons are in the row.
        window.resize(180, 60);
        QTRY_COMPARE(bar->Split(), "|abcde");
    }

    void buttonsAndEntriesReportAlike()
    {
        Bar bar;
        QSignalSpy clicks(&bar, &Bar::SignalBtnClicked);
        bar.resize(400, 32);
        bar.SetButtonEnable("d", false);
        bar.SetButtonVisible("a", false);
        // Names are case-sensitive: "A" is no button, so "a" stays hidden.
        bar.SetButtonVisible("A", true);
        Test::Show(bar);
        QCOMPARE(bar.Split(), "bc|de");
        // "c" follows the 100 pixels of "b" and a gap of 12. A button in the menu reports the
        // place of "More", and an unknown name a null rectangle.
        QCOMPARE(bar.GetButtonPoint("c"), QRect(112, 0, 100, 32));
        QCOMPARE(bar.GetButtonPoint("e"), QRect(bar.more->mapTo(&bar, QPoint()), bar.more->size()));
        QVERIFY(bar.GetButtonPoint("f").isNull());

        QTest::mouseClick(bar.GetBtnFromObjectName("b"), Qt::LeftButton);
        QTest::mouseClick(bar.more, Qt::LeftButton);
        QTRY_VERIFY(bar.menu->isVisible());
        // Skips the entries of "a", "b" and "c". The disabled "d" comes first: it reports nothing
        // and leaves the menu open, so "e" can still be clicked.
        for (QAction* entry : bar.menu->actions().mid(3))
            QTest::mouseClick(bar.menu, Qt::LeftButton, {}, bar.menu->actionGeometry(entry).center());
        QCOMPARE(clicks, (QList<QVariantList>{{"b"}, {"e"}}));
    }

    void followsWhatTheHostDoesToAButton()
    {
        Bar bar;
        PushButtonParam param;
        param.objectName = param.text = "f";
        bar.AddButton(param, true);
        bar.resize(790, 32);
        Test::Show(bar);
        QCOMPARE(bar.Split(), "abcdef");

        // The longer text pushes "f" into the menu. Deleting two buttons then frees enough room
        // for it to return, without any call to the bar.
        bar.GetBtnFromObjectName("f")->setText("A text that is too long for the room left");
        QTRY_COMPARE(bar.Split(), "abcde|f");
        delete bar.GetBtnFromObjectName("a");
        delete bar.GetBtnFromObjectName("b");
        QTRY_VERIFY(!bar.more->isVisible());
        QVERIFY(bar.GetButtonPoint("a").isNull());
    }

    void checkedButtonShowsItsOwnImage()
    {
        const auto image = [](const char* path) {
            return QVariant::fromValue(ItemPixmapValue{{ItemPixmapValue::Normal, path}});
        };
        for (const int type : {1, 2}) {
            YvOperBarWidget bar;
            const QVariant star = image(":/Style/icons/star.svg");
            // The two buttons differ only in name and second image, so they look alike until
            // checked. They can differ afterwards only if the second image is the one drawn then.
            bar.AddButton({star, star, "same", "Keep", false, {}, 28, true, true, type});
            bar.AddButton({star, image(":/Style/icons/lock.svg"), "other", "Keep", false, {}, 28, true, true, type});
            const auto look = [&bar](const char* name) { return bar.GetBtnFromObjectName(name)->grab().toImage(); };
            QCOMPARE(look("same"), look("other"));
            bar.SetButtonChecked("same", true);
            bar.SetButtonChecked("other", true);
            QVERIFY(look("same") != look("other"));
        }
    }
};

YVGUI_TEST_MAIN(tst_OperationBar)

#include "tst_OperationBar.moc"
