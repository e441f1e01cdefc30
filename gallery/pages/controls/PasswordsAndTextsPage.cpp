#include "Page.h"
#include "PasswordPolicy.h"

#include <YvGui/controls/edits/YvPasswordEdit.h>
#include <YvGui/controls/edits/YvPasswordSetEdit.h>
#include <YvGui/controls/edits/YvPasswordStrength.h>
#include <YvGui/controls/edits/YvTextAreaEdit.h>
#include <YvGui/controls/edits/YvTextBrowser.h>

#include <QPlainTextEdit>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr QSize kTextSize(300, 96);

YvPasswordEdit* MakePassword(Page& page, bool verify)
{
    auto* edit = new YvPasswordEdit(&page);
    edit->setFixedWidth(kTextSize.width());
    edit->setPlaceholderText(verify ? "Shown only after a check" : "Password");
    edit->SetSymbolVisible(verify);
    edit->SetVerifyPassword(verify);
    QObject::connect(edit, &YvPasswordEdit::SignalVerifyPassword, &page, [&page, edit] {
        page.Report("A host would verify the operator now");
        edit->SetEchoMode(QLineEdit::Normal);
    });
    return edit;
}

void AddPasswords(Page& page)
{
    Section* section = page.AddSection("Passwords", "The host supplies the rules and rates the strength.");

    YvPasswordEdit* filled = MakePassword(page, false);
    filled->setText("just a sample");
    section->AddRow("Enter", {filled, MakePassword(page, true)});

    auto* choice = new YvPasswordSetEdit(&page);
    ApplyPasswordPolicy(*choice);
    section->AddRow("Choose", {choice});

    QList<QWidget*> bars;
    for (const int level : {1, 2, 3}) {
        auto* bar = new YvPasswordStrength(&page);
        bar->setFixedWidth(196);
        bar->SetStrength(level);
        bars << bar;
    }
    section->AddRow("Weak to strong", bars);

    page.AddShot("rules", choice, [=] {
        filled->SetEchoMode(QLineEdit::Normal);
        choice->findChild<QLineEdit*>()->setText("Gate-keeper");
    });
}

YvTextBrowser* MakeReleaseNotes(Page& page)
{
    auto* notes = new YvTextBrowser(&page);
    notes->setHtml("<b>Firmware 4.2</b><br>Switches to night mode sooner at dusk.<br>Keeps privacy masks in place "
                   "while zooming.<br>Reconnects after a switch restarts.<br>Records audio with every stream.");
    notes->setFixedSize(kTextSize);
    return notes;
}

void AddTexts(Page& page)
{
    Section* section = page.AddSection("Long texts");

    auto* recipients = new YvTextEdit(&page);
    recipients->setPlaceholderText("Recipients, one address to a line");
    recipients->setRegExpValidator(&page, QString(R"([\w@.+\n-]+)").utf16(), "Leave out spaces and commas.");
    recipients->setShowErrorHintPosition(YvTextEdit::HintPositionRight);
    recipients->setTabChangesFocus(true);
    auto* plain = new QPlainTextEdit(&page);
    plain->setPlaceholderText("A plain QPlainTextEdit");
    plain->setTabChangesFocus(true);
    recipients->setFixedSize(kTextSize);
    plain->setFixedSize(kTextSize);
    section->AddRow("With a rule", {recipients});
    section->AddRow("Browser and plain", {MakeReleaseNotes(page), plain});

    // Outside any layout, which would take back the size that the user gives it.
    auto* room = new QWidget(&page);
    room->setFixedSize(612, 168);
    auto* report = new YvTextAreaEdit(room);
    report->resize(kTextSize + QSize(0, 20));
    report->SetSupportStretch(true);
    report->setMaxTextLength(120);
    report->setPlaceholderText("What happened?");
    report->GetTextEdit()->setPlainText(
        "A van stood at the north gate from 02:10 to 02:25. The patrol found no damage.");
    report->GetTextEdit()->setMinimumSize(160, 56);
    report->GetTextEdit()->setTabChangesFocus(true);
    report->GetTextEdit()->setMaximumSize(room->size() - QSize(0, 20));
    section->AddRow("Counted, with a grip", {room});

    page.AddShot("errors", room, [=] {
        report->setMaxTextLength(60);
        recipients->setPlainText("guard@site.example, ");
    });
}

void Build(Page& page)
{
    AddPasswords(page);
    AddTexts(page);
}

const PageRegistration registration("controls/passwords-and-texts", "Passwords and texts",
                                    "Fields for secrets, and for more than one line.", Build);

} // namespace
