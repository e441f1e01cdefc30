/*
 * Types, pastes and clicks in the password fields and checks their echo mode, strength bar and
 * rule labels. The plain field is tested first, with and without a host that must approve showing
 * the text. The composite field then feeds typed text to its patterns and to a strength callback,
 * and RuleStates condenses the outcome into one string such as "Normal Error", in the order
 * findChildren returns the labels.
 */
#include "EditTestSupport.h"

#include <YvGui/controls/edits/YvPasswordEdit.h>
#include <YvGui/controls/edits/YvPasswordSetEdit.h>
#include <YvGui/controls/edits/YvPasswordStrength.h>

#include <QLabel>

using namespace Test;
using namespace YVGUI;

namespace {

void ClickEye(YvPasswordEdit& edit)
{
    QTest::mouseClick(Child(edit, "m_pShowEcho"), Qt::LeftButton);
}

QList<QLabel*> RuleLabels(const YvPasswordSetEdit& edit)
{
    QList<QLabel*> rules;
    for (QLabel* label : edit.findChildren<QLabel*>()) {
        // A valid "Status" property is what tells a rule's label from the other labels in the
        // field.
        if (label->property("Status").isValid())
            rules << label;
    }
    return rules;
}

QString RuleStates(const YvPasswordSetEdit& edit)
{
    QStringList states;
    for (const QLabel* label : RuleLabels(edit))
        states << label->property("Status").toString();
    return states.join(' ');
}

} // namespace

class PasswordEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void eyeShowsAndHides()
    {
        Form<YvPasswordEdit> form;
        QSignalSpy closed(&form.field, &YvPasswordEdit::SignalEchoUnchecked);
        QCOMPARE(form.field.echoMode(), QLineEdit::Password);

        ClickEye(form.field);
        QCOMPARE(form.field.echoMode(), QLineEdit::Normal);
        // QLineEdit turns input methods back on when the echo mode becomes Normal, so the field
        // has to switch them off again.
        QVERIFY(!form.field.testAttribute(Qt::WA_InputMethodEnabled));
        const bool verifiesByDefault = StyleType() == GuiStyleKpDustyBlue;
        // Both kinds of style show the text here, but where verification is the default the button
        // itself stays "UnChecked".
        QCOMPARE(Child(form.field, "m_pShowEcho")->property("Status"), verifiesByDefault ? "UnChecked" : "Checked");

        ClickEye(form.field);
        QCOMPARE(form.field.echoMode(), QLineEdit::Password);
        // Counts the hiding click; the click that showed the text must not add to it.
        QCOMPARE(closed.count(), 1);
    }

    void staysHiddenUntilTheHostAgrees()
    {
        Form<YvPasswordEdit> form;
        YvPasswordEdit& edit = form.field;
        edit.SetVerifyPassword(true);
        QSignalSpy requests(&edit, &YvPasswordEdit::SignalVerifyPassword);

        ClickEye(edit);
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        // The host's refusal. It must leave the button ready to ask again, hence two requests from
        // two clicks.
        edit.SetEchoMode(QLineEdit::Password);
        ClickEye(edit);
        QCOMPARE(requests.count(), 2);

        // The host's consent, which also brings the button to "Checked".
        edit.SetEchoMode(QLineEdit::Normal);
        edit.showErrorHint(&form.window, true, "Wrong");
        QCOMPARE(Child(edit, "m_pShowEcho")->property("Status"), "Checked");
        edit.ResetUI();
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QVERIFY(!edit.errorState() && BubbleText().isEmpty());
    }

    void limitsWhatGoesIn()
    {
        Form<YvPasswordEdit> form;
        form.field.setFocus();
        // The two characters outside ASCII are dropped one by one; the rest of the paste still
        // goes in.
        Paste(QString::fromUtf16(u"g\u00e4te\u4e2d1"));
        QCOMPARE(form.field.text(), "gte1");

        form.field.SetPasteEnable(false);
        // Select-all has to be inert as well: had it selected the text, the typed 2 would replace
        // it and leave "2" instead of "gte12".
        Press(Qt::Key_A, Qt::ControlModifier);
        Paste("more");
        Press(Qt::Key_Insert, Qt::ShiftModifier);
        Type("2");
        QCOMPARE(form.field.text(), "gte12");

        // QLineEdit::setReadOnly re-evaluates the input method attribute, so a round trip could
        // switch it on.
        form.field.SetReadOnly(true);
        form.field.SetReadOnly(false);
        QVERIFY(!form.field.testAttribute(Qt::WA_InputMethodEnabled));
    }

    void strengthFillsTheBar()
    {
        Form<YvPasswordStrength> form;
        // One segment counts as 375 pixels. Rounding forgives a deviation of less than half a
        // segment: 700 pixels give 1.87 and count as 2.
        const auto segments = [&](const char* token) { return qRound(CountPixels(form.field, Token(token)) / 375.0); };
        form.field.SetStrength(1);
        QCOMPARE(segments("status-error-fg-1-normal"), 1);
        form.field.SetStrength(2);
        QCOMPARE(segments("status-warning-fg-1-normal"), 2);
        form.field.SetStrength(3);
        QCOMPARE(segments("status-success-fg-1-normal"), 3);
        // A strength outside the range leaves all three segments in the neutral colour.
        form.field.SetStrength(5);
        QCOMPARE(segments("neutral-stroke-1-normal"), 3);
    }

    void marksBrokenRules()
    {
        Form<YvPasswordSetEdit> form;
        YvPasswordSetEdit& edit = form.field;
        // The typed password does not match this pattern, so it would be unacceptable if clearing
        // left the rule behind.
        edit.AddRegExpValidator(QString("never").utf16(), "Removed");
        edit.ClearRegExpValidator();
        edit.AddRegExpValidator(QString(".{8,}").utf16(), "Eight characters");
        edit.AddRegExpValidator(nullptr, "No pattern");
        // A rule without a pattern or without a tip is ignored altogether: it gets no label, and
        // "abcdefgh1" is accepted although it does not match "no tip".
        edit.AddRegExpValidator(QString("no tip").utf16(), {});
        edit.AddRegExpValidator(QString(".*[0-9].*").utf16(), "A digit");
        std::string rated;
        edit.SetFuncCalculatePasswordStrength([&](const std::string& password) {
            rated = password;
            return 2;
        });
        auto* line = edit.findChild<YvPasswordEdit*>();

        // The tab does not become part of the password. The eight letters satisfy the length rule
        // but not the digit rule.
        Type("\tabcdefgh");
        QCOMPARE(RuleStates(edit), "Normal Error");
        QVERIFY(!edit.IsPasswordAcceptable() && LooksWrong(*line) && BubbleText().isEmpty());

        Type("1");
        QCOMPARE(RuleStates(edit), "Normal Normal");
        QVERIFY(edit.IsPasswordAcceptable() && !LooksWrong(*line));
        QCOMPARE(rated.c_str(), "abcdefgh1");
        QCOMPARE(edit.GetPassword(), "abcdefgh1");
        QCOMPARE(edit.GetPasswordStrength(), 2);

        // Nine backspaces empty the field. Empty input marks no rule as broken, yet it is not
        // acceptable, and its strength is 0 although the callback would return 2.
        Type(QString(9, '\b'));
        QCOMPARE(RuleStates(edit), "Normal Normal");
        QVERIFY(!edit.IsPasswordAcceptable() && !line->errorState());
        QCOMPARE(edit.GetPasswordStrength(), 0);
    }

    void tipModeChoosesWhatShows()
    {
        YvPasswordSetEdit edit;
        edit.AddRegExpValidator(QString(".+").utf16(), "Anything");
        // The unknown mode 7 follows mode 1 on purpose: it has to switch back to the bar alone,
        // not keep what was showing.
        const std::tuple<int, bool, bool> cases[] = {
            {0, true, false}, {1, false, true}, {7, true, false}, {2, true, true}};
        for (const auto& [mode, bar, rules] : cases) {
            edit.SetPasswordTipMode(YvPasswordSetEdit::PasswordTipMode_e(mode));
            // The edit is never shown, so isVisible() would be false throughout; isVisibleTo()
            // asks whether the child would appear with it.
            QCOMPARE(edit.findChild<YvPasswordStrength*>()->isVisibleTo(&edit), bar);
            QCOMPARE(RuleLabels(edit).first()->isVisibleTo(&edit), rules);
        }
    }
};

YVGUI_TEST_MAIN(PasswordEditsTest)
#include "tst_PasswordEdits.moc"
