// What the gallery says of the skins that a user asks for on its command line.

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int kPatienceMs = 30000;

} // namespace

class tst_GalleryCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void offersTheSixSkins_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("complaint");

        // A page that does not exist stops the gallery once the skin has been accepted.
        QTest::newRow("a skin") << "1"
                                << "there is no page";
        QTest::newRow("the last skin") << "6"
                                       << "there is no page";
        QTest::newRow("no skin") << "3"
                                 << "style type 3 is for a host that brings its own resources";
        QTest::newRow("past the last") << "7"
                                       << "there is no skin \"7\"";
        QTest::newRow("not a number") << "dark"
                                      << "there is no skin \"dark\"";
    }

    void offersTheSixSkins()
    {
        QFETCH(QString, skin);
        QFETCH(QString, complaint);

        QProcess gallery;
        gallery.start(QCoreApplication::applicationDirPath() + "/yvgui-gallery",
                      {"--skin", skin, "--page", "no/such-page"});
        QVERIFY(gallery.waitForFinished(kPatienceMs));
        QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
        QVERIFY(gallery.exitCode() != 0);
        const QString said = QString::fromLocal8Bit(gallery.readAllStandardError());
        QVERIFY2(said.contains(complaint), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(tst_GalleryCommandLine)
#include "tst_GalleryCommandLine.moc"
