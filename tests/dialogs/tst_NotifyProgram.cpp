// The client and the real notification program, as two processes.

#include "NotifySupport.h"

#include <YvGui/dialogs/notify/DiZiroradOvidiz_p.h>
#include <YvGui/dialogs/notify/IpcCodec_p.h>
#include <YvGui/platform/Processes_p.h>
#include <YvGui/theme/services/YvDir.h>

#include <csignal>

using namespace YVGUI;
using namespace YVGUI::Notify;

namespace {

using Test::kPatienceMs;

// The leading slash lets the name be appended straight to a folder path.
constexpr char kProgram[] = "/DiZiroradOvidiz.exe";

/// A process that ends with this object.
struct Child : QProcess
{
    Child(const QString& program, const QStringList& arguments)
    {
        start(program, arguments);
        // Waiting here makes processId() valid as soon as the object exists; the tests pass it on
        // to other processes.
        waitForStarted();
    }

    // QProcess::close() kills the process and waits for its end, so none is left running once the
    // object is gone. This also ends a process stopped by SIGSTOP.
    ~Child() override { close(); }
};

/// A copy of the program that serves the process \a host under the name \a server.
struct Copy : Child
{
    Copy(qint64 host, const QString& server, const QStringList& more = {})
        : Child(YvDir::GetCurrentPath() + kProgram, QStringList{"-Pid", QString::number(host), "-SN", server} + more)
    {
    }
};

struct Connection : QLocalSocket
{
    explicit Connection(const QString& server)
    {
        // A program that has just started may not listen yet, so each poll tries to connect anew
        // until the socket is connected.
        const auto connects = [&] {
            connectToServer(server);
            return state() == ConnectedState;
        };
        QVERIFY(QTest::qWaitFor(connects, kPatienceMs));
    }

    void Send(const QByteArray& bytes)
    {
        write(bytes);
        // Sends the bytes without an event loop: the garbage test destroys its temporary
        // connections right after Send().
        flush();
    }

    // Returns what has arrived once the first bytes are there, or an empty array when none come in
    // time, which then fails the caller's comparison.
    QByteArray Ask(const QByteArray& bytes)
    {
        Send(bytes);
        return waitForReadyRead(kPatienceMs) ? readAll() : QByteArray();
    }
};

} // namespace

class tst_NotifyProgram : public QObject
{
    Q_OBJECT

private slots:
    /// Clients end stale copies of their program's file, so these tests run a file that no other does.
    void initTestCase()
    {
        const QString built = YvDir::GetCurrentPath();
        // The program is copied and not linked, since a link would still lead to the shared file.
        QVERIFY(QFile::copy(built + kProgram, m_folder.path() + kProgram));
        for (const char* beside : {"/skins", "/plugins"})
            QVERIFY(QFile::link(built + beside, m_folder.path() + beside));
        // Copy builds its program path from this setting, so it starts the copied file from here
        // on.
        YvDir::SetCurrentPath(m_folder.path());
    }

    void init()
    {
        m_log.clear();
        m_client = DiZiroradOvidizPrivate::CreateClient();
        m_client->SetParent(&m_window);
        // Fits as many connection tries into the patience of the tests as the pause between them
        // allows. It is set before any test makes the client start its program.
        Inside().m_connectTries = kPatienceMs / Inside().m_retryPauseMs;
    }

    // A test may have reset the client already; a second reset does nothing.
    void cleanup() { m_client.reset(); }

    void theQueueOutlivesTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("sendsMore");

        QTest::newRow("killed") << SIGKILL << false;
        QTest::newRow("killed, and the host goes on") << SIGKILL << true;
        // A stopped process still exists but no longer answers, so its exit cannot reveal the
        // trouble as it does in the other rows.
        QTest::newRow("hung") << SIGSTOP << false;
    }

    void theQueueOutlivesTheProgram()
    {
        QFETCH(int, signal);
        QFETCH(bool, sendsMore);

        m_client->AddTextNotification("first", false);
        // An empty queue means that the first message was acknowledged, so a program is running
        // whose process id can be taken below.
        QTRY_VERIFY_WITH_TIMEOUT(Inside().m_queue.IsEmpty(), kPatienceMs);
        // Twenty messages in a row leave some unacknowledged when the signal strikes.
        for (int i = 0; i < 20; ++i)
            m_client->AddTextNotification(QString::number(i), false);
        const qint64 victim = Inside().m_program.ProcessId();
        kill(pid_t(victim), signal);

        if (sendsMore) {
            // Waits until the client sees the program as ended, so that the next message meets a
            // client without one.
            QTRY_VERIFY_WITH_TIMEOUT(!Inside().m_program.IsRunning(), kPatienceMs);
            m_client->AddTextNotification("last", false);
        } else {
            // Acknowledgements written before the signal get time to arrive; messages must still
            // be left after that, or the row would prove nothing.
            QTest::qWait(50);
            QVERIFY(!Inside().m_queue.IsEmpty());
            // Runs the timeout slot at once instead of waiting for it to come due.
            QVERIFY(QMetaObject::invokeMethod(m_client.get(), "OnNotifyTimeout"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(Inside().m_queue.IsEmpty(), kPatienceMs);
        // In the hung row this requires that the stopped process was ended as well as replaced.
        QVERIFY(!IsProcessAlive(victim));
        QCOMPARE(m_log.filter(QRegularExpression("^6 ")), QStringList());

        const qint64 successor = Inside().m_program.ProcessId();
        QVERIFY(IsProcessAlive(successor));
        m_client.reset();
        // Checked without waiting: the program must be gone by the time the client's destructor
        // returns.
        QVERIFY(!IsProcessAlive(successor));
        // On Unix, QDir::System lists sockets, so an empty list means that no socket file was left
        // behind.
        QCOMPARE(QDir(m_sockets.path()).entryList(QDir::System), QStringList());
    }

    void garbageOnBothSocketsDisturbsNeitherSide()
    {
        m_client->StartMessageProcess();
        const qint64 program = Inside().m_program.ProcessId();
        // The fixed seed gives the same damage in every run.
        QRandomGenerator random(3);
        const Message samples[] = {{"Detail", "text", "value", "title", "7"},
                                   {"Move", "2147483647", "-2147483648"},
                                   {"LoadingWaitUI", {}, "show", {}, "-10;2147483647;300;200"}};
        for (int round = 0; round < 45; ++round) {
            const QByteArray xml = ToXml(round, samples[round % std::size(samples)]);
            const QByteArray reply = EncodeIpc({round % 11, "7", "file", {}, "text", "function"});
            Connection(Inside().m_options.serverName).Send(Test::Mutated(ToFrame(xml), random));
            // Here the damage is done before framing, so the length fits and the broken text gets
            // as far as the XML reader. The line above may damage the length too.
            Connection(Inside().m_options.serverName).Send(ToFrame(Test::Mutated(xml, random)));
            // This one goes the other way, to the client's own socket, which is named after this
            // process.
            Connection(YvLocalIPC::appSessionId(YvLocalIPC::currentProcessId())).Send(Test::Mutated(reply, random));
            m_client->AddTextNotification("still there?", false);
            // The queue empties on acknowledgement, so this shows that both sides still talk after
            // each round.
            QVERIFY(QTest::qWaitFor([this] { return Inside().m_queue.IsEmpty(); }, kPatienceMs));
        }
        // The same process id rules out a crash hidden by a restart.
        QCOMPARE(Inside().m_program.ProcessId(), program);
    }

    void acknowledgesEveryFrame()
    {
        // A plain file already holds the socket's name, and the program must still come to listen
        // there.
        Test::WriteFile(m_sockets.filePath("server"), {});
        const Copy copy(QCoreApplication::applicationPid(), "server", {"-Lang", "-platform", "-MsgCnt", "1"});
        Connection connection("server");
        QVERIFY(!(QFile::permissions(m_sockets.filePath("server")) & (QFile::WriteGroup | QFile::WriteOther)));

        // The header is the payload's length, big-endian and without its own four bytes: 0x2d is
        // 45, the length of this text.
        const QByteArray frame = QByteArray::fromHex("0000002d") + "<MessageNotify><id>99999</id></MessageNotify>";
        // The cut falls inside the length, so the program must keep two bytes until the rest
        // arrives.
        connection.Send(frame.left(2));
        QCOMPARE(connection.Ask(frame.mid(2)), "###!@#99999END###");
        // A repeated id is acknowledged again, and so are the broken, unknown and pointless
        // messages below; a message without an answer would stay in the client's queue.
        QCOMPARE(connection.Ask(frame), "###!@#99999END###");
        QCOMPARE(connection.Ask(ToFrame("<MessageNotify><id>1</id><text>\1")), "###!@#1END###");
        QCOMPARE(connection.Ask(ToFrame(ToXml(5, {"Unheard of"}))), "###!@#5END###");
        QCOMPARE(connection.Ask(ToFrame(ToXml(6, {"ProgressBar", {}, "hide"}))), "###!@#6END###");
        // A second connection is served while the first is still open.
        QCOMPARE(Connection("server").Ask(ToFrame(ToXml(2, {"Text", "again"}))), "###!@#2END###");
    }

    void endsWithItsHost()
    {
        // Without arguments, cat waits for input and so lives until it is ended.
        Child host("cat", {});
        Copy copy(host.processId(), "server");
        QCOMPARE(Connection("server").state(), QLocalSocket::ConnectedState);

        // Not waited for, so that it stays in the process table.
        QVERIFY(KillProcess(host.processId()));
        QVERIFY(copy.waitForFinished(kPatienceMs));
        // A normal exit with code 0 shows that the program quit by itself and was not killed.
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }

    void onlyStaleCopiesAreEnded()
    {
        Child livingHost("cat", {});
        Child dyingHost("cat", {});
        Copy foreign(livingHost.processId(), "foreign");
        Copy orphan(dyingHost.processId(), "orphan");
        Copy own(QCoreApplication::applicationPid(), "own");
        for (const char* server : {"foreign", "orphan", "own"})
            QCOMPARE(Connection(server).state(), QLocalSocket::ConnectedState);
        // Stopped before its host ends, the copy cannot notice that end and quit by itself, so it
        // is left for the client to end.
        kill(pid_t(orphan.processId()), SIGSTOP);
        dyingHost.close();

        m_client->StartMessageProcess();
        // This copy's host is alive but is this very process, whose client now starts a program of
        // its own.
        QTRY_COMPARE_WITH_TIMEOUT(own.state(), QProcess::NotRunning, kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(orphan.state(), QProcess::NotRunning, kPatienceMs);
        // Its host is another living process, so the copy must be left alone.
        QCOMPARE(foreign.state(), QProcess::Running);
        QVERIFY(Inside().m_program.IsRunning());
    }

private:
    DiZiroradOvidizPrivate& Inside() { return DiZiroradOvidizPrivate::Of(*m_client); }

    QTemporaryDir m_folder;
    Test::SocketFolder m_sockets;
    Test::HostLog m_log;
    QWidget m_window;
    // Declared last and so destroyed first, while its parent window and the sockets folder still
    // exist.
    std::shared_ptr<DiZiroradOvidiz> m_client;
};

YVGUI_TEST_MAIN(tst_NotifyProgram)

#include "tst_NotifyProgram.moc"
