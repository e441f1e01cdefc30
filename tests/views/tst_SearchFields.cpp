/*
 * Checks a search edit and two search combo boxes as a user drives them, with keys and clicks in a
 * window. Field logs the text of each search in brackets, and Combo adds a result list as the pop
 * widget and logs the clear signal too. A test reads the log with Take, which also empties it, so
 * a comparison covers the order and number of reports since the last Take. Each test builds its
 * own fixture, so no log or box passes from one test to the next.
 */
#include "PickerTestSupport.h"

#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/lists/YvListView.h>
#include <YvGui/views/pickers/YvInstanceSearchComboBox.h>
#include <YvGui/views/pickers/YvSearchEdit.h>

#include <QScrollBar>
#include <QStringListModel>

using namespace YVGUI;
using namespace Test;

namespace {

/// A search field in a window, with a log of its searches.
template<typename Box>
struct Field : PickerWindow<Box>
{
    Field()
    {
        // The base class is a template, so box has to be reached through this->. The brackets keep
        // searches apart and make a search for no text visible as [].
        QObject::connect(this->box, &Box::SignalSearchBtnClicked,
                         [this](const QString& text) { log += "[" + text + "]"; });
        Edit()->setFocus();
    }

    QString Take() { return std::exchange(log, {}); }
    QLineEdit* Edit() const { return Child<QLineEdit>(*this->box, "editFilter"); }
    QWidget* Clear() const { return Child(*this->box, "btnClear"); }
    QWidget* Search() const { return Child(*this->box, "btnSearch"); }

    QString log;
};

template<typename Box = YvSearchComboBox>
struct Combo : Field<Box>
{
    Combo()
    {
        auto* list = new YvListView;
        list->setObjectName("listView");
        list->setModel(&results);
        this->box->SetPopWidget(list);
        // This entry has no brackets, so []cleared reads as a search for the emptied text first
        // and the clear signal after it.
        QObject::connect(this->box, &Box::SignalClearBtnClicked, [this] { this->log += "cleared"; });
    }

    QStringListModel results{{"a", "b", "c"}};
};

} // namespace

class tst_SearchFields : public QObject
{
    Q_OBJECT

private slots:
    void editReportsTrimmedSearches_data()
    {
        QTest::addColumn<bool>("immediate");
        QTest::addColumn<QString>("whileTyping");
        QTest::newRow("on demand") << false << "";
        // Typing a space, a and b reports the trimmed text after each key: nothing, then a, then
        // ab.
        QTest::newRow("immediate") << true << "[][a][ab]";
    }

    void editReportsTrimmedSearches()
    {
        QFETCH(bool, immediate);
        Field<YvSearchEdit> test;
        test.box->SetImmediatelySearch(immediate);
        Type(test.window, " ab");
        QTEST(test.Take(), "whileTyping");

        // Return, Enter and the button report once each, in either mode, and without the leading
        // space.
        PressKey(test.window, Qt::Key_Return);
        PressKey(test.window, Qt::Key_Enter);
        ClickOn(test.Search());
        QCOMPARE(test.Take(), "[ab][ab][ab]");
        ClickOn(test.Clear());
        QCOMPARE(test.Take(), "[]");
        QVERIFY(!test.Clear()->isVisible());
    }

    void editLimitsItsInput()
    {
        Field<YvSearchEdit> test;
        test.box->SetFilterText(QString(70, 'x'));
        QCOMPARE(test.box->GetFilterText().size(), 64);
        test.box->ClearTextContent();

        test.box->SetRegExpValidator("[0-9]*");
        // The second pattern replaces the first. Of a1Bb it lets a and b through and refuses the 1
        // and the capital B. The later c would match as well, so it is the read-only state that
        // keeps it out.
        test.box->SetRegExpValidator("[a-c]*");
        Type(test.window, "a1Bb");
        test.box->SetReadOnly(true);
        Type(test.window, "c");
        QCOMPARE(test.box->GetFilterText(), "ab");
        QCOMPARE(Child(*test.box, "widgetBk")->property("readOnly"), "true");
        test.box->SetReadOnly(false);
        QCOMPARE(Child(*test.box, "widgetBk")->property("readOnly"), "");
    }

    void clearButtonKeepsItsPlace()
    {
        Field<YvSearchEdit> test;
        test.box->SetFilterText("a");
        test.box->setEnabled(false);
        QVERIFY(!test.Clear()->isVisible() && !test.Search()->isVisible());
        QVERIFY(!test.box->GetFilterComBox()->isVisible());

        // The size and the filter combo box change while the field is disabled, and the places
        // checked below must still be right once it is enabled.
        test.box->resize(300, 32);
        test.box->SetDisplayFilterComBox(true);
        test.box->setEnabled(true);
        QVERIFY(test.Clear()->isVisible() && test.box->GetFilterComBox()->isVisible());
        QTRY_VERIFY(test.Edit()->geometry().right() < test.Search()->x());
        // The clear button lies over the edit, 5 pixels in from its right edge, and not beside it.
        QCOMPARE(test.Clear()->geometry().right(), test.Edit()->geometry().right() - 5);
        QCOMPARE(test.Clear()->geometry().center().y(), test.Edit()->geometry().center().y());
    }

    void comboKeepsTakingKeysWhileItShowsResults()
    {
        Combo<> test;
        test.box->SetImmediatelySearch(true);
        Type(test.window, " ab");
        // Unlike the search edit, the combo box reports the text with its leading space.
        QCOMPARE(test.Take(), "[ ][ a][ ab]");
        // QRect::bottomLeft() is still inside the box, so one pixel more puts the pop-up directly
        // below it. The height of 108 is three rows of 36.
        QCOMPARE(OnScreen(test.Panel()), QRect(test.BoxOnScreen().bottomLeft() + QPoint(0, 1), QSize(200, 108)));
        QCOMPARE(test.Search()->property("Popup"), "Show");

        // Ten rows of 36 would need 360 pixels, but the pop-up stops at 256. It shrinks again with
        // the rows, down to 36 for one.
        test.results.insertRows(0, 7);
        QCOMPARE(test.Panel()->height(), 256);
        QCOMPARE(test.List()->size(), test.Panel()->size());
        test.results.setStringList({"one"});
        QCOMPARE(test.List()->height(), 36);
        QTRY_VERIFY(!test.List()->verticalScrollBar()->isVisible());

        PressKey(test.window, Qt::Key_Return);
        QVERIFY(test.IsClosed());
        QCOMPARE(test.Take(), "");
        QCOMPARE(test.Search()->property("Popup"), "");
    }

    void comboSearchesByKeyIfKeysDoNotClose()
    {
        Combo<> test;
        test.box->SetKeyPressShowPopWnd(false);
        Type(test.window, "a");
        QVERIFY(test.IsClosed());
        PressKey(test.window, Qt::Key_Return);
        QVERIFY(test.IsOpen());
        QCOMPARE(test.Take(), "[a]");

        // The pop-up takes these presses, and the box acts for its buttons.
        const auto pressThroughPopup = [&test](QWidget* button) {
            // Either button gets a click at the same point, left of the panel, so the box can tell
            // them apart by the place of the cursor alone. That is why the cursor moves first.
            QCursor::setPos(button->mapToGlobal({2, 10}));
            QTest::mouseClick(test.Panel(), Qt::LeftButton, {}, {-50, 0});
        };
        pressThroughPopup(test.Search());
        QVERIFY(test.IsOpen());
        QCOMPARE(test.Take(), "[a]");
        pressThroughPopup(test.Clear());
        QVERIFY(test.IsOpen());
        QCOMPARE(test.Take(), "[]cleared");
    }

    void clearingDropsASingleChosenValue()
    {
        Combo<> test;
        test.box->SetChosenData("x", 1);
        test.box->SetChosenData("y", 2);
        Type(test.window, "a");
        ClickOn(test.Clear());
        QCOMPARE(test.Take(), "[]cleared");
        // With two values chosen, clearing the text leaves the y under 2 in place.
        QCOMPARE(test.box->GetChosenData(2), "y");
        QVERIFY(test.IsClosed());

        test.box->ClearAll();
        test.box->SetChosenData("x", 1);
        // The same number replaces x by z, so just one value is held and clearing drops it. Had
        // both been kept, they would have stayed as above.
        test.box->SetChosenData("z", 1);
        test.box->ClearTextContent();
        QCOMPARE(test.box->GetMapDataCount(), 0);
        QVERIFY(!test.box->GetChosenData(1).isValid());
    }

    void instanceComboOpensAtAClickAndChangesItsButton()
    {
        Combo<YvInstanceSearchComboBox> test;
        test.box->Init();
        const QImage arrow = test.Search()->grab().toImage();
        ClickOn(test.Edit());
        QVERIFY(test.IsOpen());
        QCOMPARE(test.Take(), "");
        QVERIFY(test.Search()->grab().toImage() != arrow);
        QCOMPARE(Child(*test.box, "wgtSearch")->property("SelectStatus"), "True");

        test.ClickElsewhere();
        QCOMPARE(test.Search()->grab().toImage(), arrow);
        QCOMPARE(Child(*test.box, "wgtSearch")->property("SelectStatus"), "false");

        // The button has to follow the pop-up of the new container too, after a second Init and
        // with the window around the box as pop widget.
        test.box->SetPopupContainer(new YvComboBoxPopupContainer);
        test.box->SetPopWidget(&test.window);
        test.box->UpdateSearchBackground();
        test.box->Init();
        test.box->showPopup();
        QVERIFY(test.Search()->grab().toImage() != arrow);
    }
};

YVGUI_TEST_MAIN(tst_SearchFields)
#include "tst_SearchFields.moc"
