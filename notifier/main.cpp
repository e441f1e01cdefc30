// The notification program. The library's client starts it; see docs/notification-protocol.md.

#include "Desktop.h"
#include "Server.h"

#include <YvGui/dialogs/notify/YvLocalIPC.h>
#include <YvGui/platform/Processes_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/HostSettings.h>

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

using namespace Notifier;
using namespace YVGUI;

namespace {

constexpr int kHostCheckMs = 200;
constexpr int kReplyWaitMs = 1000;

int Fail(const QString& message)
{
    std::fprintf(stderr, "DiZiroradOvidiz: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

Notify::LaunchOptions ReadOptions(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return Notify::LaunchOptions::FromArguments(arguments);
}

/// Takes the skin from the first folder that has it.
void LoadSkin(const Notify::LaunchOptions& options)
{
    auto& theme = YvStyleConfigMgr::Instance();
    const QStringList folders = options.skins + QStringList{QStringLiteral("skins"), QStringLiteral(".")};
    for (const QString& folder : folders) {
        if (qApp->styleSheet().isEmpty())
            theme.SetStyleType(GuiStyleType(options.skinType), folder + QLatin1Char('/'));
    }
    theme.Init({});
}

void LoadLanguage(const Notify::LaunchOptions& options)
{
    SetLanguage(options.language);
    for (const QString& file : options.translations) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const Notify::LaunchOptions options = ReadOptions(argc, argv);
    const qint64 host = options.hostPid.toLongLong();
    if (host <= 0 || options.serverName.isEmpty())
        return Fail(QStringLiteral("usage: -Pid HOST-PROCESS-ID -SN SERVER-NAME [-MsgCnt COUNT] ..."));

    // Qt sees no argument, or it would act on a value that looks like one of its own options.
    int programNameOnly = 1;
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication application(programNameOnly, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // First of all, because the host is blocked until it can connect.
    Server server;
    if (!server.Listen(options.serverName))
        return Fail(server.ErrorString());

    LoadSkin(options);
    LoadLanguage(options);

    YvLocalIPC replies(options.hostPid);
    Desktop desktop(options.maxPopups);
    QObject::connect(&server, &Server::SignalMessage, &desktop, &Desktop::Handle);
    QObject::connect(&desktop, &Desktop::SignalReply, &replies, [&replies](const UserMsg& reply) {
        // Later, because sending may process events, and the pop-up is still handling its click.
        QTimer::singleShot(0, &replies, [&replies, reply] { replies.sendMessage(reply, nullptr, kReplyWaitMs); });
    });

    QTimer hostWatch;
    QObject::connect(&hostWatch, &QTimer::timeout, &application, [host] {
        if (!IsProcessAlive(host))
            QCoreApplication::quit();
    });
    hostWatch.start(kHostCheckMs);
    return QApplication::exec();
}
