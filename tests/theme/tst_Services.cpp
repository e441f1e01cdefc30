#include "TestSupport.h"

#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/IniFile_p.h>
#include <YvGui/theme/services/LocalDays_p.h>
#include <YvGui/theme/services/PropertyAnimation_p.h>
#include <YvGui/theme/services/TextConversion.h>
#include <YvGui/theme/services/YvDir.h>
#include <YvGui/theme/services/YvDomNodeResolve.h>
#include <YvGui/theme/services/YvFile.h>
#include <YvGui/theme/services/YvIntValidator.h>
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>
#include <YvGui/theme/services/YvPoint.h>

#include <QScopeGuard>

using namespace YVGUI;
using namespace Test;

class tst_Services : public QObject
{
    Q_OBJECT

private slots:
    void readsFilesAndIniValues()
    {
        const QString folder = YvDir::GetLocalDataDirPath();
        WriteFile(folder + "/a", "one");
        WriteFile(folder + "/c", QByteArray("\xe9\0rest", 6));
        QTest::ignoreMessage(QtDebugMsg, "YvFile::ReadAll failed.");
        QCOMPARE(YvFile::ReadAll(QStringList{"a", "missing", "a"}, folder), "oneone");

        QString sheet = "kept";
        QVERIFY(!loadStyleSheet(folder + "/missing", sheet));
        QCOMPARE(sheet, "kept");
        QVERIFY(loadStyleSheet(folder + "/c", sheet));
        QCOMPARE(sheet, "é");

        WriteFile(folder + "/x.ini", "[g]\nlist=a, b\n");
        WriteIniValue("g", "width", 800, "x.ini");
        QCOMPARE(ReadIniValue("g", "list", "x.ini"), "a,b");
        QVERIFY(!ReadIniValue("g", "height", "x.ini").isValid());
        QVERIFY(ReadFile(folder + "/x.ini").contains("width=800"));
        QCOMPARE(YvDir::GetCurrentPath(), QCoreApplication::applicationDirPath());
    }

    void logsOnlyWhileThereIsACallback()
    {
        QString log;
        SetYVGUILogCallback([&](int level, const QString& text) { log += QString::number(level) + text; });
        PrintYVGUILog(6, "lost");
        SetYVGUILogCallback({});
        PrintYVGUILog(4, "unheard");
        QCOMPARE(log, "6lost");
    }

    void convertsTimesAcrossDaylightSaving()
    {
        SetTimeZone("Europe/Berlin");
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });

        const QDateTime secondHalfPastTwo = QDateTime::fromSecsSinceEpoch(1698543000);
        QCOMPARE(CTimeConvert::UpdateTime(secondHalfPastTwo, true).toSecsSinceEpoch(), 1698543000 - 3600);
        QCOMPARE(CTimeConvert::UpdateTime(secondHalfPastTwo, false), secondHalfPastTwo);
        QCOMPARE(CTimeConvert::UpdateTime(secondHalfPastTwo.addSecs(3600), true), secondHalfPastTwo.addSecs(3600));
        QVERIFY(CTimeConvert::UpdateTime({{2023, 3, 26}, {2, 30}}, false).isValid());
        QCOMPARE(CTimeConvert::ConvertToTime(4294967294, -3600).toString(Qt::ISODate), "2106-02-07T05:28:14-01:00");
    }

    void eachLocalDateRunsFromItsEarliestInstantToItsLatestSecond_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Havana, its midnight twice")
            << QByteArray("America/Havana") << QDate(2022, 11, 6) << "2022-11-06T00:00:00-04:00"
            << "2022-11-06T23:59:59-05:00";
        QTest::newRow("Monrovia, from a gap's end")
            << QByteArray("Africa/Monrovia") << QDate(1972, 1, 7) << "1972-01-07T00:44:30Z"
            << "1972-01-07T23:59:59Z";
        // Qt writes the offset of -0:44:30 as -00:44.
        QTest::newRow("Monrovia, the day before")
            << QByteArray("Africa/Monrovia") << QDate(1972, 1, 6) << "1972-01-06T00:00:00-00:44"
            << "1972-01-06T23:59:59-00:44";
        // At 00:01 the clock went back to 23:01, so that the first minute of the 29th came before the last
        // hour of the 28th.
        QTest::newRow("St. John's, its end after the next date's start")
            << QByteArray("America/St_Johns") << QDate(2006, 10, 28) << "2006-10-28T00:00:00-02:30"
            << "2006-10-28T23:59:59-03:30";
        QTest::newRow("St. John's, the next date")
            << QByteArray("America/St_Johns") << QDate(2006, 10, 29) << "2006-10-29T00:00:00-02:30"
            << "2006-10-29T23:59:59-03:30";
        QTest::newRow("Apia, a date it skipped") << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << ""
                                                 << "";
        QTest::newRow("after 2037, by its rules")
            << QByteArray("America/Havana") << QDate(2040, 11, 1) << "2040-11-01T00:00:00-04:00"
            << "2040-11-01T23:59:59-05:00";
    }

    void eachLocalDateRunsFromItsEarliestInstantToItsLatestSecond()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        SetTimeZone(zone);
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        const auto text = [](const QDateTime& time) {
            return time.isValid() ? time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate) : QString();
        };
        const QDateTime first = FirstInstantOf(date);
        const QDateTime last = LastSecondOf(date);
        QTEST(text(first), "first");
        QTEST(text(last), "last");
        if (!first.isValid())
            return;
        QCOMPARE(LocalDateAt(first.toMSecsSinceEpoch() - 1), date.addDays(-1));
        QCOMPARE(LocalDateAt(last.toMSecsSinceEpoch() + 1000), date.addDays(1));
    }

    void wrapsText()
    {
        const QFontMetrics metrics(QApplication::font());
        const int twoWords = metrics.horizontalAdvance("main gate ca");
        QCOMPARE(ConvertWarpText(metrics, "main gate camera", twoWords), "main gate\ncamera");
        QCOMPARE(ConvertWarpText(metrics, "main\ngate camera one", 2 * twoWords - 30).count('\n'), 1);
        QCOMPARE(ConvertWarpText(metrics, " a\nb ", 1000), " a\nb ");
        QCOMPARE(ConvertWarpText(metrics, "äöü", 1), "ä\nö\nü");
        QCOMPARE(ConvertWarpText(metrics, "😀😀", 1), "😀\n😀");

        QCOMPARE(ConvertToUnicode(ConvertFromUnicode("门", "GB18030").constData(), "GB18030"), "门");
        QCOMPARE(ConvertToUnicode("é", "no such codec"), "é");
        QCOMPARE(ConvertToUnicode(nullptr, "UTF-8"), "");
    }

    // A leaked animation shows under the sanitizers.
    void animationsEndInEveryWay()
    {
        QWidget widget;
        StartPropertyAnimation(&widget, "minimumWidth", 0, 10, 0, QEasingCurve::Linear);
        QCOMPARE(widget.minimumWidth(), 10);
        StartPropertyAnimation(&widget, "minimumWidth", 10, 500, 60000, QEasingCurve::Linear);
        StartPropertyAnimation(&widget, "minimumWidth", 10, 20, 30, QEasingCurve::Linear);
        QTRY_COMPARE(widget.minimumWidth(), 20);
        StartPropertyAnimation(&widget, "minimumHeight", 0, 20, 60000, QEasingCurve::Linear);
    }

    void keepsPointsOnTheDesktop()
    {
        QWidget window;
        window.resize(300, 200);
        QCOMPARE(YvPoint::GetDesktopAvailableMovePoint({-900, -5}, &window), QPoint(-280, 0));
        QCOMPARE(YvPoint::GetDesktopAvailableMovePoint({-100, 900}, &window), QPoint(-100, 579));
        QCOMPARE(YvPoint::GetDesktopAvailableMovePoint({900, 10}, &window), QPoint(779, 10));
        QCOMPARE(YvPoint::GetDesktopAvailableMovePoint({900, 10}, nullptr), QPoint(900, 10));
        QCOMPARE(YvPoint::GetDesktopAvailablePoint({900, -10}), QPoint(799, 0));
    }

    void domCursorWalksElements()
    {
        YvDomNodeResolve root;
        QVERIFY(root.LoadContent("<r>text<a><deep k='v'/></a><!-- c --><b>one</b></r>"));
        QCOMPARE(root.GetChildNodeCount(), 2);
        QCOMPARE(root.GetChild(1).GetNodeValue(), "one");
        QCOMPARE(root.FindChildByNodeName("deep").GetAttribute("k", "none"), "v");
        QCOMPARE(root.GetChild(2).GetAttribute("k", "none"), "none");
        QVERIFY(!root.GetChild(-1).CreateChildNode("x").SetNodeValue("lost"));
        QVERIFY(root.RemoveChildNode(0) && !root.RemoveChildNode(1));
        QCOMPARE(root.GetChild(0).GetNodeName(), "b");

        const QString cutOff = YvDir::GetLocalDataDirPath() + "/cut.xml";
        WriteFile(cutOff, "<r><a/>");
        QVERIFY(!root.LoadContent(ReadFile(cutOff)));
        QCOMPARE(root.GetNodeName(), "r");
        QVERIFY(!root.LoadXML(cutOff));
        QCOMPARE(root.GetChildNodeCount(), 0);
    }

    void domCursorSaves()
    {
        YvDomNodeResolve root;
        root.CreateRootNode("r");
        YvDomNodeResolve child = root.CreateChildNode("c");
        child.SetNodeValue("first");
        child.SetNodeValue("<门>");
        const QString path = YvDir::GetLocalDataDirPath() + "/x.xml";
        QVERIFY(root.SaveXML(path));
        QVERIFY(!root.SaveXML("/dev/full"));

        YvDomNodeResolve loaded;
        QVERIFY(loaded.LoadXML(path));
        QCOMPARE(loaded.GetChild(0).GetNodeValue(), "<门>");
        QVERIFY(!loaded.LoadXML({}));
    }

    void intValidatorIsStrict()
    {
        YvIntValidator validator(-10, 100);
        const auto accepts = [&](QString text) {
            int position = 0;
            return validator.validate(text, position) != QValidator::Invalid;
        };
        for (const char* text : {"", "0", "7", "100"})
            QVERIFY2(accepts(text), text);
        for (const char* text : {"07", "101", "1 0", "1 ", " 1", "-5", "-", "+5", "abc"})
            QVERIFY2(!accepts(text), text);

        QSignalSpy bottom(&validator, &QIntValidator::bottomChanged);
        QSignalSpy top(&validator, &QIntValidator::topChanged);
        QSignalSpy changed(&validator, &QIntValidator::changed);
        validator.setRange(-10, 100);
        validator.setTop(50);
        QCOMPARE(QVector<int>({bottom.size(), top.size(), changed.size()}), QVector<int>({0, 1, 1}));
        QCOMPARE(validator.bottom(), -10);
        QVERIFY(!accepts("51"));
    }

    void pressFilterTellsEachListenerOnce()
    {
        struct : IMouseButtonPressFilterListener
        {
            void MouseButtonPressEvent(QObject* watched) override { heard << watched; }
            QObjectList heard;
        } listener;

        auto& filter = YvMouseButtonPressFilter::Instance();
        QWidget widget;
        filter.Register(&listener);
        filter.Register(&listener);
        QTest::mouseClick(&widget, Qt::LeftButton);
        filter.UnRegister(&listener);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(listener.heard, QObjectList{&widget});
    }
};

YVGUI_TEST_MAIN(tst_Services)

#include "tst_Services.moc"
