/*
 * Fills the gallery page on message boxes and wait dialogs. Most boxes are opened by a static call
 * that blocks until the user answers, and the returned button is then reported by name. One box is
 * embedded in the page instead and reports through its signal. Wait dialogs run in the same
 * blocking way, with a timer standing in for the job that would end them.
 */
#include "Openers.h"

#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/dialogs/status/YvWaitDialog.h>

#include <QMetaEnum>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

using Box = YvMessageBox;

// The section text promises a Cancel button after ten seconds. A job of 3 seconds ends before
// that, while one of 20 seconds leaves time to see and use it.
constexpr int kShortJobMs = 3000;
constexpr int kLongJobMs = 20000;

QString NameOf(Box::StandardButton button)
{
    // Looks up the enumerator's name in Qt's meta-object data. A value that matches no single
    // enumerator gives a null key and so an empty name.
    return QMetaEnum::fromType<Box::StandardButton>().valueToKey(button);
}

// A plain function pointer is enough because the askers capture nothing; a lambda with captures
// would not convert to it. The report is made after ask() returns, thus after the box has closed.
QWidget* MakeAsker(Page& page, const QString& text, const char* shot, Box::StandardButton (*ask)(QWidget*))
{
    return MakeModalOpener(page, text, shot, [&page, ask] { page.Report("The box returned " + NameOf(ask(&page))); });
}

void AddNotices(Page& page, Section* section)
{
    const auto information = [](QWidget* parent) {
        return Box::ShowInformation(parent, "Export", "The clip is being exported in the background.", false);
    };
    const auto success = [](QWidget* parent) { return Box::ShowSuccess(parent, "Devices", "12 cameras were added."); };
    const auto warning = [](QWidget* parent) { return Box::ShowWarning(parent, "Storage", "Disk 3 is almost full."); };
    // ShowError() answers with "Yes"; a failure is acknowledged with OK.
    const auto error = [](QWidget* parent) {
        return Box::ShowInformation(parent, Box::IconError, "Connection failed",
                                    "The recorder at 10.20.4.2 did not answer within ten seconds. Check its power "
                                    "and network cable, then try again.",
                                    Box::Ok, {}, {}, false);
    };
    section->AddRow("Notices",
                    {MakeAsker(page, "Information", nullptr, information), MakeAsker(page, "Success", nullptr, success),
                     MakeAsker(page, "Warning", nullptr, warning), MakeAsker(page, "Error", "error", error)});
}

void AddQuestions(Page& page, Section* section)
{
    const auto question = [](QWidget* parent) { return Box::ShowQuestion(parent, "Tour", "Stop the running tour?"); };
    // The button flags decide what the box returns, the texts only what it shows: "Format" is
    // reported as Ok and "Keep" as Cancel.
    const auto dangerous = [](QWidget* parent) {
        return Box::ShowInformation(parent, Box::IconWarning, "Format disk", "Format disk 3?",
                                    "All 41 days of recordings on it will be lost.", Box::Ok | Box::Cancel, "Format",
                                    "Keep", true);
    };
    const auto countdown = [](QWidget* parent) {
        return Box::ShowInformation(parent, "Display", "Keep the new resolution?", Box::Ok | Box::Cancel, true, false);
    };
    const auto unavoidable = [](QWidget* parent) {
        return Box::ShowInformationWithOutCloseButton(parent, "Signed out", "Your account is in use elsewhere.",
                                                      Box::Ok);
    };
    // This one captures the page and has two results to report, so it goes to MakeModalOpener
    // directly instead of through MakeAsker.
    const auto withCheckBox = [&page] {
        const auto [button, checked] =
            Box::ShowInformationWithCheckbox(&page, "Remove camera", "Remove \"North gate\" from the system?", "Remove",
                                             "Cancel", "Also delete its recordings");
        page.Report("The box returned " + NameOf(button) + (checked ? ", ticked" : ", not ticked"));
    };
    section->AddRow("Questions", {MakeAsker(page, "Yes or no", nullptr, question),
                                  MakeAsker(page, "Dangerous", "dangerous", dangerous),
                                  MakeAsker(page, "With a countdown", "countdown", countdown),
                                  MakeAsker(page, "No close button", nullptr, unavoidable),
                                  MakeModalOpener(page, "With a check box", "check-box", withCheckBox)});
}

void AddSample(Page& page, Section* section)
{
    auto* sample = new Box(QPixmap(":/Style/FixedImage/MessageBox/BigPrompt.svg"), "Unsaved layout",
                           "Save the changes to \"Night shift\" before leaving?", Box::Yes | Box::No, &page);
    // Turns the box into a child widget of the page. It is never run with exec(), so its answer
    // arrives through SignalButtonClicked instead of a return value.
    sample->setWindowFlags(Qt::Widget);
    sample->SetOpenMoveEnable(false);
    sample->setFixedSize(508, 180);
    QObject::connect(sample, &Box::SignalButtonClicked, &page,
                     [&page](Box::StandardButton button) { page.Report("Clicked: " + NameOf(button)); });
    // An answer closes the box, and this brings it back. Being queued, it runs after QDialog has
    // finished closing.
    QObject::connect(sample, &QDialog::finished, sample, &QWidget::show, Qt::QueuedConnection);
    section->AddRow("Embedded", {sample});
}

// Takes a new dialog on the heap and gives it up: it is deleted when it closes, so callers must
// not keep the pointer.
void Wait(Page& page, YvWaitDialog* dialog, const QString& tip, int milliseconds)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetLoadingTip(tip);
    dialog->SetTipsShow(true);
    dialog->SetShowCancel(false);
    // The dialog is the timer's context, so if the user cancels early the timer dies with it and
    // never reaches a deleted object.
    QTimer::singleShot(milliseconds, dialog, &YvWaitDialog::OnStopWaitImmediately);
    // Only the returned number is used after exec(), not the dialog. Every result other than
    // Accepted counts as cancelled.
    page.Report(dialog->exec() == QDialog::Accepted ? "Done" : "Cancelled");
}

void AddWaitDialogs(Page& page)
{
    // The dialog is created inside the lambda, so each click waits on a new one.
    const auto large = [&page] { Wait(page, new YvWaitDialog(&page), "Searching recordings...", kLongJobMs); };
    const auto medium = [&page] { Wait(page, new YvWaitDialog(&page, false, true), "Signing in...", kShortJobMs); };
    const auto compact = [&page] { Wait(page, new YvLocalWaitDialog(&page), "Saving...", kShortJobMs); };
    page.AddSection("Wait dialogs", "Escape cancels at once; a Cancel button appears after ten seconds.")
        ->AddRow("Open", {MakeModalOpener(page, "Large, 20 s", "wait-large", large),
                          MakeModalOpener(page, "Medium, 3 s", "wait-medium", medium),
                          MakeModalOpener(page, "Compact, 3 s", "wait-compact", compact)});
}

void Build(Page& page)
{
    // The three functions after this add their rows to the same section, so the order of the calls
    // is the order on the page.
    Section* section = page.AddSection("Message boxes", "Each returns the button that closed it.");
    AddNotices(page, section);
    AddQuestions(page, section);
    AddSample(page, section);
    AddWaitDialogs(page);
}

const PageRegistration registration("dialogs/messages", "Messages and waiting",
                                    "Boxes that tell or ask, and dialogs that bridge a long operation.", Build);

} // namespace
