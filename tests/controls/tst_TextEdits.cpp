/*
 * Types, pastes and drags in multi-line edits and checks the text that remains, the error look
 * with its bubble, and the size. An edit may either keep a text that is too long and mark it as
 * wrong, or stop input at the limit without complaint; the tests cover both. The last ones check
 * that the area around an edit takes over its size and shows its count of characters.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/YvTextAreaEdit.h>

#include <QLabel>

using namespace Test;
using namespace YVGUI;

namespace {

/// In global steps, because the grip moves with the pointer.
void DragGrip(YvTextEdit& edit, const QPoint& offset)
{
    QWidget* grip = Child(edit, "YvTextEdit--m_pStretchIconLab");
    QWindow* window = edit.window()->windowHandle();
    // Worked out once in window coordinates, and all events go to the window, so the grip's own
    // movement does not shift the later points. An offset of 60, 40 is reached by way of 30, 20.
    const QPoint start = grip->mapTo(edit.window(), grip->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + offset / 2);
    QTest::mouseMove(window, start + offset);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + offset);
}

} // namespace

class TextEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void anyGoodChangeClearsTheError()
    {
        Form<YvTextEdit> form;
        YvTextEdit& edit = form.field;
        edit.setLimitText(&form.window, 6, "Length");
        edit.setCodeType(YvTextEdit::ByteNumAsciiTwo);
        edit.setRegExpValidatorUtf16(&form.window, QString("[0-9]+").utf16(), "Pattern");

        Type("\t12a");
        QCOMPARE(BubbleText(), "Pattern");
        // An ASCII character counts for two here: "12a" just fills the limit of 6 and fails only
        // the pattern, while a fourth character makes 8. With both rules broken, the length is
        // what gets reported.
        Type("4");
        QCOMPARE(BubbleText(), "Length");
        QVERIFY(LooksWrong(edit));
        edit.setPlainText("123");
        QVERIFY(!LooksWrong(edit) && BubbleText().isEmpty());
        QVERIFY(edit.JudgeErrorState());

        edit.clear();
        // Emptying the edit clears the error although an empty text does not match the pattern;
        // only the explicit judgement below reports it.
        QVERIFY(!edit.errorState());
        QVERIFY(!edit.JudgeErrorState());
        QCOMPARE(BubbleText(), "Pattern");
    }

    void stopsAtTheLimit_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        QTest::newRow("at the end") << 4 << "12345"
                                    << "abcd12" << 6;
        // Four characters leave room for two, and a line break takes one of them: "1" and the
        // break go in, which moves the cursor from 2 to 4.
        QTest::newRow("in the middle") << 2 << "1\n345"
                                       << "ab1\ncd" << 4;
        QTest::newRow("huge") << 0 << QString(30000, 'x') << "xxabcd" << 2;
        // The picture character takes two UTF-16 units. After "1" only one is free, so it is
        // dropped whole instead of being cut in half, and the cursor stops at 3.
        QTest::newRow("surrogate pair") << 2 << QString::fromUcs4(U"1\U0001F4F7") << "ab1cd" << 3;
    }

    void stopsAtTheLimit()
    {
        QFETCH(int, position);
        QFETCH(QString, pasted);
        Form<YvTextEdit> form;
        YvTextEdit& edit = form.field;
        edit.setLimitText(&form.window, 6, "Length", true);
        edit.setExceedMaxStopInput(true);
        edit.setPlainText("abcd");
        edit.setFocus();
        // setPlainText() leaves the cursor at the start, so the number of key presses equals the
        // position.
        for (int i = 0; i < position; ++i)
            Press(Qt::Key_Right);

        Paste(pasted);
        QTEST(edit.toPlainText(), "kept");
        QTEST(edit.textCursor().position(), "cursor");
        QCOMPARE(BubbleText(), "");
        // One undo must take back the whole shortened paste, and not reach the text that the host
        // set.
        edit.undo();
        QCOMPARE(edit.toPlainText(), "abcd");
    }

    void cutsTheEndOfATextThatTheHostSets()
    {
        Form<YvTextEdit> form;
        form.field.setLimitText(nullptr, 6, {}, true);
        form.field.setExceedMaxStopInput(true);
        form.field.setPlainText("Loading\ndock");
        QCOMPARE(form.field.toPlainText(), "Loadin");
        Type("\t123");
        QCOMPARE(form.field.toPlainText(), "Loadin");
    }

    void gripResizesDownToTheMinimum()
    {
        Form<YvTextEdit> form;
        form.field.setMinimumSize(100, 50);
        form.field.SetSupportStretch(true);
        DragGrip(form.field, {60, 40});
        QCOMPARE(form.field.geometry(), QRect(40, 80, 360, 140));
        // The edit started at 300 by 100 and is now 360 by 140. This drag would make it -20 by
        // -60, so the minimum size decides, and the top left corner stays put.
        DragGrip(form.field, {-380, -200});
        QCOMPARE(form.field.geometry(), QRect(40, 80, 100, 50));
    }

    void areaFollowsItsEdit()
    {
        Form<YvTextAreaEdit> form;
        form.field.resize(300, 120);
        QCOMPARE(form.field.size(), QSize(300, 120));
        form.field.SetSupportStretch(true);
        DragGrip(*form.field.GetTextEdit(), {60, 40});
        QCOMPARE(form.field.size(), QSize(360, 160));
    }

    void areaCountsWithoutCutting()
    {
        Form<YvTextAreaEdit> form;
        YvTextEdit* edit = form.field.GetTextEdit();
        auto* counter = Child<QLabel>(form.field, "m_pLengthLab");
        QCOMPARE(counter->text(), "0/1024");

        edit->setPlainText(QString::fromUcs4(U"ab\ncd\U0001F4F7"));
        // The count is 7: four letters, the line break, and two units for the picture character.
        // The text stays whole, and the error shows without a bubble.
        form.field.setMaxTextLength(5);
        QCOMPARE(counter->text(), "7/5");
        QVERIFY(LooksWrong(*edit) && counter->property("error").toBool() && BubbleText().isEmpty());

        form.field.MaskMaxLenthError(true);
        // Seven now fits, but while masked the new limit does not lift the error already shown.
        form.field.setMaxTextLength(7);
        QCOMPARE(counter->text(), "7/7");
        QVERIFY(LooksWrong(*edit));
        form.field.MaskMaxLenthError(false);
        // The same limit is set again on purpose: the call judges the text anew even though the
        // number is unchanged, and now clears the error.
        form.field.setMaxTextLength(7);
        QVERIFY(!LooksWrong(*edit) && !counter->property("error").toBool());
    }
};

YVGUI_TEST_MAIN(TextEditsTest)
#include "tst_TextEdits.moc"
