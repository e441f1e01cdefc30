// A host, the real program and a real pointer, on an X server.

#include "NotifySupport.h"

#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>

#include <QProcess>
#include <QTimer>

using namespace YVGUI;

using Test::kPatienceMs;

namespace {

constexpr int kAttempts = 6;

/// Runs xdotool on the pop-up's window, with \a options for the search and \a commands for what it finds.
struct XdoTool : QProcess
{
    XdoTool(const QStringList& options = {}, const QStringList& commands = {})
    {
        start("xdotool",
              QStringList{"search", "--onlyvisible"} + options + QStringList{"--name", "^Notification$"} + commands);
    }

    ~XdoTool() override { close(); }

    QString Output()
    {
        const bool ended = QTest::qWaitFor([this] { return state() == NotRunning; }, kPatienceMs);
        return ended ? readAllStandardOutput().trimmed() : "no answer";
    }
};

} // namespace

class tst_NotifyEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void aClickComesBackAndNothingOutlivesTheHost()
    {
        const Test::SocketFolder sockets;
        DiZiroradOvidiz& client = DiZiroradOvidiz::Instance();
        const QSignalSpy jumped(&client, &DiZiroradOvidiz::SignalModuleJump);
        QWidget window;
        window.resize(800, 600);
        client.SetParent(&window);
        Test::Show(window);
        window.move(200, 100);

        // On a busy machine the program can start too late for a message, or a pop-up go before it is clicked.
        QString program;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            client.AddModuleJumpNotification("go", 7, false);
            XdoTool click({"--sync"}, {"getwindowpid", "mousemove", "--window", "%1", "180", "24", "click", "1"});
            if (const int id = click.Output().toInt()) {
                program = "/proc/" + QString::number(id);
                if (QTest::qWaitFor([&] { return !jumped.isEmpty(); }, kPatienceMs))
                    break;
            }
        }
        QCOMPARE(jumped.value(0), QVariantList{7});
        QTRY_COMPARE_WITH_TIMEOUT(XdoTool().Output(), "", kPatienceMs);
        QVERIFY(window.isActiveWindow());
        QVERIFY(QFile::exists(program + "/exe"));

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(program), kPatienceMs);
        QCOMPARE(jumped.size(), 1);
    }
};

YVGUI_TEST_MAIN(tst_NotifyEndToEnd)

#include "tst_NotifyEndToEnd.moc"
