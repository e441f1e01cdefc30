/*
 * Fills a gallery page with buttons that ask a notification client for pop-ups, corner changes and
 * busy displays, and shows what the client signals back. Each button comes from one helper that
 * stores a callback and runs it with the client on every click. The listeners connect to the
 * shared client instance while the page is built, before a click can happen, and have the page or
 * a label on it as context, so they end with it. The client outlives a visit to the page, so
 * whatever a busy button shows is also taken away when the page is destroyed.
 */
#include "../Notifier.h"
#include "Page.h"

#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>

#include <QButtonGroup>
#include <QLabel>
#include <QTime>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

using Client = DiZiroradOvidiz;
using Call = std::function<void(Client&)>;

constexpr int kButtonWidth = 116;
// How long a busy display stays up, in milliseconds: 2500 is two and a half seconds.
constexpr int kBusyMs = 2500;
// The most lines the notification centre shows; older ones drop off the end.
constexpr int kCentreLines = 5;
// The number that the Module button sends. ReportReplies prints whichever number arrives and does
// not compare it with this one.
constexpr int kDeviceModule = 7;

// The callback is copied into the connection, so callers may pass a temporary lambda. It must
// capture by value whatever does not live as long as the page. Notifier(page) is evaluated on each
// click and not while the page is being built. The page is the context object, so the connection
// goes when the page does.
QPushButton* MakeButton(Page& page, const QString& text, const char* icon, const Call& call)
{
    auto* button = new YvSubPushButton(text, &page);
    button->SetBackgroundImage(Icon(icon));
    button->setFixedWidth(kButtonWidth);
    QObject::connect(button, &QPushButton::clicked, &page, [&page, call] { call(Notifier(page)); });
    return button;
}

QList<QWidget*> MakeMessageButtons(Page& page)
{
    return {
        MakeButton(page, "Text", "info", [](Client& c) { c.AddTextNotification("Patrol route B has started.", true); }),
        MakeButton(page, "Success", "success",
                   [](Client& c) { c.AddSuccessNotification("Firmware updated", "12 cameras run 5.7.3.", true); }),
        MakeButton(page, "Alert", "warning",
                   [](Client& c) {
                       c.AddAlertNotification("Motion in a restricted zone.", "Loading bay, camera 14", "Intrusion", {},
                                              true);
                   }),
        MakeButton(
            page, "Error", "error",
            [](Client& c) { c.AddErrorNotification("Recording has stopped", "Disk 3 of NVR-02 is full.", true); }),
        MakeButton(page, "Pinned", "map-pin",
                   [](Client& c) { c.AddTextNotification("The server restarts at 02:00.", true, {}, {}, true); })};
}

QList<QWidget*> MakeFileButtons(Page& page)
{
    // The file name is captured by value because the click comes long after this parameter is
    // gone. The path is put together on the click: "incident-0412.pdf" becomes
    // "/srv/exports/incident-0412.pdf".
    const auto make = [&page](const char* label, const char* icon, const QString& file) {
        return MakeButton(page, label, icon, [file](Client& c) {
            c.AddNotificationByFileType("The export has finished.", "/srv/exports/" + file, true);
        });
    };
    // The extensions are all different, while message and folder stay the same, so any difference
    // between these pop-ups comes from the file name.
    return {make("Report", "file", "incident-0412.pdf"), make("Table", "grid", "alarm-log.xlsx"),
            make("Archive", "folder", "evidence.tar.zip"), make("Snapshot", "image", "main-gate-083012.jpg"),
            make("Recording", "video", "car-park-level-2.kro")};
}

QList<QWidget*> MakeActionButtons(Page& page)
{
    return {
        MakeButton(page, "Details", "list",
                   [](Client& c) {
                       c.AddDetailNotification("A listed vehicle has entered.", "Number plate", "North gate, lane 2",
                                               "event-8841", true);
                   }),
        MakeButton(page, "Function", "door",
                   [](Client& c) {
                       c.AddCommonFunNotification("A visitor is at the side door.", "door-3", "unlock", "Unlock", true);
                   }),
        MakeButton(page, "Module", "arrow-right",
                   [](Client& c) { c.AddModuleJumpNotification("3 cameras are offline.", kDeviceModule, true); }),
        MakeButton(page, "Upload", "upload",
                   [](Client& c) {
                       c.AddUploadPictureNotification("A face was captured.", "/srv/captures/lobby-1142.jpg", true);
                   }),
        MakeButton(page, "Hot spare", "server",
                   [](Client& c) { c.AddGetHotSpareWarningNotification("NVR-05 has taken over from NVR-02.", true); })};
}

QList<QWidget*> MakeCornerButtons(Page& page)
{
    // A button group is exclusive by default, so checking one corner unchecks the other. Neither
    // is checked at first. The page owns the group, which has to outlive this function for that to
    // work.
    auto* group = new QButtonGroup(&page);
    const auto make = [&](const char* label, const char* icon, Client::MessageNotyfiDlgType corner) {
        QPushButton* button = MakeButton(page, label, icon, [corner](Client& c) {
            // The corner is set before the text is added, so this text is already requested under
            // the new setting.
            c.SetMsgDlgType(corner);
            c.AddTextNotification("Notifications now gather here.", false);
        });
        // Clicking the corner that is already checked leaves it checked, but still emits clicked
        // and so sends another text.
        button->setCheckable(true);
        group->addButton(button);
        return button;
    };
    return {make("Top", "arrow-up", Client::MessageNotifyTopRight),
            make("Bottom", "arrow-down", Client::MessageNotifyBottomRight)};
}

/// A button that shows something through \a setShown for a moment, or until the page is left.
QWidget* MakeBusyButton(Page& page, const QString& text, const char* icon, const std::function<void(bool)>& setShown)
{
    // The client passed in is ignored, because the hiding half runs later from the timer, where no
    // client is at hand. Both halves therefore go through setShown, which finds the client itself.
    return MakeButton(page, text, icon, [&page, setShown](Client&) {
        setShown(true);
        // As a child of the page, the timer dies either after its first timeout or together with
        // the page. Hiding hangs on its destruction, so one connection covers both cases.
        auto* moment = new QTimer(&page);
        QObject::connect(moment, &QTimer::timeout, moment, &QObject::deleteLater);
        // No context object is given, so the call depends on nothing but the timer's end. It may
        // run while the page is being destroyed, so setShown(false) must not use the page.
        QObject::connect(moment, &QObject::destroyed, [setShown] { setShown(false); });
        moment->start(kBusyMs);
    });
}

QList<QWidget*> MakeBusyButtons(Page& page)
{
    // The page's window is asked for its geometry only when showing. The hiding call can come from
    // the page's own destruction, so it passes an empty rectangle and leaves the page alone.
    const auto setLoading = [&page](bool shown) {
        Client::Instance().ShowLoadingWaitUI(shown, shown ? page.window()->geometry() : QRect());
    };
    return {
        MakeBusyButton(page, "Loading", "refresh", setLoading),
        MakeBusyButton(page, "Progress", "clock", [](bool shown) { Client::Instance().ShowModalProgressBar(shown); })};
}

void AddCentre(Page& page)
{
    auto* list = new QLabel("Nothing yet.", &page);
    // Plain text keeps the line breaks of the joined list and shows any markup in a notification
    // as it was written.
    list->setTextFormat(Qt::PlainText);
    page.AddSection("Notification centre", "The host's own record of what it has announced.")->AddWidget(list);

    // The lines live inside the mutable lambda, so the record lasts as long as the label and
    // starts empty on each new page. It fills only from signals that arrive while the label
    // exists.
    QObject::connect(&Client::Instance(), &Client::SgnEnterNotificationCenter, list,
                     [list, lines = QStringList()](const QString& type, const QString& text) mutable {
                         // The three values go into one arg call, so a "%1" inside a
                         // notification's text is not taken for a placeholder.
                         lines.prepend(QString("%1   %2: %3").arg(QTime::currentTime().toString(), type, text));
                         // The newest line is at the front, so keeping the first five drops the
                         // oldest when a sixth arrives.
                         lines = lines.mid(0, kCentreLines);
                         list->setText(lines.join('\n'));
                     });
}

void ReportReplies(Page& page)
{
    const Client* client = &Client::Instance();
    // Makes a slot for a signal that carries a string: report("Play: ") returns a function that
    // puts "Play: " before the text it receives. The prefix is copied, since the slot outlives
    // this call.
    const auto report = [&page](const QString& what) {
        return [&page, what](const QString& text) { page.Report(what + text); };
    };
    QObject::connect(client, &Client::SgnUploadPicture, &page, report("Upload: "));
    QObject::connect(client, &Client::SgnOpenLocalVideo, &page, report("Play: "));
    QObject::connect(client, &Client::SgnDealWithExtData, &page, report("Show details: "));
    QObject::connect(client, &Client::SgnExecutCommonFun, &page, report("Run the function: "));
    // This signal carries a number, so it cannot use the string slot above; 7 is reported as "Go
    // to module 7".
    QObject::connect(client, &Client::SignalModuleJump, &page,
                     [&page](int module) { page.Report(QString("Go to module %1").arg(module)); });
    QObject::connect(client, &Client::SgnConfirmHotSpareWarning, &page,
                     [&page] { page.Report("The hot-spare warning is confirmed"); });
}

void Build(Page& page)
{
    Section* popups = page.AddSection("Pop-ups", "The first one starts the notification program. They follow this "
                                                 "window, and what you click on them comes back to the status line.");
    popups->AddRow("Messages", MakeMessageButtons(page));
    popups->AddRow("Files", MakeFileButtons(page));
    popups->AddRow("With an action", MakeActionButtons(page));
    popups->AddRow("Corner", MakeCornerButtons(page));

    page.AddSection("While the host is busy", "Drawn by the other process, so they move even if the host does not.")
        ->AddRow("For a moment", MakeBusyButtons(page));

    AddCentre(page);
    ReportReplies(page);
}

// Constructed with the other namespace-scope objects as the program loads. Build is handed over
// here as a function, and nothing else in this file refers to it.
const PageRegistration registration("dialogs/notifications", "Notifications",
                                    "Pop-ups that a separate program shows, and whose clicks come back as signals.",
                                    Build);

} // namespace
