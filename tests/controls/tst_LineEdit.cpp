/*
 * Drives YvLineEdit and YvComboBoxLineEdit with simulated keys, pastes and mouse input, then
 * checks the text, the signals, the error look and the bubble. A test usually puts one field in a
 * Form window, gives it rules, edits it and compares. Qt Test runs the private slots one by one,
 * initTestCase() first, and feeds the rows of a _data() slot to the test of the same name. The
 * byte counts rest on initTestCase(), which fixes the locale's codec. TextPattern is also tested
 * alone, without a field.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/TextPattern_p.h>
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>
#include <YvGui/controls/tips/YvTipLabel_p.h>

#include <QAbstractButton>
#include <QTextCodec>

using namespace Test;
using namespace YVGUI;

namespace {

// One character outside the BMP: two UTF-16 code units (a surrogate pair) and four bytes in UTF-8.
const QString kCamera = QString::fromUcs4(U"\U0001F4F7");
// Four code units of three UTF-8 bytes each, so 12 bytes.
const QString kFourHan = QString::fromUtf16(u"\u76d1\u63a7\u4e2d\u5fc3");

} // namespace

class LineEditTest : public QObject
{
    Q_OBJECT

private slots:
    // Byte counts in the locale's codec would otherwise change with the machine, and so would the
    // expected 16 of the "local" row.
    void initTestCase() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }

    void reportsAnErrorUntilItIsCorrected()
    {
        Form<YvLineEdit> form;
        YvLineEdit& edit = form.field;
        edit.setLimitText(&form.window, 5, "Too long", true);
        QStringList log;
        connect(&edit, &YvLineEdit::editChanged, this, [&](const QString& text) { log << text; });
        connect(&edit, &YvLineEdit::SignalClearBtnClicked, this, [&] { log << "cleared"; });

        edit.setFocus();
        Type("abcdef");
        QCOMPARE(BubbleText(), "Too long");
        QCOMPARE(YvTipLabel::Instance()->y(), edit.geometry().bottom() + 1);
        QVERIFY(edit.errorState() && LooksWrong(edit));
        QCOMPARE(edit.text(), "abcdef");
        // The field keeps all six characters, but the last text reported is the five that fit.
        // std::exchange also empties the log, so the comparison further down sees just what
        // happens from here on.
        QCOMPARE(std::exchange(log, {}).last(), "abcde");

        Press(Qt::Key_Backspace);
        QCOMPARE(BubbleText(), "");
        QVERIFY(!edit.errorState() && !LooksWrong(edit));

        auto* clear = Child<QAbstractButton>(edit, "m_pClearBtn");
        QVERIFY(clear->isHidden());
        Hover(&edit);
        QVERIFY(clear->isVisible());
        QTest::mouseClick(clear, Qt::LeftButton);
        // Backspace reports "abcde"; the clear button then reports the empty text before it sends
        // its own signal. The comparison pins that order.
        QCOMPARE(log, QStringList({"abcde", "", "cleared"}));
        QVERIFY(clear->isHidden());
    }

    void offersNoClearButtonWhereItIsUseless()
    {
        Form<YvLineEdit> form;
        form.field.setText("Lobby");
        form.field.setReadOnly(true);
        Hover(&form.field);
        QVERIFY(Child(form.field, "m_pClearBtn")->isHidden());

        // The pointer is still over the field, so with read-only lifted it is
        // setClearBtnVisible(false) that keeps the button away. The margins hold no room for it
        // either: 8 on both sides.
        form.field.setReadOnly(false);
        form.field.setClearBtnVisible(false);
        form.field.setText("Hall");
        QVERIFY(Child(form.field, "m_pClearBtn")->isHidden());
        QCOMPARE(form.field.textMargins(), QMargins(8, 0, 8, 0));
    }

    void countsByCodeType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("characters");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Seven code units, which take 2 + 2 + 4 * 3 = 16 bytes in UTF-8. That is the count for
        // type 0 and also for the unknown type 9. When characters are counted, the sum is in code
        // units: 7 + 2 for kCamera = 9.
        const QString mixed = "ab" + QString(QChar(0xe9)) + kFourHan;
        QTest::newRow("local") << 0 << false << mixed << 16;
        QTest::newRow("ASCII two") << 1 << false << mixed << 19;
        QTest::newRow("ASCII one") << 2 << false << mixed << 17;
        QTest::newRow("unknown type") << 9 << false << mixed << 16;
        QTest::newRow("code units") << 1 << true << mixed + kCamera << 9;
    }

    void countsByCodeType()
    {
        QFETCH(int, type);
        QFETCH(bool, characters);
        QFETCH(QString, text);
        QFETCH(int, count);
        YvLineEdit edit;
        edit.setText(text);
        edit.setCodeType(YvLineEdit::CharByteNumType(type));
        // A limit equal to the count must pass and one less must fail, which pins the measured
        // length exactly. With no message set, the failure shows in the return value alone.
        edit.setLimitText(nullptr, count, {}, characters);
        QVERIFY(edit.JudgeErrorState());
        edit.setLimitText(nullptr, count - 1, {}, characters);
        QVERIFY(!edit.JudgeErrorState());
        QVERIFY2(!edit.errorState(), "A rule without a message fails silently");
    }

    void stopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("characters");
        QTest::addColumn<QString>("kept");
        // Shorter than QLineEdit's default maximum of 32767, so the cut to five comes from the
        // limit under test.
        QTest::newRow("huge") << QString(30000, 'x') << true << "xxxxx";
        // 1 + 3 = 4 bytes fit into 5, and the next character would make 7. The cut falls between
        // characters, never inside one, even if a byte of the limit stays unused.
        QTest::newRow("bytes") << "a" + kFourHan << false << "a" + kFourHan.left(1);
        // A cut after five code units would leave half of the pair. The pair is dropped as a
        // whole, so four units remain.
        QTest::newRow("surrogate pair") << "abcd" + kCamera << true << "abcd";
        QTest::newRow("surrogate pair in bytes") << "abc" + kCamera << false << "abc";
    }

    void stopsAtTheLimit()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, characters);
        QFETCH(QString, kept);
        Form<YvLineEdit> form;
        form.field.setLimitText(&form.window, 5, "Too long", characters);
        form.field.setExceedMaxStopInput(true);
        QSignalSpy changes(&form.field, &YvLineEdit::editChanged);

        form.field.setFocus();
        Paste(pasted);
        QCOMPARE(form.field.text(), kept);
        QCOMPARE(form.field.cursorPosition(), kept.size());
        // A paste that is cut reports a single change, already with the kept text. The excess
        // never enters the field, so there is no error to show in a bubble.
        QCOMPARE(changes, QList<QVariantList>{{kept}});
        QCOMPARE(BubbleText(), "");
    }

    void rulesCombine()
    {
        Form<YvLineEdit> form;
        YvLineEdit& edit = form.field;
        edit.setLimitText(&form.window, 2, "Length", true);
        // Replaces the limit of 2 characters, and the limit of 0 on the next line changes nothing.
        // That is why "1234", four characters and four bytes, passes below.
        edit.setLimitTextByBytes(&form.window, 4, "Bytes");
        edit.setLimitText(&form.window, 0, "Ignored", true);
        edit.setRegExpValidatorUtf16(&form.window, QString("[0-9]+").utf16(), "Pattern");

        QVERIFY2(!edit.JudgeErrorState(), "An empty text matches no pattern");
        edit.setText("1234");
        QVERIFY2(edit.errorState(), "Only the user's edit clears the look");
        QVERIFY(edit.JudgeErrorState());

        // Breaks the byte limit and the pattern at once. Setting the text reports the length and
        // selects nothing, while JudgeErrorState() reports the pattern first and selects the text.
        edit.setText("abcde");
        QCOMPARE(BubbleText(), "Bytes");
        QVERIFY(!edit.hasSelectedText());
        QVERIFY(!edit.JudgeErrorState());
        QCOMPARE(BubbleText(), "Pattern");
        QCOMPARE(edit.selectedText(), "abcde");

        // A null pattern removes the pattern rule, so the byte limit is the one left to fail.
        edit.setRegExpValidator(&form.window, nullptr, "Ignored");
        QVERIFY(!edit.JudgeErrorState());
        QCOMPARE(BubbleText(), "Bytes");
        edit.setLimitText(&form.window, 5, "Length", true);
        QVERIFY(edit.JudgeErrorState());
    }

    void matchesPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        const QString letters = QString("ab").repeated(50000);
        // The first alternative covers just the "a" of "ab", so the matcher has to try the second
        // one before it may refuse the text.
        QTest::newRow("whole text") << "a|ab"
                                    << "ab"
                                    << "abc";
        QTest::newRow("escapes") << "[\\u4e00-\\u9fa5]+" << kFourHan << kFourHan + "a";
        // The dot stands for one code unit, so the surrogate pair counts as two and a single "a"
        // is too short.
        QTest::newRow("code units") << ".{2}" << kCamera << "a";
        QTest::newRow("look-ahead") << "(?=.*[0-9])(?!.*_).{3,}"
                                    << "ab1"
                                    << "a_1";
        QTest::newRow("long text") << "[a-z]*" << letters << letters + "1";
        // The look-ahead refuses two equal neighbours. The alternating letters have none, but an
        // added "b" makes "bb" at the very end, so the whole long text must be searched.
        QTest::newRow("back-reference") << "(?!.*(.)\\1)([a-z]|\\u4e2d)+" << letters + kFourHan.at(2) << letters + "b";
        // After the doubled backslash, u0041 is plain text, while the next two escapes mean B and
        // C. A translation of escapes that ignored the pair of backslashes would accept the bad
        // text instead.
        QTest::newRow("escaped backslash") << "(a)\\1\\\\u0041\\u0042\\u0043"
                                           << "aa\\u0041BC"
                                           << "aa\\ABC";
    }

    void matchesPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        QVERIFY(TextPattern(pattern.utf16()).Matches(good));
        QVERIFY(!TextPattern(pattern.utf16()).Matches(bad));
    }

    void survivesABadPatternAndADeadTipParent()
    {
        Form<YvLineEdit> form;
        auto tipParent = std::make_unique<QWidget>();
        // Has to come before the call that compiles the pattern. QtTest also fails the test if the
        // announced warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Invalid regular expression: \"[a-\"");
        form.field.setRegExpValidator(tipParent.get(), QString("[a-").utf16(), "Never");
        tipParent.reset();

        form.field.setText("a");
        // A pattern that does not compile matches nothing, so even "a" is an error. The tip's
        // parent is gone by now, and the bubble appears as a window of its own.
        QCOMPARE(BubbleText(), "Never");
        QVERIFY(YvTipLabel::Instance()->isWindow());
    }

    void hostShowsHints()
    {
        Form<YvLineEdit> form;
        YvLineEdit& edit = form.field;
        edit.setShowErrorHintPosition(YvLineEdit::HintPositionTop);
        edit.showErrorHint(&form.window, true, "Above");
        QCOMPARE(YvTipLabel::Instance()->geometry().bottom() + 1, edit.y());
        // A value outside the known positions is treated as below the field.
        edit.setShowErrorHintPosition(YvLineEdit::ErrorHintDisplayPosition(7));
        edit.showErrorHint(&form.window, true, "Below");
        QCOMPARE(YvTipLabel::Instance()->y(), edit.geometry().bottom() + 1);

        edit.showErrorHintNoTip(false, false);
        QVERIFY(!LooksWrong(edit) && BubbleText().isEmpty());
        edit.setText("Lobby");
        edit.showErrorHintNoTip(true, true);
        QVERIFY(LooksWrong(edit) && BubbleText().isEmpty() && edit.hasSelectedText());
    }

    void takesItsLookFromTheSkin()
    {
        Form<YvLineEdit> form;
        QCOMPARE(form.field.sizeHint().height(), 32);
        Press(Qt::Key_Tab);
        // The click after the Tab must leave the TabType mark in place.
        QTest::mouseClick(&form.field, Qt::LeftButton);
        QCOMPARE(form.field.property("TabType"), "True");
        QCOMPARE(form.field.palette().color(QPalette::PlaceholderText), Token("neutral-fg-5-normal"));

        form.field.SetPlaceholderTextColor(Qt::magenta);
        form.field.setPlaceholderText("Camera name");
        QVERIFY(CountPixels(form.field, Qt::magenta, 80) > 20);
    }

    void pickerLineOnlyClicks()
    {
        Form<YvComboBoxLineEdit> form;
        YvComboBoxLineEdit& edit = form.field;
        edit.setText("Lobby and stairs");
        QSignalSpy clicks(&edit, &YvLineEdit::clicked);

        QTest::mouseDClick(&edit, Qt::LeftButton, {}, {20, 16});
        QVERIFY(!edit.hasSelectedText());
        QTest::mouseClick(&edit, Qt::RightButton);
        QCOMPARE(clicks.count(), 1);
        Drag(&edit, {12, 16}, {90, 16});
        QVERIFY(!edit.hasSelectedText());

        // Had a selecting key worked, "!" would have replaced the selected text; had the paste
        // worked, "pasted" would be in it. Plain typing still gets through.
        edit.setFocus();
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_End, Qt::ShiftModifier);
        Paste("pasted");
        Type("!");
        QCOMPARE(edit.text(), "Lobby and stairs!");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
YVGUI_TEST_MAIN(LineEditTest)
#include "tst_LineEdit.moc"
