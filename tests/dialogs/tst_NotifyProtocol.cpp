/*
 * Checks the notification protocol inside one process, without sockets or the program. Messages go
 * through ToXml and ToFrame and come back through FrameReader and FromXml, while the queue is
 * driven by hand with Push, Dispatch and Acknowledge. Exact bytes are compared where both sides
 * must agree on them, and round trips show that nothing is lost. The last test feeds randomly
 * damaged input to the decoders and checks that their results stay within bounds.
 */
#include "NotifySupport.h"

#include <YvGui/dialogs/notify/IpcCodec_p.h>
#include <YvGui/dialogs/notify/NotifyQueue_p.h>

using namespace YVGUI;
using namespace YVGUI::Notify;

namespace {

// Fills the optional fields too, and its text has characters that XML must escape.
Message FullMessage()
{
    return {"Alert", "a<b & c", "v", "t", "e", "fun", "button", true, "flag"};
}

qint64 IdIn(const QByteArray& frame)
{
    // Skips the four bytes of the length in front of the XML.
    return FromXml(frame.mid(4)).value().id;
}

} // namespace

class tst_NotifyProtocol : public QObject
{
    Q_OBJECT

private slots:
    void writesTheDocument()
    {
        const QByteArray start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MessageNotify>\n";
        // With just a type given, text, value and the two button elements are still written,
        // though empty, while title, extData, topfixed and notifyFlag are left out.
        QCOMPARE(ToXml(7, {"Text"}),
                 start
                     + " <id>7</id>\n <type>Text</type>\n <text></text>\n <value></value>\n"
                       " <CommonBtnText></CommonBtnText>\n <CommonFunType></CommonFunType>\n</MessageNotify>\n");
        const QByteArray full = start
                                + " <id>12</id>\n <type>Alert</type>\n <text>a&lt;b &amp; c</text>\n <value>v</value>\n"
                                  " <title>t</title>\n <extData>e</extData>\n <CommonBtnText>button</CommonBtnText>\n"
                                  " <CommonFunType>fun</CommonFunType>\n <topfixed>FirstTop</topfixed>\n"
                                  " <notifyFlag>flag</notifyFlag>\n</MessageNotify>\n";
        QCOMPARE(ToXml(12, FullMessage()), full);
        // Reading the document and writing it again must give the same bytes, so no field is lost
        // or swapped on the way.
        QCOMPARE(ToXml(12, FromXml(full).value().message), full);
    }

    void everyTextArrivesAsWellFormedXml_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");

        // An XML parser turns a literal \r\n into \n, so that row needs the carriage return to be
        // escaped.
        for (const char* text : {"Straße 门 \U0001F4F7", " \t", "a\r\nb", "]]> <!-- &amp;"})
            QTest::newRow(text) << text << text;
        // The explicit length of 6 keeps the text from ending at its zero character.
        QTest::newRow("controls") << QString::fromLatin1("a\0b\x1b\x08!", 6) << "ab!";
        // Surrogates without a partner and U+FFFF are not allowed in XML, so they are dropped and
        // "ab" remains.
        QTest::newRow("no characters") << QString("a") + QChar(0xdc00) + QChar(0xffff) + 'b' + QChar(0xd800) << "ab";
    }

    void everyTextArrivesAsWellFormedXml()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);

        const Message message = FromXml(ToXml(1, {"Text", sent, "after"})).value().message;
        QCOMPARE(message.text, received);
        // The field behind the text shows that the text did not break the rest of the document.
        QCOMPARE(message.value, "after");
    }

    void cutsFramesOutOfAnyPieces()
    {
        const QByteArray stream = ToFrame("abc") + ToFrame("") + ToFrame("de");
        QCOMPARE(stream.toHex(), "00000003616263"
                                 "00000000"
                                 "000000026465");
        // The stream has 7 + 4 + 6 = 17 bytes, so 18 cuts are tried, including those inside a
        // length and at both ends. The empty frame must arrive as an empty payload.
        for (int cut = 0; cut <= stream.size(); ++cut) {
            FrameReader reader;
            const QByteArrayList first = reader.Feed(stream.left(cut));
            QCOMPARE(first + reader.Feed(stream.mid(cut)), (QByteArrayList{"abc", "", "de"}));
        }

        FrameReader reader;
        // The length 0xfffffffe is refused: the frame before it is still delivered, but "de"
        // behind it is not, since the reader no longer knows where a frame starts.
        QCOMPARE(reader.Feed(ToFrame("abc") + "\xff\xff\xff\xfe" + ToFrame("de")), QByteArrayList{"abc"});
        QVERIFY(reader.IsBroken());
    }

    void buildsAndReadsTheCommandLine()
    {
        LaunchOptions options;
        options.hostPid = "42";
        options.serverName = ServerName("/opt/vms/client", "42");
        options.skinType = 3;
        // Unset options are left out, and the skin type is too as long as no skins are given. The
        // server name takes just the last part of the path, "client".
        QCOMPARE(options.ToArguments().join(' '), "-Pid 42 -SN MessageNotify_client_42 -MsgCnt 6");

        options.translations = QStringList{"a.qm", "b.qm"};
        options.skins = QStringList{"x", "y"};
        // A value spelled like an option must still be read as the value of -Lang.
        options.language = "-MsgCnt";
        options.maxPopups = 2;
        const QStringList arguments = options.ToArguments();
        // The first four arguments, -Pid and -SN with their values, are those checked above.
        QCOMPARE(arguments.mid(4).join(' '), "-TS a.qm*+*b.qm -Skin x*+*y -SkinType 3 -Lang -MsgCnt -MsgCnt 2");
        QCOMPARE(LaunchOptions::FromArguments(arguments).ToArguments(), arguments);
        QCOMPARE(LaunchOptions::FromArguments(arguments).skins, options.skins);
    }

    void idsStartAgainAfter99999()
    {
        Queue queue(99998);
        queue.Push({"Move"});
        QCOMPARE(IdIn(queue.Dispatch()), 99998);
        QVERIFY(queue.Acknowledge("###!@#99998END###"));
        queue.Push({"Text"});
        queue.Push({"Text"});
        // 99999 is waiting but has not been dispatched, so an answer to it must not remove it.
        QVERIFY(!queue.Acknowledge("###!@#99999END###"));
        QCOMPARE(IdIn(queue.Dispatch()), 99999);
        QVERIFY(queue.Acknowledge("###!@#99999END###"));
        // The id after 99999 is 1, neither 0 nor 100000.
        QCOMPARE(IdIn(queue.Dispatch()), 1);
    }

    void decodersSurviveMutatedInput()
    {
        const QByteArray frame = ToFrame(ToXml(5, FullMessage()));
        const QByteArray reply = EncodeIpc({9, "extra data", {}, {}, {}, "function"});
        QRandomGenerator random(11);
        int readable = 0;
        for (int round = 0; round < 5000; ++round) {
            FrameReader reader;
            for (const QByteArray& payload : reader.Feed(Test::Mutated(frame + frame, random))) {
                // Whatever was understood can be said again.
                if (const auto read = FromXml(payload)) {
                    // The id must survive another round trip, even if the damage changed the
                    // message.
                    QCOMPARE(FromXml(ToXml(read->id, read->message)).value().id, read->id);
                    ++readable;
                }
            }

            const QByteArray bytes = Test::Mutated(reply, random);
            const YvLocalIPCMsg message = DecodeIpc(bytes).message;
            // A QString character takes two bytes, so decoded texts that need more than the bytes
            // received would mean that a damaged length was believed.
            QVERIFY(2 * (message.strFunType + message.strExtData + message.strString).size() <= bytes.size());
            // A height such as 2000000000 must be cut down to less than 2097152.
            QVERIFY(RectFromText(Test::Mutated("2147483647;-2147483648;300;2000000000", random)).height() < 1 << 21);
        }
        // Guards against damage so heavy that hardly a message is read and the check in the loop
        // is seldom reached.
        QVERIFY(readable > 1000);
    }
};

YVGUI_TEST_MAIN(tst_NotifyProtocol)

#include "tst_NotifyProtocol.moc"
