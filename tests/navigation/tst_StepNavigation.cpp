/*
 * Checks a row of steps through its number buttons, whose type and text Numbers() turns into
 * strings such as "Select:2". Choosing a step, by mouse, key or call, marks the earlier ones as
 * done and reports the index, counted from 0. The tests also cover what happens when clicks are
 * switched off, when the steps are replaced from within a click, and how a single step shows an
 * error or fits a subtitle.
 */
#include "TestSupport.h"

#include <YvGui/navigation/pages/YvStepNavigation.h>

#include <QLabel>
#include <QPushButton>

using namespace YVGUI;
using Test::Child;

namespace {

/// The type and text of each number button, as in "Select:2".
QStringList Numbers(const QWidget& row)
{
    // A finished step has no number text, so it reads "True:". The list is in the order of the
    // widget tree, which the tests take as the order of the steps.
    QStringList numbers;
    for (const QPushButton* button : row.findChildren<QPushButton*>("btnSteps"))
        numbers << button->property("type").toString() + ':' + button->text();
    return numbers;
}

} // namespace

class TestStepNavigation : public QObject
{
    Q_OBJECT

private slots:
    void clicksChooseAStepWhileAllowed()
    {
        YvStepNavigation row;
        row.CreateStepButton({"Find", "Sign in", "Finish"});
        QSignalSpy clicks(&row, &YvStepNavigation::SignalStepButtonClicked);
        Test::Show(row);
        const auto steps = row.findChildren<YvSingleStepNavigation*>();
        QCOMPARE(row.width(), 600);
        QCOMPARE(steps[0]->height(), Test::StyleType() == GuiStyleKpDustyBlue ? 60 : 48);
        // The line leads on to the next step, so the last one has none.
        QVERIFY(Child(*steps[2], "labStepsLine")->isHidden());

        // The title, the number and the bare area of a step all choose it. Going back from step 3
        // to step 2 turns the third from "Select" to "Normal".
        QTest::mouseClick(Child(*steps[2], "btnStepsTitle"), Qt::LeftButton);
        QCOMPARE(Numbers(row), QStringList({"True:", "True:", "Select:3"}));
        QTest::mouseClick(steps[1], Qt::LeftButton, {}, {150, 30});
        QCOMPARE(Numbers(row), QStringList({"True:", "Select:2", "Normal:3"}));

        // With clicks switched off, the mouse changes nothing. The indexes 3 and -1 lie outside
        // the three steps and are ignored as well.
        row.SetButtonResponseClicked(false);
        QTest::mouseClick(Child(*steps[0], "btnSteps"), Qt::LeftButton);
        row.SetButtonChecked(3);
        row.SetStepNavigationChecked(-1);
        QCOMPARE(Numbers(row), QStringList({"True:", "Select:2", "Normal:3"}));

        // A call still chooses a step while clicks are off, and it is reported like a click, which
        // gives the final 0 in the spy. The steps after it now become "NoClick" and their titles
        // are disabled.
        row.SetButtonChecked(0);
        QCOMPARE(Numbers(row), QStringList({"Select:1", "NoClick:2", "NoClick:3"}));
        QVERIFY(!Child(*steps[1], "btnStepsTitle")->isEnabled());
        QCOMPARE(clicks, QList<QVariantList>({{2}, {1}, {0}}));
    }

    /// A step's number is its one stop for the keys, and only where a click on it does something.
    void theKeysStopAtEachStepThatAClickChooses()
    {
        QWidget window;
        // This button is the one other stop in the window, so Tab returning to it shows that the
        // row has no further stops.
        auto* before = new QPushButton("Before", &window);
        auto* row = new YvStepNavigation(&window);
        row->move(0, 40);
        row->CreateStepButton({"Find", "Sign in"});
        Test::Show(window);
        const auto focused = [&] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        };

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        auto* number = QApplication::focusWidget();
        QCOMPARE(focused(), "btnSteps");
        QCOMPARE(number->property("TabType").toString(), "True");
        QSignalSpy clicks(row, &YvStepNavigation::SignalStepButtonClicked);
        QTest::keyClick(number, Qt::Key_Space);
        QCOMPARE(clicks, QList<QVariantList>({{0}}));
        QTest::keyClick(number, Qt::Key_Tab);
        QCOMPARE(focused(), "btnSteps");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);

        // Without clicks the row offers no stop, and Tab goes from the button straight back to
        // itself.
        row->SetButtonResponseClicked(false);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
        // Steps made while clicks are off must also stay out of the Tab order, and join it once
        // clicks are allowed again. The old steps have to be gone before the lookup, or it could
        // find one of their buttons.
        row->CreateStepButton({"Export"});
        Test::FlushDeletes();
        QTRY_VERIFY(Child(*row, "btnSteps")->isVisible());
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
        row->SetButtonResponseClicked(true);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(focused(), "btnSteps");
    }

    void stepsCanBeReplacedFromAClick()
    {
        YvStepNavigation row;
        row.CreateStepButton({"Find", "Sign in", "Finish"});
        // The slot replaces the steps while the clicked button is still handling its event, so
        // that button must live on until the event is done. Only after the pending deletions have
        // run does the row hold the single new step.
        connect(&row, &YvStepNavigation::SignalStepButtonClicked, [&row] { row.CreateStepButton({"Again"}); });
        Test::Show(row);
        QTest::mouseClick(Child(row, "btnSteps"), Qt::LeftButton);
        Test::FlushDeletes();
        QCOMPARE(Numbers(row), QStringList({"Select:1"}));

        row.ModifyTitleByIndex(0, "Retry");
        // There is no second step any more, so this title and the width of 130 below go nowhere,
        // and asking for that title gives an empty string.
        row.ModifyTitleByIndex(1, "Gone");
        row.SetButtonFixWidth({120, 130});
        QCOMPARE(Child<QPushButton>(row, "btnStepsTitle")->text(), "Retry");
        QCOMPARE(row.GetTitleByIndex(1), "");
        QCOMPARE(row.findChild<YvSingleStepNavigation*>()->width(), 120);
    }

    void errorLookOutlastsAnUnknownStatus()
    {
        YvSingleStepNavigation step;
        step.SetSingleStepNavigationStatus(YvSingleStepNavigation::StatusError);
        // The value 5 is no known status and leaves the error in place.
        step.SetSingleStepNavigationStatus(5);
        QCOMPARE(Numbers(step), QStringList({"Error:"}));
        QVERIFY(Test::CountPixels(step, Test::Token("status-error-bg-1-normal")) > 100);
    }

    void growsForASubTitleAndFitsIt()
    {
        YvStepNavigation row;
        row.CreateStepNavigation({{0, true, false, false, true, "Find", {}}});
        Test::Show(row);
        auto* step = row.findChild<YvSingleStepNavigation*>();
        const auto* label = Child<QLabel>(row, "labStepsSubTitle");
        QCOMPARE(step->height(), Test::StyleType() == GuiStyleKpDustyBlue ? 56 : 48);

        // The step grows to 84 pixels for its subtitle; it may take a layout pass, hence the
        // polling.
        step->SetSingleStepNavigationInfo({0, true, false, true, true, "Find", "Short"});
        QTRY_COMPARE(step->height(), 84);
        QCOMPARE(label->text(), "Short");

        // These 216 characters need more than two lines, so the label cuts them and ends in an
        // ellipsis.
        const QString text = QString("Twelve cameras were found. ").repeated(8);
        step->SetSingleStepNavigationInfo({0, true, false, true, true, "Find", text});
        QCoreApplication::processEvents();
        const QStringList lines = label->text().split('\n');
        QCOMPARE(lines.size(), 2);
        // Without the ellipsis, the two lines joined must be the exact start of the text, so
        // breaking it may not drop a space. The tooltip keeps the whole text.
        QVERIFY(text.startsWith(lines[0] + lines[1].chopped(1)) && lines[1].endsWith(QChar(0x2026)));
        QVERIFY(label->height() >= 2 * label->fontMetrics().height());
        QCOMPARE(label->toolTip(), text);
    }
};

YVGUI_TEST_MAIN(TestStepNavigation)
#include "tst_StepNavigation.moc"
