/*
 * Types into the address and time fields that are made of several small edits, and checks the
 * joined value, the signals and which part holds the focus. Form supplies the field under test and
 * another widget called elsewhere, from which Tab leads into the field. A part that is full passes
 * the focus on by itself, and backspace leads back, so most tables give the keys together with the
 * result that they leave. Setters are checked apart from typing, mainly for the input that they
 * must ignore.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/YvIpLineEdit.h>
#include <YvGui/controls/edits/YvMacLineEdit.h>
#include <YvGui/controls/edits/YvTimeLineEdit.h>

using namespace Test;
using namespace YVGUI;

namespace {

// Some widget has to hold the focus when this is called.
QString FocusedName()
{
    return QApplication::focusWidget()->objectName();
}

} // namespace

class SegmentedEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void typesAnIpAddress_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("focus");
        // 256 is more than a part may hold and turns into 255.
        QTest::newRow("with dots") << "192.168.1.256"
                                   << "192.168.1.255"
                                   << "m_pIpEdit3";
        // The third digit of 172 moves on without a dot. After the 0 in the second part, the 1 and
        // the 6 are refused, so the focus stays there.
        QTest::newRow("without dots") << "172016"
                                      << "172.0.."
                                      << "m_pIpEdit1";
        QTest::newRow("short octets") << "10.0.0.7"
                                      << "10.0.0.7"
                                      << "m_pIpEdit3";
        // A first part of 0 is corrected to 1 once the dot or, as here, the field itself moves on.
        QTest::newRow("first is not 0") << "0"
                                        << "1..."
                                        << "m_pIpEdit1";
        QTest::newRow("no letters or signs") << "a-1+"
                                             << "1..."
                                             << "m_pIpEdit0";
        // Deleting the only digit empties the second part, and the focus goes back to the first
        // with the same key.
        QTest::newRow("back over a digit") << "10.5\b"
                                           << "10..."
                                           << "m_pIpEdit0";
        // The full 192 has already moved the focus on. The first backspace only returns from the
        // empty part, and the second deletes the 2.
        QTest::newRow("back from an empty part") << "192\b\b"
                                                 << "19..."
                                                 << "m_pIpEdit0";
    }

    void typesAnIpAddress()
    {
        QFETCH(QString, keys);
        Form<YvIpLineEdit> form;
        QSignalSpy changes(&form.field, &YvIpLineEdit::SgnTextChanged);
        QTest::mouseClick(Child(form.field, "m_pIpEdit0"), Qt::LeftButton);
        Type(keys);
        QTEST(form.field.GetIpAddress(), "address");
        // The last signal must carry the same text as the getter, so it may not come before the
        // final correction.
        QTEST(changes.last().first().toString(), "address");
        QTEST(FocusedName(), "focus");
    }

    void setsOnlyWholeIpAddresses()
    {
        YvIpLineEdit edit;
        QSignalSpy changes(&edit, &YvIpLineEdit::SgnTextChanged);
        edit.SetIpAddress("10.20.4.64");
        for (const char* ignored : {"10.20.4.64", "256.1.1.1", "1.2.3", "1.2.3.4.5", ""})
            edit.SetIpAddress(ignored);
        QCOMPARE(edit.GetIpAddress(), "10.20.4.64");
        // One signal for each of the four parts of the first address. The repeated address and the
        // malformed ones add none.
        QCOMPARE(changes.count(), 4);

        // The first part is corrected from 0 to 1 as in typing, while the zeros in front of 10 are
        // kept.
        edit.SetIpAddress("0.0.010.0");
        QCOMPARE(edit.GetIpAddress(), "1.0.010.0");
    }

    void diesQuietlyWithAnUnfinishedPart()
    {
        QWidget window;
        auto* edit = new YvIpLineEdit(&window);
        Show(window);
        edit->setFocus();
        // Leaves the first part empty while it has the focus, which is the state that deleting the
        // edit has to cope with.
        Type("1\b");

        // Losing the focus makes Qt repair the emptied part.
        QSignalSpy changes(edit, &YvIpLineEdit::SgnTextChanged);
        delete edit;
        QVERIFY(changes.isEmpty());
    }

    void takesAMacAddress()
    {
        Form<YvMacLineEdit> form;
        QCOMPARE(form.field.GetMacAddress(), ":::::");
        Press(Qt::Key_Tab);
        // The x and the y are dropped, and the letters keep the case in which they were typed.
        Type("aa:BB:0c:xy1d:2e:3f");
        QCOMPARE(form.field.GetMacAddress(), "aa:BB:0c:1d:2e:3f");

        // Only the first address is taken: 001 is cut to two digits, and the empty third part is
        // allowed. The others are empty, too short or not hexadecimal, and leave it alone.
        for (const char* address : {"001:2::4:5:6", "", "1:2:3", "gg:2:3:4:5:6"})
            form.field.SetMacAddress(address);
        QCOMPARE(form.field.GetMacAddress(), "00:2::4:5:6");
    }

    void addressLooksLikeOneField()
    {
        Form<YvIpLineEdit> form;
        QWidget* frame = Child(form.field, "m_pIpLineEditWgt");
        Press(Qt::Key_Tab);
        QCOMPARE(frame->property("TabType"), "True");
        Type("192");
        // The frame shows the focus of any of its parts. The value is the text "true", in lower
        // case, unlike that of TabType.
        QCOMPARE(frame->property("childFocus"), "true");
        // Typing 192 has moved the focus to the second part, so it takes one step back to the
        // first and another to leave the field.
        Press(Qt::Key_Backtab);
        Press(Qt::Key_Backtab);
        QVERIFY(form.elsewhere.hasFocus());
        QCOMPARE(frame->property("childFocus"), "false");

        form.field.SetErrorState(true);
        QVERIFY(LooksWrong(form.field));
        form.field.SetErrorState(false);
        QVERIFY(!LooksWrong(form.field));

        form.field.SetReadOnly(true);
        Press(Qt::Key_Tab);
        Type("7");
        QCOMPARE(form.field.GetIpAddress(), "192...");
        QCOMPARE(frame->property("readOnly"), "true");
    }

    void typesATime_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QTime>("time");
        QTest::newRow("nothing") << "" << QTime(0, 0);
        QTest::newRow("with colons") << "07:30:59" << QTime(7, 30, 59);
        // The 4 would make 24 hours and the 0 would make 60 minutes, so both are refused, leaving
        // 2 and 6.
        QTest::newRow("out of range") << "24\t60" << QTime(2, 6);
        // The 3 finds the hours full and is lost, and the 4 goes into the minutes.
        QTest::newRow("third digit is dropped") << "1234" << QTime(12, 4);
        // The first backspace deletes the 3 and returns to the hours, the second deletes the 2.
        QTest::newRow("back") << "12:3\b\b" << QTime(1, 0);
    }

    void typesATime()
    {
        QFETCH(QString, keys);
        Form<YvTimeLineEdit> form;
        Press(Qt::Key_Tab);
        Type(keys);
        QTEST(form.field.GetTime(), "time");
    }

    void setsATimeAndTabsThroughIt()
    {
        Form<YvTimeLineEdit> form;
        QSignalSpy changes(&form.field, &YvTimeLineEdit::SgnTimeChanged);
        form.field.SetTime({9, 5});
        // A null time is ignored, so the three signals are those of the three parts of 9:05.
        form.field.SetTime({});
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.last().first(), QTime(9, 5));

        // The first Tab enters the field and the second goes on to its second part.
        Type("\t\t");
        QCOMPARE(FocusedName(), "m_pTimeEdit1");
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedName(), "m_pTimeEdit0");
        Press(Qt::Key_Left);
        QCOMPARE(FocusedName(), "m_pTimeEdit1");
    }
};

YVGUI_TEST_MAIN(SegmentedEditsTest)
#include "tst_SegmentedEdits.moc"
