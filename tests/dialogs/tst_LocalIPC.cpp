/*
 * Exercises both ends of a local-socket message channel. Receiver records what arrives as text,
 * senders deliver sample messages, and RawPeer writes bytes by hand to reach states a proper
 * sender would not leave behind. A plain QLocalServer takes the receiver's place where the exact
 * bytes matter. Apart from the tests on naming, the cases share one socket name, so a listener
 * must be gone before the next one starts.
 */
#include "NotifySupport.h"

#include <YvGui/dialogs/notify/YvLocalIPC.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

using namespace YVGUI;

namespace {

constexpr char kChannel[] = "123456789";
// What appSessionId makes of kChannel, as the first test checks. Raw sockets and the plain server
// use it directly.
constexpr char kSocketName[] = "qtsingleapplication-yvgui-906e";
constexpr int kWaitMs = 1000;

UserMsg Message(int code)
{
    return {code, "1", "2", "3", "4", "5"};
}

/// A listening channel that notes each message as "code:first,second,third,fourth,fifth".
struct Receiver : YvLocalIPC
{
    explicit Receiver(const QString& identifier = kChannel)
        : YvLocalIPC(identifier)
    {
        // Connected before initReceiver starts listening, so no message can arrive unrecorded.
        connect(this, &YvLocalIPC::messageAvailable, [this](const YvLocalIPCMsg& m) {
            const QStringList texts{m.strExtData, m.strString, m.strReserved, m.strString2, m.strFunType};
            received << QString::number(m.iType) + ':' + texts.join(',');
        });
        initReceiver();
    }

    int Connections() const { return findChildren<QLocalSocket*>().size(); }

    /// Accepts \a count connections without running the event loop, and returns their deadlines.
    QList<QTimer*> Accept(int count)
    {
        // Ends at the count or at the first wait that brings no connection, so the list may be
        // shorter than asked for.
        while (Connections() < count && findChild<QLocalServer*>()->waitForNewConnection(kWaitMs)) {
        }
        return findChildren<QTimer*>();
    }

    QStringList received;
};

struct RawPeer : QLocalSocket
{
    RawPeer() { connectToServer(kSocketName); }

    void Send(const char* hex)
    {
        write(QByteArray::fromHex(hex));
        // Pushes the bytes out at once, without waiting for the event loop.
        flush();
    }
};

} // namespace

class tst_LocalIPC : public QObject
{
    Q_OBJECT

private slots:
    void namesTheSocketAfterAChecksum()
    {
        QCOMPARE(YvLocalIPC::appSessionId(kChannel), kSocketName);

        // Without an identifier the channel goes by the application's file path, so a sender given
        // that path must reach it.
        Receiver unnamed{QString()};
        QVERIFY(YvLocalIPC(QCoreApplication::applicationFilePath()).sendMessage(Message(1), nullptr, kWaitMs));
    }

    void carriesTheTextsOfEachCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("received");

        // The wire holds one byte of code, then each text as a big-endian byte count and UTF-16.
        // In row 3, 03 is the code, 0035 is "5" and 0031 is "1".
        const auto row = [](int code, const char* hex, const char* received) {
            QTest::addRow("%d", code) << code << QByteArray::fromHex(hex) << received;
        };
        row(1, "01 00000002 0032", "1:,2,,,");
        row(2, "02 00000002 0034", "2:,,,4,");
        row(3, "03 00000002 0035 00000002 0031", "3:1,,,,5");
        row(4, "04 00000002 0031", "4:1,,,,");
        row(5, "05 00000002 0031", "5:1,,,,");
        row(6, "06 00000002 0031", "6:1,,,,");
        row(200, "c8 00000002 0035 00000002 0031", "200:1,,,,5");
        // The code is cut to its low byte, which also picks the texts: 257 travels as 1 with the
        // text of code 1, and 300 arrives as 300 - 256 = 44.
        row(257, "01 00000002 0032", "1:,2,,,");
        row(300, "2c 00000002 0035 00000002 0031", "44:1,,,,5");
    }

    void carriesTheTextsOfEachCode()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, wire);
        QFETCH(QString, received);

        {
            // No event loop runs here, so the bytes must have left by the time the call returns.
            QLocalServer server;
            QVERIFY(server.listen(kSocketName));
            QVERIFY(YvLocalIPC(kChannel).sendMessage(Message(code), this, kWaitMs));
            QVERIFY(server.waitForNewConnection(kWaitMs));
            QLocalSocket* socket = server.nextPendingConnection();
            QVERIFY(socket->waitForReadyRead(kWaitMs));
            QCOMPARE(socket->readAll(), wire);
        }

        Receiver receiver;
        QVERIFY(YvLocalIPC(kChannel).sendMessage(Message(code), this, kWaitMs));
        QTRY_COMPARE(receiver.received, QStringList{received});
        QTRY_COMPARE(receiver.Connections(), 0);
        // The sending socket was given this object as parent and must not outlive the call.
        QVERIFY(!findChild<QLocalSocket*>());
    }

    void aReceiverListensOnceForItsUserAndDoesNotSend()
    {
        const QString leftover = m_sockets.filePath(kSocketName);
        // An ordinary file in the socket's place must not keep the receiver from listening.
        Test::WriteFile(leftover, {});

        Receiver receiver;
        QVERIFY(receiver.isReceiver());
        QVERIFY(!(QFile::permissions(leftover) & (QFile::WriteGroup | QFile::WriteOther)));
        QVERIFY(!receiver.initReceiver());
        QVERIFY(receiver.isReceiver());
        QVERIFY(!receiver.sendMessage(Message(1), nullptr, kWaitMs));
    }

    void aLiveReceiverKeepsItsName()
    {
        QCOMPARE(YvLocalIPC::appSessionId("1778"), YvLocalIPC::appSessionId("4002"));
        Receiver first("1778");
        // Both identifiers yield one socket name. The second receiver is refused, and its
        // destruction here must leave the first one reachable.
        QVERIFY(!Receiver("4002").isReceiver());

        QVERIFY(YvLocalIPC("1778").sendMessage(Message(4), nullptr, kWaitMs));
        QTRY_COMPARE(first.received, QStringList{"4:1,,,,"});
    }

    void aSenderTriesTwice()
    {
        YvLocalIPC sender(kChannel);
        QVERIFY(!sender.sendMessage(Message(4), this, kWaitMs));
        QVERIFY(!findChild<QLocalSocket*>());

        auto* parent = new QObject;
        // Fires inside sendMessage, which runs events between its tries, so the socket's parent
        // dies midway.
        QTimer::singleShot(0, this, [parent] { delete parent; });
        QVERIFY(!sender.sendMessage(Message(4), parent, kWaitMs));

        std::optional<Receiver> late;
        // No receiver exists until this timer fires, so success proves a second try.
        QTimer::singleShot(0, this, [&late] { late.emplace(); });
        QVERIFY(sender.sendMessage(Message(4), this, kWaitMs));
        QTRY_COMPARE(late->received.size(), 1);
    }

    void slowAndSilentPeersHoldNobodyUp()
    {
        Receiver receiver;
        RawPeer silent, stalled, split, closing;
        for (QTimer* deadline : receiver.Accept(4)) {
            QCOMPARE(deadline->interval(), 1000);
            // Stopped so that only the test decides when time runs out.
            deadline->stop();
        }
        // A whole "A", then half of the next length. The deadline later delivers what was
        // complete, as "9:,,,,A".
        stalled.Send("09 00000002 0041 0000");
        split.Send("09 00000002 00");
        // A null text, then a length far beyond the one byte that follows. Hanging up delivers the
        // message with empty texts.
        closing.Send("08 ffffffff 7fffffff 00");
        closing.disconnectFromServer();
        QTRY_COMPARE(receiver.received, QStringList{"8:,,,,"});

        // Completes the character begun by 00 into 0042, "B", and adds "C".
        split.Send("42 00000002 0043");
        QTRY_COMPARE(receiver.Connections(), 2);
        for (QTimer* deadline : receiver.findChildren<QTimer*>())
            deadline->start(0);
        QTRY_COMPARE(receiver.Connections(), 0);
        QTRY_COMPARE(receiver.received, (QStringList{"8:,,,,", "9:C,,,,B", "9:,,,,A"}));
    }

    void aBusyReceiverLosesNothingToItsDeadline()
    {
        Receiver receiver;
        RawPeer peer;
        QTimer* deadline = receiver.Accept(1).at(0);
        peer.Send("04 00000002 0041");
        Test::Expire(*deadline);
        QTRY_COMPARE(receiver.received, QStringList{"4:A,,,,"});
    }

    void aSlotMayDeleteTheReceiver()
    {
        const QPointer<YvLocalIPC> receiver = new Receiver;
        // Deletes the receiver during its own signal, while other connections are still open.
        connect(receiver, &YvLocalIPC::messageAvailable, this, [receiver] { delete receiver; });
        RawPeer unfinished, first, second;
        unfinished.Send("09");
        first.Send("04 ffffffff");
        second.Send("04 ffffffff");
        QTRY_VERIFY(!receiver);
    }

private:
    Test::SocketFolder m_sockets;
};

YVGUI_TEST_MAIN(tst_LocalIPC)

#include "tst_LocalIPC.moc"
