/*
 * Tests YvNumberLineEdit, its use in YvRangeLineEdit, and the two spin boxes with real key and
 * mouse input. Input is judged in two stages: while typing, a field refuses characters that cannot
 * belong to a number but may let the value pass its range; when focus leaves, it repairs what
 * remains. Steps by key, button or call follow rules of their own, and focus matters there too.
 * Key strings often start with a tab, which moves the focus into the field first.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/YvDoubleSpinBox.h>
#include <YvGui/controls/edits/YvSpinBox.h>
#include <YvGui/controls/numbers/YvNumberLineEdit.h>
#include <YvGui/controls/numbers/YvRangeLineEdit.h>

#include <QComboBox>

using namespace Test;
using namespace YVGUI;

class NumberEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesAndRepairs_data()
    {
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("repaired");
        // Builds a row named after its keys and decimals, so that rows with equal keys can still
        // be told apart.
        const auto row = [](double bottom, double top, int decimals, const char* keys, const char* typed,
                            const char* repaired) {
            QTest::addRow("%s, %d decimals", keys, decimals) << bottom << top << decimals << keys << typed << repaired;
        };
        // A negative number of decimals makes refusesAndRepairs() call the setRange() overload for
        // integers.
        constexpr int integers = -1;
        row(0, 255, integers, "256", "256", "255");
        // The bounds may come in either order. After a leading zero further digits are refused, so
        // "025" stays "0".
        row(255, 0, integers, "025", "0", "0");
        row(0, 255, integers, "+-5.x", "5", "5");
        // Backspace empties the field, and leaving it empty brings the lower bound.
        row(10, 255, integers, "\b", "", "10");
        row(-100, 100, integers, "-5", "-5", "-5");
        row(-100, 100, integers, "-", "-", "-100");
        row(0, 100, 2, "12.345", "12.34", "12.34");
        // An unfinished number is not completed: "12." becomes the lower bound 1, not 12.
        row(1, 100, 2, "12.", "12.", "1");
        row(0, 100, 2, "012", "0", "0");
        // The minus is refused because the range has no negative numbers. The 150 that remains is
        // too large and becomes 100.
        row(0, 100, 2, "-150", "150", "100");
        row(0, 100, 2, "+5", "+", "0");
        row(-1, 1, 2, "-0.5", "-0.5", "-0.5");
        // Seven digits have to survive as they are; a format with six significant digits would
        // turn them into an exponent.
        row(0, 9999999, 2, "1234567", "1234567", "1234567");
        row(0, 9999999, 2, "12345678", "12345678", "9999999");
    }

    void refusesAndRepairs()
    {
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(int, decimals);
        QFETCH(QString, keys);
        Form<YvNumberLineEdit> form;
        if (decimals < 0)
            form.field.setRange(int(bottom), int(top));
        else
            form.field.setRange(bottom, top, decimals);

        // The tab brings focus, so the keys that follow reach the field; the Tab further down
        // takes focus away and triggers the repair.
        Type('\t' + keys);
        QTEST(form.field.text(), "typed");
        Press(Qt::Key_Tab);
        QTEST(form.field.text(), "repaired");
    }

    void startsEmptyAndKeepsOneValidator()
    {
        const YvRangeLineEdit range;
        auto* edit = Child<YvNumberLineEdit>(range, "YvRangeLineEdit--m_pEndEdit");
        QCOMPARE(edit->text(), "");

        edit->setRange(0.0, 1.0, -3);
        // With integers the third argument is the initial value, while with doubles, as on the
        // line above, it is the number of decimals.
        edit->setRange(1, 255, 80);
        QCOMPARE(edit->text(), "80");
        edit->setText("300");
        // Unlike typing, setText() with a value outside the range leaves the old text in place.
        QCOMPARE(edit->text(), "80");
        // Setting the range twice must replace the validator rather than add a second child.
        QCOMPARE(edit->findChildren<QValidator*>().size(), 1);
    }

    void stepsByKeyAndButton()
    {
        Form<YvNumberLineEdit> form;
        YvNumberLineEdit& edit = form.field;
        edit.setRange(-10, 10);
        Type("\t-9");
        Press(Qt::Key_Down);
        // The arrow keys do nothing until SetUserUpDownKey(true).
        QCOMPARE(edit.text(), "-9");

        edit.SetUserUpDownKey(true);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        // The first key press goes from -9 to -10 and the second stays there, where the minus
        // button is disabled too.
        QCOMPARE(edit.selectedText(), "-10");
        QVERIFY(!Child(edit, "m_pNumSubBtn")->isEnabled());

        QWidget* add = Child(edit, "m_pNumAddBtn");
        // Taken before the buttons appear, to show that they do not change the size the field asks
        // for.
        const QSize hint = edit.sizeHint();
        Hover(&edit);
        QVERIFY(add->isVisible());
        QCOMPARE(edit.sizeHint(), hint);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(edit.text(), "-9");

        Unhover(&edit);
        edit.setReadOnly(true);
        Hover(&edit);
        Press(Qt::Key_Up);
        QVERIFY(!add->isVisible());
        QCOMPARE(edit.text(), "-9");
    }

    void stepsExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("result");
        // Six significant digits would give 12346.7 and lose the last decimal.
        QTest::newRow("many digits") << "12345.67" << 1 << "12346.67";
        // In binary, 1.1 - 1 is slightly more than 0.1, and that remainder must not show. The
        // negative step turns a step up into a step down.
        QTest::newRow("binary noise") << "1.1" << -1 << "0.1";
        QTest::newRow("trailing zero") << "12.50" << 1 << "13.5";
        QTest::newRow("to zero") << "-1.0" << 1 << "0";
        // Text that is no number counts as 0.
        QTest::newRow("no number") << "x" << 1 << "1";
        // Stops at the largest 32-bit int instead of overflowing.
        QTest::newRow("saturates") << "2147483640" << 100 << "2147483647";
    }

    void stepsExactly()
    {
        QFETCH(QString, text);
        QFETCH(int, step);
        Form<YvNumberLineEdit> form;
        form.field.setFocus();
        form.field.setText(text);
        form.field.setSingleStep(step);
        form.field.DoSigleStep(true);
        QTEST(form.field.text(), "result");
    }

    void passesABoundOnlyWhileFocused()
    {
        Form<YvNumberLineEdit> form;
        form.field.setRange(0, 10);
        form.field.setSingleStep(5);
        // The first pass runs without focus, so 9 + 5 is held at 10. Focus is set at its end, and
        // the second pass may reach 14.
        for (const char* expected : {"10", "14"}) {
            form.field.setText("9");
            form.field.DoSigleStep(true);
            QCOMPARE(form.field.text(), expected);
            form.field.setFocus();
        }
    }

    void showsUnits()
    {
        Form<YvNumberLineEdit> form;
        YvNumberLineEdit& edit = form.field;
        edit.setUnits({"frames a second"}, {1, 2});
        QCOMPARE(edit.getCurrentUnit(), "frames a second");
        // One unit is shown in a label and has no value, even though values were passed.
        QVERIFY(!edit.getCurrentValue().isValid());
        QCOMPARE(edit.textMargins(), QMargins(8, 0, 8 + Child(edit, "m_pUnitLab")->sizeHint().width(), 0));

        // Two units bring a combo box but there is one value: "days" gets 86400, and "weeks" below
        // gets an invalid one.
        edit.setUnits({"days", "weeks"}, {86400});
        edit.setUnitDisplayPosition(YvNumberLineEdit::UnitPositionLeft);
        auto* units = Child<QComboBox>(edit, "m_pUnitComboBox");
        QCOMPARE(units->x(), 0);
        // The room for the units moves to the left margin with them, and the right margin falls
        // back to 8.
        QCOMPARE(edit.textMargins(), QMargins(8 + units->width(), 0, 8, 0));
        QCOMPARE(edit.getUnits(), QStringList({"days", "weeks"}));
        QCOMPARE(edit.getCurrentValue(), 86400);

        QSignalSpy choices(&edit, &YvNumberLineEdit::sgnCurrentIndexChanged);
        units->setCurrentIndex(1);
        QCOMPARE(choices, QList<QVariantList>{{1}});
        QCOMPARE(edit.getCurrentUnit(), "weeks");
        QVERIFY(!edit.getCurrentValue().isValid());

        edit.setUnits({});
        QVERIFY(edit.getUnits().isEmpty() && edit.getCurrentUnit().isEmpty());
    }

    void fixesItsWidthAtTheFirstShow()
    {
        QWidget window;
        YvNumberLineEdit edit(&window);
        // The width is for the input alone. The label's width is added at the first show, which is
        // why both setters are called before it.
        edit.SetInputWidgetWidth(90);
        edit.setUnits({"fps"});
        Show(window);
        QCOMPARE(edit.width(), 90 + Child(edit, "m_pUnitLab")->sizeHint().width());
    }

    void spinBoxRefusesLeadingZeros()
    {
        Form<YvSpinBox> form;
        form.field.setMinimum(1);
        form.field.setValue(5);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Home);
        Type("02");
        // The 0 would make "05" and is refused; the 2 then lands before the 5.
        QCOMPARE(form.field.text(), "25");

        form.field.selectAll();
        Type("0");
        // Typing 0 over the selection is refused as a whole, so the old text stays. After a
        // backspace the field is empty, and a 0 is still refused.
        QCOMPARE(form.field.text(), "25");
        form.field.selectAll();
        Type("\b0");
        QCOMPARE(form.field.text(), "");
    }

    void spinBoxesTakeAPattern()
    {
        Form<YvSpinBox> integers;
        // Lets the range accept a minus sign, so that it is the pattern alone that refuses it.
        integers.field.setMinimum(-50);
        integers.field.SetSpinBoxValidate("[0-9]*");
        Type("\t-7");
        QCOMPARE(integers.field.value(), 7);
        // An empty pattern removes the check.
        integers.field.SetSpinBoxValidate({});
        Type("\b-7");
        QCOMPARE(integers.field.value(), -7);

        Form<YvDoubleSpinBox> decimals;
        decimals.field.SetDoubleSpinBoxValidate(R"([0-9](\.5)?)");
        // Judged key by key: 1 fits, 2 does not, the point may still become ".5", 3 does not fit,
        // and 5 completes 1.5.
        Type("\t12.35");
        QCOMPARE(decimals.field.value(), 1.5);
    }

    void spinBoxArrowsFollowThePointer()
    {
        Form<YvDoubleSpinBox> form;
        YvDoubleSpinBox& box = form.field;
        Hover(&box);
        // Hits the upper arrow, which is there only because the pointer is over the box. The last
        // lines show that a read-only box has no arrows even then.
        QTest::mouseClick(&box, Qt::LeftButton, {}, {box.width() - 14, 9});
        QCOMPARE(box.value(), 1.0);
        Unhover(&box);
        QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);

        box.SetReadOnly(true);
        Hover(&box);
        QVERIFY(box.isReadOnly());
        QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    }
};

YVGUI_TEST_MAIN(NumberEditsTest)
#include "tst_NumberEdits.moc"
