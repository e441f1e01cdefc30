#include "TestSupport.h"

#include <YvGui/common/NativeEventReaders_p.h>

#include <QAbstractEventDispatcher>

using namespace YVGUI;
using Stage = NativeEventReaders::Stage;

namespace {

/// Hands \a message to the application's native event filters, as the event dispatcher does;
/// whether they keep it from Qt.
bool Dispatch(int* message)
{
    long result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("test", message, &result);
}

} // namespace

class tst_NativeEventReaders : public QObject
{
    Q_OBJECT

private slots:
    /// Readers see an event stage by stage, and in the order added within a stage: an amender sees what the one before
    /// it left, and only a withholding reader keeps an event from Qt, once every reader has seen it.
    void handsEventsOnInAStatedOrder()
    {
        std::vector<std::unique_ptr<QObject>> keys;
        QStringList seen;
        const auto add = [&](const QString& name, Stage stage, bool answer) {
            keys.push_back(std::make_unique<QObject>());
            return NativeEventReaders::Add(keys.back().get(), stage,
                                           [&seen, name, answer](const QByteArray&, void* message) {
                                               int& value = *static_cast<int*>(message);
                                               seen << QString("%1 %2").arg(name).arg(value);
                                               if (name.startsWith("amend"))
                                                   ++value;
                                               return answer;
                                           });
        };
        QVERIFY(add("withhold 1", Stage::Withhold, true));
        QVERIFY(add("amend 1", Stage::Amend, false));
        QVERIFY(add("read 1", Stage::Read, true));
        QVERIFY(add("withhold 2", Stage::Withhold, false));
        QVERIFY(add("amend 2", Stage::Amend, false));
        QVERIFY(add("read 2", Stage::Read, false));

        int message = 0;
        QVERIFY(Dispatch(&message));
        QCOMPARE(seen, QStringList({"read 1 0", "read 2 0", "amend 1 0", "amend 2 1", "withhold 1 2", "withhold 2 2"}));

        // The first withholding reader gone, nothing keeps the event from Qt; a reader of another
        // stage that answers true does not.
        keys.erase(keys.begin());
        seen.clear();
        message = 0;
        QVERIFY(!Dispatch(&message));
        QCOMPARE(seen, QStringList({"read 1 0", "read 2 0", "amend 1 0", "amend 2 1", "withhold 2 2"}));
    }

    /// A key holds one reader, until it is removed or destroyed.
    void keepsOneReaderForAKey()
    {
        QObject key;
        int calls = 0;
        const auto reader = [&calls](const QByteArray&, void*) {
            ++calls;
            return false;
        };
        QVERIFY(NativeEventReaders::Add(&key, Stage::Read, reader));
        QVERIFY(!NativeEventReaders::Add(&key, Stage::Withhold, [](const QByteArray&, void*) { return true; }));
        int message = 0;
        QVERIFY(!Dispatch(&message));
        QCOMPARE(calls, 1);

        NativeEventReaders::Remove(&key);
        Dispatch(&message);
        QCOMPARE(calls, 1);
        QVERIFY(NativeEventReaders::Add(&key, Stage::Amend, reader));
        Dispatch(&message);
        QCOMPARE(calls, 2);
    }
};

YVGUI_TEST_MAIN(tst_NativeEventReaders)

#include "tst_NativeEventReaders.moc"
