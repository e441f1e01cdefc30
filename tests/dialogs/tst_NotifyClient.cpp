// The client against a fake program. The fake process only notes its arguments and idles; the test
// itself listens in its place, and so decides what is answered and when.

#include "NotifySupport.h"

#include <YvGui/dialogs/notify/DiZiroradOvidiz_p.h>
#include <YvGui/platform/Processes_p.h>
#include <YvGui/theme/services/YvDir.h>

#include <QLocalServer>

#include <thread>

using namespace YVGUI;
using Test::Expire;

using Client = DiZiroradOvidiz;
using Call = std::function<void(Client&)>;
// Lets the std::function be stored in a QVariant, which addColumn and QFETCH need for the "call"
// column.
Q_DECLARE_METATYPE(Call)

namespace {

// The arguments land in a file beside the script. exec then puts cat in the shell's place under
// the same process id, so the id the client holds is that of the idling process itself.
constexpr char kIdleScript[] = "#!/bin/sh\necho \"$@\" >\"$0.arguments\"\nexec cat\n";
// How long to listen before concluding that nothing was sent.
constexpr int kShortMs = 20;
// The expected anchors follow from this: the right edge is 100 + 400 = 500, and the height is 50 +
// 56 = 106, hence "500|106" in the tests below.
const QRect kWindow(100, 50, 400, 300);

/// The program's end of the notify channel.
class Listener : public QLocalServer
{
public:
    // One newConnection can stand for several waiting sockets, so the loop takes them until none
    // is left.
    Listener()
    {
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = nextPendingConnection())
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        });
    }

    // Needs a message to have been read first, since m_socket is null until then. The flush sends
    // the bytes without waiting for the event loop.
    void Answer(const QByteArray& bytes)
    {
        m_socket->write(bytes);
        m_socket->flush();
    }

    // When false, the client is left waiting, and the test answers by hand or lets the timer
    // expire.
    bool acknowledges = true;
    /// Each as its fields with "|" between them, without the empty ones at the end.
    QStringList messages;
    // Unlike messages, this is not emptied by Drained(), so it covers the whole test and shows
    // gaps, repeats and restarts in the numbering.
    QList<qint64> ids;

private:
    void Read(QLocalSocket* socket)
    {
        // The socket that spoke last gets the answers, so after a restart they go to the new
        // connection.
        m_socket = socket;
        for (const QByteArray& payload : m_frames.Feed(socket->readAll())) {
            const auto [id, m] = Notify::FromXml(payload).value();
            // The order here fixes the places in all expected strings. "Text|1|||3|||top|2" has
            // text 1, no value or title, extData 3, no function type or button text, the pin, and
            // notifyFlag 2.
            const QStringList fields{m.type,      m.text,          m.value,         m.title,
                                     m.extData,   m.commonFunType, m.commonBtnText, m.topFixed ? "top" : "",
                                     m.notifyFlag};
            messages << fields.join('|').remove(QRegularExpression("\\|+$"));
            ids << id;
            // The id goes back in decimal between the two marks: message 1 is answered with
            // "###!@#1END###".
            if (acknowledges)
                Answer("###!@#" + QByteArray::number(id) + "END###");
        }
    }

    Notify::FrameReader m_frames;
    // Not owned: the sockets are children of the server and go with it.
    QLocalSocket* m_socket = nullptr;
};

// The client hands back the pointer given to SetCustomNotifyFunc, which must therefore point to a
// QStringList that outlives the calls.
void Collect(const QString& type, const QString& text, const QString& value, void* list)
{
    *static_cast<QStringList*>(list) << type + '|' + text + '|' + value;
}

// Numbers and strings alike become text. An empty list gives an empty string, which is how a
// signal that never came compares equal to an empty "centre".
QString Joined(const QVariantList& arguments)
{
    return QVariant(arguments).toStringList().join('|');
}

} // namespace

// Each test drives a client made for it and compares what the Listener received, mostly through
// Drained(). Inside() reaches the client's private part to shorten pauses, fire timers early and
// look at the queue and the process.
class tst_NotifyClient : public QObject
{
    Q_OBJECT

private slots:
    // The script and the listener are in place before the client exists, so its first message can
    // start the one and connect to the other.
    void init()
    {
        YvDir::SetCurrentPath(m_folder.path());
        Install(kIdleScript);
        // The log lives as long as the test object, so lines of an earlier test would otherwise
        // count in this one.
        m_log.clear();
        m_listener.emplace();
        Listen();
        // A new client for each test, not the shared instance, so the message ids start from 1
        // each time.
        m_client = DiZiroradOvidizPrivate::CreateClient();
        // Failing to connect takes twenty tries in one of the tests, so the pause between them is
        // cut to almost nothing.
        Inside().m_retryPauseMs = 1;
        // Without a frame, the window's position and its geometry are the same, and the anchors
        // can be worked out from kWindow.
        m_window.emplace(nullptr, Qt::FramelessWindowHint);
        m_window->setGeometry(kWindow);
        m_client->SetParent(&*m_window);
    }

    void cleanup()
    {
        // The client goes first, while the window and the server it uses still exist.
        m_client.reset();
        m_window.reset();
        m_listener.reset();
    }

    // "message" is what the program must receive, and "centre" holds the arguments of
    // SgnEnterNotificationCenter. An empty "centre" means that the signal must not come.
    void eachOperationFillsItsMessage_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("centre");

        const auto row = [](const QString& message, const QString& centre, const Call& call) {
            QTest::newRow(qPrintable(message)) << call << message << centre;
        };
        // The digits give the place of each argument in the call, so a swapped or lost one shows
        // in the result. The last argument, true, asks for the signal as well.
        row("Alert|1|2|3|4", "Alert|1|||", [](Client& c) { c.AddAlertNotification("1", "2", "3", "4", true); });
        row("CommonFun|1|||2|3|4", "CommonFun|1|2|3|4",
            [](Client& c) { c.AddCommonFunNotification("1", "2", "3", "4", true); });
        // The second argument travels as the title and the third as the value, so 3 comes before
        // 2.
        row("Detail|1|3|2|4", "Detail|1|3|2|4", [](Client& c) { c.AddDetailNotification("1", "2", "3", "4", true); });
        row("Detail|1|3||4", "Detail|1|3||4", [](Client& c) { c.AddDetailNotification("1", "", "3", "4", true); });
        // With neither a second nor a third argument, the message falls back to a plain Text and
        // the fourth is dropped. The row above shows that a missing second one alone does not
        // cause this.
        row("Text|1", "Text|1|||", [](Client& c) { c.AddDetailNotification("1", "", "", "4", true); });
        row("Error|1|2", "Error|1|||", [](Client& c) { c.AddErrorNotification("1", "2", true); });
        row("Success|1|2", "Success|1|||", [](Client& c) { c.AddSuccessNotification("1", "2", true); });
        // The fourth argument takes the place of the type in the signal, while the program still
        // gets "FileEx". The third appears in neither.
        row("FileEx|1|2", "4|1|2||", [](Client& c) { c.AddFileNotificationEx("1", "2", "3", "4", true); });
        row("GetHotSpareWarning|1", "GetHotSpareWarning|1|||",
            [](Client& c) { c.AddGetHotSpareWarningNotification("1", true); });
        row("ModuleJump|1|||-7", "ModuleJump|1|||", [](Client& c) { c.AddModuleJumpNotification("1", -7, true); });
        row("Image|1|2||||||3", "Image|1|2||", [](Client& c) { c.AddPictureNotification("1", "2", true, "3"); });
        row("Record|1|2||||||3", "Record|1|2||", [](Client& c) { c.AddRecordNotification("1", "2", true, "3"); });
        row("Text|1|||3|||top|2", "Text|1|||", [](Client& c) { c.AddTextNotification("1", true, "2", "3", true); });
        row("Text|quiet", "", [](Client& c) { c.AddTextNotification("quiet", false); });
        // The rectangle is sent as "x;y;width;height" in extData, and a negative x must survive.
        row("LoadingWaitUI||show||-10;20;300;200", "", [](Client& c) {
            c.ShowLoadingWaitUI(true, {-10, 20, 300, 200});
        });

        using FileOperation = void (Client::*)(const QString&, const QString&, bool);
        // These operations share one signature, so a member pointer is enough to tell them apart.
        // The signal has five arguments, hence the two empty ones added to the message.
        const auto fileRow = [row](const QString& kind, FileOperation add, const QString& file = "2") {
            const QString message = kind + "|1|" + file;
            row(message, message + "||", [=](Client& c) { (c.*add)("1", file, true); });
        };
        fileRow("Csv", &Client::AddCsvNotification);
        fileRow("Excel", &Client::AddExcelNotification);
        fileRow("Excel_XLS", &Client::AddExcelXLSNotification);
        fileRow("File", &Client::AddFileNotification);
        fileRow("Pdf", &Client::AddPdfNotification);
        fileRow("TextFile", &Client::AddTextFileNotification);
        fileRow("Txt", &Client::AddTxtNotification);
        fileRow("Image upload", &Client::AddUploadPictureNotification);
        fileRow("Zip", &Client::AddZipNotification);

        // Only the last suffix counts (a.zip.pdf is a Pdf), its case does not (a.tar.ZIP is a
        // Zip), and a dot in a folder's name is no suffix (/x.pdf/zip is a File).
        const std::pair<const char*, const char*> routes[] = {
            {"Pdf", "a.zip.pdf"}, {"Excel", "a.xlsx"}, {"Excel_XLS", "a.xlsm"}, {"Zip", "a.tar.ZIP"},  {"Txt", "a.txt"},
            {"Csv", "a.csv"},     {"Image", "a.jpg"},  {"Record", "a.kro"},     {"File", "/x.pdf/zip"}};
        for (const auto& [kind, file] : routes)
            fileRow(kind, &Client::AddNotificationByFileType, file);
    }

    void eachOperationFillsItsMessage()
    {
        QFETCH(Call, call);
        QFETCH(QString, message);
        QFETCH(QString, centre);

        // The spy must be there before the call, or it would miss the signal.
        const QSignalSpy entered(m_client.get(), &Client::SgnEnterNotificationCenter);
        call(*m_client);
        // The anchor goes ahead of each message, so the program knows where to place the card
        // before it has to show one.
        QCOMPARE(Drained(), (QStringList{"Point|500|106", message}));
        QCOMPARE(entered.size(), centre.isEmpty() ? 0 : 1);
        QCOMPARE(Joined(entered.value(0)), centre);
    }

    void startsTheProgramWithTheHostsSettings()
    {
        m_client->SetParam({"a.qm", "b.qm"}, {"skins"}, "de", 4);
        m_client->SetMaxMessageNotifyCount(3);
        m_client->StartMessageProcess();

        // A single arg() call fills both %1 with the process id. The translation files are joined
        // with "*+*", and the newline comes from echo.
        const QString expected = "-Pid %1 -SN MessageNotify_tst_NotifyClient_%1 -TS a.qm*+*b.qm -Skin skins "
                                 "-SkinType 4 -Lang de -MsgCnt 3\n";
        // The script writes the file some time after it was started, so the comparison is repeated
        // until it holds.
        QTRY_COMPARE_WITH_TIMEOUT(QString(Test::ReadFile(ProgramPath() + ".arguments")),
                                  expected.arg(QCoreApplication::applicationPid()), Test::kPatienceMs);
    }

    void theTitleLeadsAfterEachStart()
    {
        m_client->SetMessageNotifyTitle("VMS");
        m_client->AddTextNotification("a", false);
        QCOMPARE(Drained().join(' '), "Title|VMS Point|500|106 Title|VMS Point|500|106 Text|a");

        m_client->ReStartMessageProcess();
        m_client->AddErrorNotification("b", "why", false);
        // After the restart, the title comes first again, now with the value of the error that
        // follows it.
        QCOMPARE(Drained().join(' '), "Title|VMS|why Point|500|106 Error|b|why");
        // The numbering goes on over the restart: five messages before it and three after it make
        // 8.
        QCOMPARE(m_listener->ids, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void movesWaitInLineWhileTheProgramIsDown()
    {
        // Showing sends the window's first place and size.
        m_window->show();
        for (const int x : {10, 20, 30})
            m_window->move(x, 10);
        // Moving the window does not start the program by itself; the moves only queue up.
        QVERIFY(!Inside().m_program.IsRunning());
        m_client->AddTextNotification("a", false);
        // Each move keeps its own place, as in 10 + 400 = 410 and 10 + 56 = 66. They leave in
        // order, ahead of the text that brought the program up.
        QCOMPARE(Drained().join(' '), "Move|500|106 Move|500|106 Move|410|66 Move|420|66 Move|430|66 "
                                      "Point|430|66 Text|a");
        QCOMPARE(m_listener->ids, (QList<qint64>{1, 2, 3, 4, 5, 6, 7}));
    }

    void theAnchorFollowsTheWindow()
    {
        m_window->show();
        m_window->move(20, 10);
        m_client->SetMsgDlgType(Client::MessageNotifyBottomRight);
        QCOMPARE(Drained().join(' '), "Move|500|106 Move|500|106 Move|420|66 UpdateType|1");

        // Being minimised holds back notifications but not the anchor, so the resize below is
        // still sent.
        m_client->SetMinimise(true);
        m_window->resize(200, 100);
        // A value outside the enumeration is passed on as it is, and the anchor returns to the top
        // edge.
        m_client->SetMsgDlgType(Client::MessageNotyfiDlgType(9));
        m_window->move(30, 10);
        m_client->SetParentDelete(true);
        m_window->move(40, 10);
        // At the bottom right, the height counts from the lower edge: 10 + 100 - 56 = 54, with 20
        // + 200 = 220 across. With type 9 it is 10 + 56 = 66 again. The move after SetParentDelete
        // is not sent.
        QCOMPARE(Drained().join(' '), "Move|220|54 UpdateType|9 Move|230|66");
    }

    void saysWhyItDropsAMessage()
    {
        const QSignalSpy entered(m_client.get(), &Client::SgnEnterNotificationCenter);
        // Returns just the lines that this one message caused.
        const auto dropped = [this] {
            m_log.clear();
            m_client->AddTextNotification("lost", true);
            return m_log.join('\n');
        };
        m_client->SetParentDelete(true);
        // A parent marked as deleted drops the message without a word, while the two cases below
        // name their reason.
        QCOMPARE(dropped(), "");
        // The client must notice by itself that the window is gone, as nobody tells it.
        m_window.reset();
        QCOMPARE(dropped(), "6 m_pParent is NULL");
        m_client->SetParent(&m_window.emplace());
        m_client->SetParent(nullptr);
        m_client->SetMinimise(true);
        QCOMPARE(dropped(), "6 m_bMinimise is true");
        // All three dropped messages still reached the notification centre.
        QCOMPARE(entered.size(), 3);

        m_client->ShowModalProgressBar(true);
        m_client->ShowModalProgressBar(false);
        m_client->ShowLoadingWaitUI(true, {1, 2, 3, 4});
        // The pattern leaves out the Point messages, whose numbers depend on where the new window
        // was placed. The "show" of the progress bar is missing because the client was minimised.
        QCOMPARE(Drained().filter(QRegularExpression("^(?!Point)")).join(' '),
                 "ProgressBar||hide LoadingWaitUI||show||1;2;3;4");
        // Dropped messages use up no id.
        QCOMPARE(m_listener->ids, (QList<qint64>{1, 2, 3, 4}));
    }

    void aCustomSenderReplacesTheProgram()
    {
        QStringList sent;
        m_client->SetCustomNotifyFunc(Collect, &sent);
        // Being minimised does not hold back a custom sender, and no reason is logged.
        m_client->SetMinimise(true);
        m_client->AddErrorNotification("a", "b", false);
        QCOMPARE(m_log.join(' '), "");
        m_client->ShowLoadingWaitUI(true, {});
        m_client->ShowLoadingWaitUI(false, {});
        QCOMPARE(sent.join(' '), "Error|a|b LoadingWaitUI||show LoadingWaitUI||hide");
        QVERIFY(!Inside().m_program.IsRunning());

        m_client->SetMinimise(false);
        // Null data switches the custom sender off even though a function is given. Were Collect
        // called now, it would write through the null pointer.
        m_client->SetCustomNotifyFunc(Collect, nullptr);
        m_client->AddTextNotification("c", false);
        QCOMPARE(Drained().last(), "Text|c");
    }

    void onlyTheExactAcknowledgementCounts()
    {
        m_listener->acknowledges = false;
        m_client->AddTextNotification("a", false);
        // Only the anchor, id 1, is out; the text waits in the queue until that is acknowledged.
        QTRY_COMPARE(m_listener->ids.size(), 1);
        // The whole answer must match: a newline after it, another id, the right text twice over,
        // a blank and bytes that are not UTF-8 all fail.
        for (const char* wrong : {"###!@#1END###\n", "###!@#2END###", "###!@#1END######!@#1END###", " ", "\xff\x01"})
            AnswerAndWait(wrong);
        // The fixed seed gives the same mutations on each run, so a failure can be repeated.
        QRandomGenerator random(5);
        for (int round = 0; round < 300; ++round) {
            const QByteArray wrong = Test::Mutated("###!@#1END###", random);
            // An empty answer would never arrive and AnswerAndWait would fail. A mutation equal to
            // the original would be a real acknowledgement.
            if (!wrong.isEmpty() && wrong != "###!@#1END###")
                AnswerAndWait(wrong);
        }
        // None of the wrong answers made the client move on or send the message again.
        QCOMPARE(m_listener->ids.size(), 1);

        AnswerAndWait("###!@#1END###");
        QTRY_COMPARE(m_listener->ids.size(), 2);
        AnswerAndWait("###!@#2END###");
        QVERIFY(!Inside().m_acknowledgementTimer.isActive());

        // Text that comes while nothing is awaited must not count towards the next message.
        AnswerAndWait("chatter while nothing is awaited");
        m_listener->acknowledges = true;
        m_client->AddTextNotification("b", false);
        QCOMPARE(Drained().last(), "Text|b");
    }

    void anUnacknowledgedMessageGoesOnceToANewProgram()
    {
        m_listener->acknowledges = false;
        m_client->AddTextNotification("a", false);
        m_client->AddTextNotification("b", false);
        QTRY_COMPARE(m_listener->ids.size(), 1);
        const qint64 hung = Inside().m_program.ProcessId();

        // Set before the timer fires, so that the new program gets its answers.
        m_listener->acknowledges = true;
        QCOMPARE(Inside().m_acknowledgementTimer.interval(), 30000);
        Expire(Inside().m_acknowledgementTimer);
        QVERIFY(!IsProcessAlive(hung));
        QVERIFY(m_log.contains("4 ---Process Exist--- kill message process success"));
        // Each text arrives once, although the first program was killed before either was
        // delivered.
        QCOMPARE(Drained().filter("Text").join(' '), "Text|a Text|b");
        // Message 1, the anchor, goes to both programs under the same id; the rest go to the new
        // one only.
        QCOMPARE(m_listener->ids, (QList<qint64>{1, 1, 2, 3, 4}));
    }

    void aProgramThatDoesNotComeUpIsReported_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("line");

        // The empty script makes Install() leave no file at all.
        QTest::newRow("missing") << QByteArray() << "ConnectServer NotRunning\\.$";
        QTest::newRow("never listens") << QByteArray(kIdleScript) << "ConnectServer Try20times$";
    }

    void aProgramThatDoesNotComeUpIsReported()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, line);

        m_listener->close();
        Install(script);
        m_client->AddTextNotification("lost", false);
        QCOMPARE(m_log.filter(QRegularExpression(line)).size(), 1);
        QCOMPARE(m_log.last(), "6 DiZiroradOvidiz:ConnectServer failed.");
        // The message is given up, not kept for a later connection.
        QVERIFY(Inside().m_queue.IsEmpty());
    }

    void aProgramThatExitsIsNotWaitedFor()
    {
        m_listener->close();
        Install("#!/bin/sh\n");
        // With this many tries, a client that kept trying would end with the "Try…times" line. Its
        // absence shows that the client stopped because the process had ended.
        Inside().m_connectTries = Test::kPatienceMs;
        m_client->AddTextNotification("lost", false);
        QVERIFY(m_log.filter(QString("Try%1times").arg(Inside().m_connectTries)).isEmpty());
        QCOMPARE(m_log.last(), "6 DiZiroradOvidiz:ConnectServer failed.");
    }

    void aServerWithoutTheProgramHearsNothing()
    {
        // The server still listens under the expected name, but with no program started by the
        // client, nothing may be sent to it.
        Install({});
        m_client->AddTextNotification("secret", false);
        m_window->show();
        QTest::qWait(kShortMs);
        QCOMPARE(m_listener->messages, QStringList());
    }

    void aHideIsKeptUntilItCanBeDelivered_data()
    {
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("the timer connects") << true;
        QTest::newRow("another call connects") << false;
    }

    void aHideIsKeptUntilItCanBeDelivered()
    {
        QFETCH(bool, byTimer);

        Install({});
        m_client->ShowLoadingWaitUI(true, {1, 2, 3, 4});
        // The "show" is simply lost, but a lost "hide" would leave a card standing, so this one
        // starts the reconnect timer.
        m_client->ShowLoadingWaitUI(false, {1, 2, 3, 4});
        QTimer& timer = Inside().m_reconnectTimer;
        QVERIFY(timer.isActive());
        for (int expiry = 1; expiry <= 8; ++expiry) {
            Expire(timer);
            // Whole-number division gives 0 for the first seven expiries and 1 for the eighth, so
            // the line must come exactly then.
            QCOMPARE(m_log.filter("m_nReconnectCount > 6").size(), expiry / 8);
        }

        Install(kIdleScript);
        byTimer ? Expire(timer) : m_client->StartMessageProcess();
        // Only the kept "hide" arrives, with its rectangle; neither the earlier "show" nor an
        // anchor does.
        QCOMPARE(Drained(), QStringList{"LoadingWaitUI||hide||1;2;3;4"});
        QVERIFY(!timer.isActive());
    }

    void restartIsRefusedWhileNothingRuns()
    {
        m_client->ReStartMessageProcess();
        // The 0 is QProcess::NotRunning.
        QCOMPARE(m_log.join('\n'), "6 ---Process state= 0");
    }

    void eachReplyBecomesOneSignal()
    {
        QStringList heard;
        // Takes any signal with a single text. The name is copied into the slot, which runs long
        // after this call has returned.
        const auto note = [&](auto signal, const QString& name) {
            connect(m_client.get(), signal, this, [&heard, name](const QString& text) { heard << name + text; });
        };
        note(&Client::SgnUploadPicture, "upload:");
        note(&Client::SgnRecordPath, "path:");
        note(&Client::SgnOpenLocalVideo, "video:");
        note(&Client::SgnDealWithExtData, "data:");
        note(&Client::SgnOpenLocalRecord, "record:");
        connect(m_client.get(), &Client::SignalModuleJump, [&](int module) { heard << QString::number(module); });
        connect(m_client.get(), &Client::SgnExecutCommonFun, [&](QString type, QString data) { heard << type + data; });
        connect(m_client.get(), &Client::SgnConfirmHotSpareWarning, [&] { heard << "confirm"; });
        m_client->InitReceiver();

        // Plays the program's part by sending to the channel named after this process.
        YvLocalIPC program(YvLocalIPC::currentProcessId());
        // Codes without a meaning for the client must pass without a signal: thirteen messages in
        // all give ten entries.
        for (const int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            QVERIFY(program.sendMessage({code, "a", "b", "c", "d", "e"}, nullptr, 1000));
        QVERIFY(program.sendMessage({8, "42", {}, {}, {}, {}}, nullptr, 1000));
        QTRY_VERIFY(heard.size() >= 10);
        heard.sort();
        // Code 8 turns its text into a number, so "a" gives 0 and "42" gives 42. In "ea", the type
        // is the last field and the data the first.
        QCOMPARE(heard.join(' '), "0 42 confirm data:a data:a ea path:a record:a upload:b video:a");
    }

    void quittingEndsEverything()
    {
        // An ignored signal stays ignored across exec, so cat does not end on SIGTERM and the
        // client has to kill it.
        Install("#!/bin/sh\ntrap '' TERM\nexec cat\n");
        m_listener->acknowledges = false;
        m_client->ShowModalProgressBar(true);
        const QPointer<QWidget> first = QApplication::activeModalWidget();
        m_client->ShowModalProgressBar(true);
        const QPointer<QWidget> frame = QApplication::activeModalWidget();
        // The second call replaced the first frame, so the two never stack up.
        QVERIFY(!first);
        QCOMPARE(frame->size(), QSize(1, 1));
        QTRY_COMPARE(m_listener->ids.size(), 1);
        const qint64 program = Inside().m_program.ProcessId();

        // Invoked by name, this runs the slot without really ending the application.
        QVERIFY(QMetaObject::invokeMethod(m_client.get(), "OnAPPAboutToQuit"));
        QVERIFY(!frame);
        QTRY_VERIFY_WITH_TIMEOUT(!IsProcessAlive(program), Test::kPatienceMs);

        m_window->show();
        // Before quitting, a "hide" that cannot be delivered starts the reconnect timer; now it
        // must not.
        m_client->ShowLoadingWaitUI(false, {});
        m_client->AddTextNotification("late", false);
        QCOMPARE(m_log.last(), "6 m_pLocalSocket is NULL");
        QVERIFY(!Inside().m_acknowledgementTimer.isActive() && !Inside().m_reconnectTimer.isActive());
    }

    void aWorkerThreadMayCreateAndUseTheClient()
    {
        Test::Warnings warnings;
        m_client.reset();
        std::atomic_bool finished = false;
        std::thread worker([&] {
            m_client = DiZiroradOvidizPrivate::CreateClient();
            m_client->SetParent(&*m_window);
            m_client->AddTextNotification("a", false);
            m_client->ShowModalProgressBar(true);
            finished = true;
        });
        // Waiting this way keeps the main event loop turning, so a call of the worker that needs
        // the GUI thread can finish. Joining at once would block that thread.
        const bool inTime = QTest::qWaitFor([&] { return finished.load(); }, Test::kPatienceMs);
        // Comes before QVERIFY, which returns on failure: destroying a thread that is not joined
        // ends the process.
        worker.join();
        QVERIFY(inTime);

        QCOMPARE(Drained().join(' '), "Point|500|106 Text|a Point|500|106 ProgressBar||show");
        // The message is sent from a worker too, but the modal window is left out, with the
        // warning below.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Inside().m_receiver.isReceiver());
        QCOMPARE(warnings.Take(),
                 "It is not safe to use ShowModalProgressBar outside the GUI thread ; The modal will NOT be valid");
    }

private:
    DiZiroradOvidizPrivate& Inside() { return DiZiroradOvidizPrivate::Of(*m_client); }
    QString ProgramPath() const { return m_folder.filePath("DiZiroradOvidiz.exe"); }

    /// Makes \a script the program; an empty one leaves none.
    void Install(const QByteArray& script)
    {
        // The old file has no write permission, so it is removed instead of being written over.
        QFile::remove(ProgramPath());
        if (!script.isEmpty()) {
            Test::WriteFile(ProgramPath(), script);
            QFile::setPermissions(ProgramPath(), QFile::ReadOwner | QFile::ExeOwner);
        }
    }

    // The name must be the one the client passes with -SN, as
    // startsTheProgramWithTheHostsSettings() shows.
    void Listen() { QVERIFY(m_listener->listen("MessageNotify_tst_NotifyClient_" + YvLocalIPC::currentProcessId())); }

    /// The messages since the last call, once the client has none left.
    QStringList Drained()
    {
        // On a timeout the result names what did arrive, so the failed comparison tells where it
        // stopped.
        if (!QTest::qWaitFor([this] { return Inside().m_queue.IsEmpty(); }, Test::kPatienceMs))
            return {"stuck after " + m_listener->messages.join(' ')};
        return std::exchange(m_listener->messages, {});
    }

    /// Returns when the client has read \a bytes.
    void AnswerAndWait(const QByteArray& bytes)
    {
        m_listener->Answer(bytes);
        // Waiting after each answer keeps two of them from being read as one, which would change
        // what the client compares. The socket must be connected.
        QVERIFY(Inside().m_pLocalSocket->waitForReadyRead());
        QCoreApplication::processEvents();
    }

    Test::SocketFolder m_folder;
    Test::HostLog m_log;
    // Optional, like the window, so that init() can build a new one in place and cleanup() can
    // choose when it goes.
    std::optional<Listener> m_listener;
    std::optional<QWidget> m_window;
    std::shared_ptr<Client> m_client;
};

YVGUI_TEST_MAIN(tst_NotifyClient)

#include "tst_NotifyClient.moc"
