/*
 * Drives two single-select combo boxes, one with an add button in its pop-up and one with a search
 * field, by clicks, keys and calls from the host. Filled puts rows into a box on a window; a test
 * then opens the pop-up, picks a row or closes it, and checks the line, the arrow and the place
 * and size of the pop-up. Where opening may take a moment, the test polls IsOpen before it goes
 * on, since a click sent too early would miss the pop-up. CloseAndReopen takes both boxes through
 * the same steps.
 */
#include "PickerTestSupport.h"

#include <YvGui/views/pickers/YvAddItemListWidget.h>
#include <YvGui/views/pickers/YvSingleSelectComboBox.h>
#include <YvGui/views/pickers/YvSingleSelectSearchComboBox.h>

#include <QLabel>
#include <QScreen>
#include <QScrollBar>

using namespace YVGUI;
using namespace Test;

namespace {

// Too wide for a line of 200 pixels, but it fits whole into one of 640.
const QString kLongName = "Warehouse aisle 12, overhead fisheye camera on the eastern beam";

template<typename Box>
struct Filled : PickerWindow<Box>
{
    // Row n shows texts[n]. A box without rows needs an explicit QStringList{}, as leaving the
    // argument out gives A, B and C.
    explicit Filled(const QStringList& texts = {"A", "B", "C"})
    {
        for (const QString& text : texts)
            this->box->appendItem(text);
    }
};

using AddBox = Filled<YvSingleSelectComboBox>;
using SearchBox = Filled<YvSingleSelectSearchComboBox>;

bool IsKp()
{
    return YvStyleConfigMgr::Instance().IsKpStyleType();
}

/// The choice as the line of \a test paints it, cut off where its clip ends.
template<typename Fixture>
PaintedText ShownChoice(Fixture& test)
{
    // The painted text is found by comparing it with the text of the line. If nothing matches, the
    // result has no text and so fails a check for the ellipsis.
    for (const PaintedText& text : PaintedTexts(*test.box)) {
        if (text.text == test.Line()->text())
            return text;
    }
    return {};
}

/// The key presses that reach \a window itself.
struct KeyLog : QObject
{
    // The log keeps a reference, so the window has to outlive it. A test declares the log after
    // its fixture, which destroys them in the right order.
    explicit KeyLog(QWidget& window)
        : m_window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // False lets the event go on, so that logging does not change where a key ends up.
        return false;
    }

    QWidget& m_window;
    QList<int> keys;
};

} // namespace

class tst_SingleSelectPickers : public QObject
{
    Q_OBJECT

private slots:
    void showsTheClickedRowAndTheArrowClearsIt()
    {
        AddBox test({"Lobby", kLongName});
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
        QVERIFY(test.ArrowButton()->isChecked());
        // The model itself hands out the shortened text, so the ellipsis is part of the row's data
        // and not just of its painting.
        QVERIFY(test.List()->model()->index(1, 0).data().toString().endsWith(u'…'));

        test.ClickRow(1);
        QVERIFY(test.IsClosed());
        QVERIFY(!test.ArrowButton()->isChecked());
        QVERIFY(test.Line()->text().endsWith(u'…'));
        // The line has the shortened text, and the tool tip keeps the full name.
        QCOMPARE(test.Line()->toolTip(), kLongName);

        test.window.resize(680, 400);
        // At 640 pixels the row has its full name back when the pop-up opens, so the shortening
        // starts from the full text each time and not from the last result.
        test.box->resize(640, 32);
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
        QCOMPARE(test.List()->model()->index(1, 0).data().toString(), kLongName);
        test.ClickRow(0);
        QCOMPARE(test.Line()->text(), "Lobby");
        QCOMPARE(test.Line()->toolTip(), "");

        test.box->resize(200, 32);
        // In a box of 200 by 32, the arrow of 16 by 16 is centred in height and leaves 6 pixels
        // free on its right.
        QCOMPARE(test.ArrowButton()->geometry(), QRect(178, 8, 16, 16));
        ClickOn(test.ArrowButton());
        QTRY_VERIFY(test.IsOpen());
        QCOMPARE(test.Line()->text(), "");
    }

    void addClosesThePopupAndAsksTheHost()
    {
        AddBox test(QStringList{});
        connect(test.box, &YvSingleSelectComboBox::sgnAddItemClicked, this, [&test] {
            // The pop-up must already be closed when the signal arrives. A failed check returns
            // from this lambda alone, before the row is added, and the next round then finds the
            // panel too small.
            QVERIFY(test.IsClosed());
            test.box->appendItem("New");
        });
        QSignalSpy hidden(qobject_cast<YvAddItemListWidget*>(test.Panel()), &YvAddItemListWidget::sgnHideWidget);

        for (int rows = 0; rows <= 7; ++rows) {
            test.ClickLine();
            QTRY_VERIFY(test.IsOpen());
            // Each round starts with one row more than the last, as the handler above appends one.
            // The panel has 45 pixels plus 36 for each row, so 45 without rows and 261 with six.
            // With seven it is 256 high and scrolls.
            QCOMPARE(test.Panel()->size(), QSize(200, rows < 7 ? 45 + 36 * rows : 256));
            QCOMPARE(test.List()->verticalScrollBar()->isVisible(), rows == 7);
            // In the Kp style the panel is a window of its own, so the sizes are equal. Otherwise
            // it sits in a window 8 pixels wider and 15 higher.
            QCOMPARE(test.Panel()->window()->size(), test.Panel()->size() + (IsKp() ? QSize(0, 0) : QSize(8, 15)));
            ClickOn(Child(*test.Panel(), "btnAdd"));
            // Closing reports itself once in each round, not once for the click and again for the
            // hiding.
            QCOMPARE(hidden.size(), rows + 1);
        }
    }

    void opensAtTheNextClickHoweverItClosed_data()
    {
        QTest::addColumn<QString>("way");
        // These names are the keys of the map in CloseAndReopen. A name without an entry there
        // would call an empty std::function, which throws.
        for (const char* way : {"outside", "line", "arrow", "escape", "return", "call", "panel", "box"})
            QTest::newRow(way) << way;
    }

    void opensAtTheNextClickHoweverItClosed()
    {
        // A failed check returns from the helper alone, so the second box is still tried after the
        // first one fails.
        CloseAndReopen<AddBox>();
        CloseAndReopen<SearchBox>();
    }

    void hangsBelowTheBoxOrStandsAboveIt()
    {
        {
            AddBox test;
            test.box->showPopup();
            QTRY_VERIFY(test.IsOpen());
            QCOMPARE(OnScreen(test.Panel()).topLeft(), test.BoxOnScreen().bottomLeft() + QPoint(0, 1));
            test.box->hidePopup();

            // The top of the window is now 100 pixels above the lower end of the usable screen.
            // The panel needs 153, which is 45 and three rows of 36, so it has to open upwards.
            test.window.move(100, test.window.screen()->availableGeometry().bottom() - 100);
            test.box->showPopup();
            QTRY_VERIFY(test.IsOpen());
            QCOMPARE(OnScreen(test.Panel()).bottom(), test.BoxOnScreen().top() - 4);
        }

        // This panel takes its height only as it is shown.
        SearchBox test;
        test.window.move(100, test.window.screen()->availableGeometry().bottom() - 100);
        test.box->showPopup();
        // Three rows of 36 and 56 pixels for the rest make 164. The height is read before the
        // place, which depends on it when the panel stands above the box.
        QCOMPARE(test.Panel()->height(), 164);
        QCOMPARE(OnScreen(test.Panel()).bottom(), test.BoxOnScreen().top() + 5);
    }

    void keysOpenThePopupWhenTheyDoNotCloseIt()
    {
        AddBox test;
        test.box->SetKeyPressShowPopWnd(false);
        // The key is sent straight to the line here and to the box below. The line does not open
        // the pop-up with it, the box does.
        QTest::keyClick(test.Line(), Qt::Key_Return);
        QVERIFY(test.IsClosed());
        QTest::keyClick(test.box, Qt::Key_Return);
        QTRY_VERIFY(test.IsOpen());
        PressKey(test.window, Qt::Key_Escape);
        QVERIFY(test.IsOpen());
    }

    void typingReachesTheLineFromThePopupAndThePopWidget()
    {
        AddBox test;
        // The pop widget is a line edit that could take the c itself, so abc in the box shows that
        // the key was passed on. As it is declared after the fixture, it is destroyed before its
        // parent window, which therefore does not delete it.
        QLineEdit popWidget(&test.window);
        test.box->SetReadOnly(false);
        test.box->SetPopWidget(&popWidget);
        test.box->showPopup();
        Type(test.window, "ab");
        QTest::keyClicks(&popWidget, "c");
        QCOMPARE(test.Line()->text(), "abc");
        QCOMPARE(popWidget.text(), "");
    }

    void thePopWidgetMayHoldTheBox()
    {
        AddBox test;
        test.box->SetPopWidget(&test.window);
        // The read-only line passes the key up to the window, which must not relay it again.
        QTest::keyClick(&test.window, Qt::Key_A);
        test.box->SetReadOnly(false);
        QTest::keyClick(&test.window, Qt::Key_B);
        // One b shows that the A was refused by the read-only line and that the B arrived once,
        // not a second time by way of the window.
        QCOMPARE(test.Line()->text(), "b");
    }

    void typingOnTheFocusedBoxReachesTheLineWithoutAGrab()
    {
        AddBox test;
        QLineEdit other(&test.window);
        // A child made after its window was shown stays hidden until it is shown itself, and a
        // hidden widget cannot take the focus used below.
        other.show();
        KeyLog hostKeys(test.window);
        test.box->setFocus();
        // The read-only line leaves the key to the host.
        PressKey(test.window, Qt::Key_A);
        QCOMPARE(hostKeys.keys, QList<int>({Qt::Key_A}));
        test.box->SetReadOnly(false);
        Type(test.window, "ab");
        QCOMPARE(test.Line()->text(), "ab");
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        // With a keyboard grab, the c would still go to the box although the focus has moved on.
        other.setFocus();
        Type(test.window, "c");
        QCOMPARE(other.text(), "c");
        QCOMPARE(test.Line()->text(), "ab");
    }

    void takesAnotherContainer()
    {
        AddBox test;
        const QPointer<YvComboBoxPopupContainer> builtIn = test.box->GetPopupContainer();
        // Setting the container already in use, or none, must leave it alive. The QPointer would
        // turn null if it were deleted.
        test.box->SetPopupContainer(builtIn);
        test.box->SetPopupContainer(nullptr);
        QVERIFY(builtIn);

        auto* own = new YvComboBoxPopupContainer;
        own->resize(10, 77);
        test.box->showPopup();
        // The change comes while the pop-up is open. It closes the pop-up and deletes the old
        // container at once.
        test.box->SetPopupContainer(own);
        QVERIFY(!builtIn);
        QVERIFY(test.IsClosed());
        test.box->appendItem("D");
        test.box->SetPopWidget(&test.window);

        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
        // The container gets the width of the box, 200 in place of its own 10, and keeps its
        // height of 77.
        QCOMPARE(own->size(), QSize(200, 77));
    }

    void leavesNoWindowBehind()
    {
        AddBox test;
        test.box->showPopup();
        const QPointer<QWidget> popup = test.Panel()->window();
        QCOMPARE(popup == test.Panel(), IsKp());
        // The box is deleted with its pop-up open. The window around the panel has to go with it,
        // at once and not with a later event.
        delete test.box;
        QVERIFY(!popup);
        QVERIFY(!QApplication::activePopupWidget());
    }

    void searchNarrowsTheRows()
    {
        SearchBox test(QStringList{});
        test.box->showPopup();
        QCOMPARE(test.Panel()->height(), 85);
        test.box->hidePopup();
        for (const char* name : {"Abc", "xAB", "acb"})
            test.box->appendItem(name, QString("id-") + name);
        QSignalSpy chosen(test.box, &YvSingleSelectSearchComboBox::sgnItemClicked);

        test.ClickLine();
        QCOMPARE(OnScreen(test.Panel()), QRect(test.BoxOnScreen().bottomLeft() + QPoint(0, 5), QSize(200, 164)));
        ClickOn(Child(*test.Panel(), "editFilter"));
        Type(test.window, "ab");
        // Typing alone does not narrow the rows, so the height is still that of three. Return
        // applies the search and leaves two: 56 + 2 * 36 = 128.
        QCOMPARE(test.Panel()->height(), 164);
        PressKey(test.window, Qt::Key_Return);
        QCOMPARE(test.Panel()->height(), 128);
        // The search ignores case and matches anywhere in a text, so ab finds Abc and xAB, and acb
        // in row 2 is hidden.
        QVERIFY(test.List()->isRowHidden(2));

        test.ClickRow(1);
        QVERIFY(test.IsClosed());
        QCOMPARE(chosen.takeFirst(), QVariantList({"xAB", "id-xAB"}));
        QCOMPARE(test.Line()->text(), "xAB");

        // This arrow only toggles, and the search is still in force.
        test.Pause();
        ClickOn(test.ArrowButton());
        QCOMPARE(test.Line()->text(), "xAB");
        QCOMPARE(test.Panel()->height(), 128);
        for (int row = 0; row < 7; ++row)
            test.box->appendItem("More");
        ClickOn(Child(*test.Panel(), "btnClear"));
        // All ten rows count again once the search is cleared. At 56 + 36 * rows they would need
        // 416 pixels, but the panel stops at 272.
        QCOMPARE(test.Panel()->height(), 272);
    }

    void aLongChoiceEndsInAnEllipsisBeforeTheArrow_data()
    {
        QTest::addColumn<int>("width");
        for (const int width : {200, 220, 336})
            QTest::addRow("%d pixels", width) << width;
    }

    void aLongChoiceEndsInAnEllipsisBeforeTheArrow()
    {
        QFETCH(int, width);
        const QString name = "Warehouse aisle 12, overhead fisheye (east) and the loading bay beyond it";
        AddBox add({name});
        SearchBox search;
        add.box->setFixedWidth(width);
        search.box->setFixedWidth(width);
        add.ClickLine();
        QTRY_VERIFY(add.IsOpen());
        add.ClickRow(0);
        search.box->setComoboxText(name, {});

        // Painted positions count from the left edge of the box, so the arrow's origin is mapped
        // to the box before the two are compared.
        const auto arrowLeft = [](const QWidget* arrow, const QWidget* box) { return arrow->mapTo(box, {}).x(); };
        for (const auto& [shown, arrow] :
             {std::pair(ShownChoice(add), arrowLeft(add.ArrowButton(), add.box)),
              std::pair(ShownChoice(search), arrowLeft(search.ArrowButton(), search.box))}) {
            QVERIFY2(shown.text.endsWith(u'…'), qPrintable(shown.text));
            // Text positions can be fractions of a pixel, hence the half pixel of tolerance. An
            // ellipsis beyond the clip would be in the text but not on the screen.
            QVERIFY2(shown.rect.right() <= shown.clip.right() + 0.5, qPrintable(shown.text));
            QVERIFY2(shown.rect.right() <= arrow, qPrintable(QString::number(shown.rect.right())));
        }
    }

    void theHostChoosesAsAClickDoes()
    {
        SearchBox test;
        QSignalSpy chosen(test.box, &YvSingleSelectSearchComboBox::sgnItemClicked);
        test.box->setComoboxText(kLongName, "7");
        QCOMPARE(chosen.takeFirst(), QVariantList({kLongName, "7"}));
        QVERIFY(test.Line()->text().endsWith(u'…'));
        QCOMPARE(test.Line()->toolTip(), kLongName);
        // The text is none of the three rows, and the first row is the current one.
        QCOMPARE(test.List()->currentIndex().row(), 0);

        // The host may delete the box from within its signal. After the emission, setComboboxText
        // must not touch the object again, or it would use freed memory.
        connect(test.box, &YvSingleSelectSearchComboBox::sgnItemClicked, this, [&test] { delete test.box; });
        test.box->setComoboxText("A", {});
    }

private:
    template<typename Fixture>
    void CloseAndReopen()
    {
        QFETCH(QString, way);
        Fixture test;
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());

        // The map holds the ways as functions, so just the one picked below runs. They capture the
        // fixture by reference and must not outlive it.
        const QMap<QString, std::function<void()>> ways{
            {"outside", [&] { test.ClickElsewhere(); }},
            {"line", [&] { test.ClickLine(); }},
            {"arrow", [&] { SlowClick(test.ArrowButton()); }},
            {"escape", [&] { PressKey(test.window, Qt::Key_Escape); }},
            {"return", [&] { PressKey(test.window, Qt::Key_Return); }},
            {"call", [&] { test.box->hidePopup(); }},
            {"panel", [&] { test.Panel()->hide(); }},
            {"box", [&] { test.box->hide(); }},
        };
        ways[way]();
        // This matters for the way that hides the box itself; for the others the box is visible
        // already.
        test.box->show();
        test.Pause();
        QVERIFY(test.IsClosed());
        QVERIFY(!test.ArrowButton()->isChecked());

        // One click must be enough. A box that still took itself for open would use it up for
        // closing.
        test.ClickLine();
        QTRY_VERIFY(test.IsOpen());
    }

    /// As a hand does it, with time between press and release.
    static void SlowClick(QWidget* widget)
    {
        QWidget* window = widget->window();
        const QPoint position = widget->mapTo(window, widget->rect().center());
        Hover(widget);
        // The events go to the native window, as real ones do, so Qt itself decides whether an
        // open pop-up gets them. The position is therefore in window coordinates.
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, position);
        // Events are handled while this waits, so a pop-up closed by the press is gone before the
        // release arrives. The release must not open it again.
        QTest::qWait(20);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, position);
    }
};

YVGUI_TEST_MAIN(tst_SingleSelectPickers)
#include "tst_SingleSelectPickers.moc"
