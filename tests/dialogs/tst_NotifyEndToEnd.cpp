// A host, the real program and a real pointer, on an X server.

#include "NotifySupport.h"

#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>

#include <QProcess>
#include <QTimer>

using namespace YVGUI;

namespace {

QString XdoTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished();
    return tool.readAllStandardOutput().trimmed();
}

QString VisiblePopup()
{
    return XdoTool({"search", "--onlyvisible", "--name", "^Notification$"});
}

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

        client.AddModuleJumpNotification("go", 7, false);
        QTRY_VERIFY_WITH_TIMEOUT(!VisiblePopup().isEmpty(), 20000);
        const QString popup = VisiblePopup();
        const QString program = "/proc/" + XdoTool({"getwindowpid", popup});
        XdoTool({"mousemove", "--window", popup, "180", "24", "click", "1"});
        QTRY_COMPARE(jumped.size(), 1);
        QCOMPARE(jumped.first(), QVariantList{7});
        QTRY_COMPARE(VisiblePopup(), "");
        QVERIFY(window.isActiveWindow());
        QVERIFY(QFile::exists(program));

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!QFile::exists(program));
        QCOMPARE(jumped.size(), 1);
    }
};

YVGUI_TEST_MAIN(tst_NotifyEndToEnd)

#include "tst_NotifyEndToEnd.moc"
