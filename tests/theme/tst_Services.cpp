#include "LocalTimes.h"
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

#include <algorithm>
#include <ctime>
#include <optional>
#include <set>
#include <utility>

using namespace YVGUI;
using namespace Test;

namespace {

constexpr qint64 kMillisecondsPerSecond = 1000;

/// The seconds by which the C library's clock is ahead of UTC at \a seconds. Qt 5 reads instants after 2037
/// on the clock of 2037, at the same time of the same day of the month (the 28th for the 29th of February),
/// and local dates follow Qt; so does this.
long CLibraryOffset(qint64 seconds)
{
    constexpr qint64 kLastSecondOf2037 = 2145916799;
    if (seconds > kLastSecondOf2037) {
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        const QDate date = utc.date();
        const int day = date.month() == 2 ? std::min(date.day(), 28) : date.day();
        seconds = QDateTime(QDate(2037, date.month(), day), utc.time(), Qt::UTC).toSecsSinceEpoch();
    }
    const auto instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&instant, &local);
    return local.tm_gmtoff;
}

constexpr qint64 kSecondsPerDay = 24 * 3600;

/// The date that the C library's clock shows at \a seconds, as days since the epoch.
qint64 CLibraryDay(qint64 seconds)
{
    const qint64 reading = seconds + CLibraryOffset(seconds);
    return reading / kSecondsPerDay - (reading % kSecondsPerDay < 0 ? 1 : 0);
}

/// The date that the C library's clock shows at \a seconds.
QDate CLibraryDate(qint64 seconds)
{
    return QDate(1970, 1, 1).addDays(CLibraryDay(seconds));
}

/// The dates around each change of the C library's clock from \a from until \a to, in seconds since the epoch,
/// as readings an hour apart find them.
std::set<QDate> DatesAroundClockChanges(qint64 from, qint64 to)
{
    constexpr qint64 kStep = 3600;
    std::set<QDate> dates;
    long offset = CLibraryOffset(from);
    for (qint64 at = from + kStep; at < to; at += kStep) {
        const long next = CLibraryOffset(at);
        if (next == std::exchange(offset, next))
            continue;
        const QDate before = CLibraryDate(at - kStep);
        const QDate after = CLibraryDate(at);
        for (QDate date = std::min(before, after); date <= std::max(before, after).addDays(1); date = date.addDays(1))
            dates.insert(date);
    }
    return dates;
}

/// The second in (\a below, \a above] at which \a reaches first holds, where it fails at \a below and holds at
/// \a above, and changes once in between.
template<typename Test>
qint64 FirstSecondWhere(qint64 below, qint64 above, const Test& reaches)
{
    while (above - below > 1) {
        const qint64 middle = below + (above - below) / 2;
        (reaches(middle) ? above : below) = middle;
    }
    return above;
}

/// Where, by the C library, \a date starts and ends: the earliest second whose date is \a date or a later one,
/// and the latest whose date is \a date or an earlier one, in milliseconds. It reads the date at every minute
/// from a day before the date to a day after it, and the seconds between two minutes where the date changes:
/// it takes no date to start at midnight or where the clock is set, nor any setting to last, only that the
/// date does not change and change back within a minute.
std::pair<qint64, qint64> CLibraryBounds(QDate date)
{
    constexpr qint64 kMinute = 60;
    const qint64 day = QDate(1970, 1, 1).daysTo(date);
    const qint64 from = (day - 1) * kSecondsPerDay;
    const qint64 to = (day + 2) * kSecondsPerDay;
    const auto reached = [day](qint64 seconds) { return CLibraryDay(seconds) >= day; };
    const auto passed = [day](qint64 seconds) { return CLibraryDay(seconds) > day; };
    std::optional<qint64> first;
    qint64 last = from;
    qint64 dayBefore = CLibraryDay(from);
    for (qint64 at = from + kMinute; at <= to; at += kMinute) {
        const qint64 dayAt = CLibraryDay(at);
        if (!first && dayAt >= day)
            first = FirstSecondWhere(at - kMinute, at, reached);
        if (dayBefore <= day && dayAt > day)
            last = FirstSecondWhere(at - kMinute, at, passed) - 1;
        dayBefore = dayAt;
    }
    return {first.value_or(to) * kMillisecondsPerSecond, last * kMillisecondsPerSecond};
}

} // namespace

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

        // Chita's clock went back from 02:00 to 00:00, outside daylight saving both times.
        SetTimeZone("Asia/Chita");
        const QDate day(2014, 10, 26);
        QCOMPARE(InstantText(CTimeConvert::UpdateTime({day, {0, 30}}, true)), "2014-10-26T00:30:00+10:00");
        QCOMPARE(InstantText(CTimeConvert::UpdateTime({day, {1, 30}}, true)), "2014-10-26T01:30:00+10:00");
        QCOMPARE(InstantText(CTimeConvert::UpdateTime({day, {2, 30}}, true)), "2014-10-26T02:30:00+08:00");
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
        // Kazakhstan and Sudan moved their standard time back an hour at midnight: the hour before came twice,
        // both times outside daylight saving.
        QTest::newRow("Almaty, after a repeated hour")
            << QByteArray("Asia/Almaty") << QDate(2024, 3, 1) << "2024-03-01T00:00:00+05:00"
            << "2024-03-01T23:59:59+05:00";
        QTest::newRow("Khartoum, after a repeated hour")
            << QByteArray("Africa/Khartoum") << QDate(2017, 11, 1) << "2017-11-01T00:00:00+02:00"
            << "2017-11-01T23:59:59+02:00";
        // The clock went back from 02:00 to midnight, which came twice.
        QTest::newRow("Chita, its midnight twice")
            << QByteArray("Asia/Chita") << QDate(2014, 10, 26) << "2014-10-26T00:00:00+10:00"
            << "2014-10-26T23:59:59+08:00";
        QTest::newRow("Qostanay, before a repeated hour")
            << QByteArray("Asia/Qostanay") << QDate(2024, 2, 29) << "2024-02-29T00:00:00+06:00"
            << "2024-02-29T23:59:59+05:00";
        QTest::newRow("Almaty, before a repeated hour")
            << QByteArray("Asia/Almaty") << QDate(2024, 2, 29) << "2024-02-29T00:00:00+06:00"
            << "2024-02-29T23:59:59+05:00";
        QTest::newRow("Khartoum, before a repeated hour")
            << QByteArray("Africa/Khartoum") << QDate(2017, 10, 31) << "2017-10-31T00:00:00+03:00"
            << "2017-10-31T23:59:59+02:00";
        // At 02:00 the clock went back to 23:00 of the day before, so that the date came twice.
        QTest::newRow("Casey, a date twice")
            << QByteArray("Antarctica/Casey") << QDate(2010, 3, 5) << "2010-03-05T00:00:00+11:00"
            << "2010-03-05T23:59:59+08:00";
        // Qt reads instants before 1970 at the zone's present standard offset, and those of 1970 as the clock
        // then stood, many hours behind: the dates before 1970 end where that offset has them end.
        QTest::newRow("Kiritimati, before 1970")
            << QByteArray("Pacific/Kiritimati") << QDate(1969, 12, 30) << "1969-12-30T00:00:00+14:00"
            << "1969-12-30T23:59:59+14:00";
        QTest::newRow("Apia, before 1970")
            << QByteArray("Pacific/Apia") << QDate(1969, 12, 30) << "1969-12-30T00:00:00+13:00"
            << "1969-12-30T23:59:59+13:00";
        QTest::newRow("Kwajalein, before 1970")
            << QByteArray("Pacific/Kwajalein") << QDate(1969, 12, 30) << "1969-12-30T00:00:00+12:00"
            << "1969-12-30T23:59:59+12:00";
        QTest::newRow("Casablanca, before 1970")
            << QByteArray("Africa/Casablanca") << QDate(1969, 12, 30) << "1969-12-30T00:00:00+01:00"
            << "1969-12-30T23:59:59+01:00";
    }

    void eachLocalDateRunsFromItsEarliestInstantToItsLatestSecond()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        SetTimeZone(zone);
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        const std::optional<qint64> first = FirstInstantFrom(date);
        const std::optional<qint64> last = LastSecondUpTo(date);
        QVERIFY(first && last);
        QTEST(InstantText(FirstInstantOf(date)), "first");
        QTEST(InstantText(LastSecondOf(date)), "last");
        if (!FirstInstantOf(date).isValid())
            return;
        QCOMPARE(FirstInstantOf(date).toMSecsSinceEpoch(), *first);
        QCOMPARE(LastSecondOf(date).toMSecsSinceEpoch(), *last);
        QCOMPARE(LocalDateAt(*first), date);
        QCOMPARE(LocalDateAt(*last), date);
        QCOMPARE(LocalDateAt(*first - 1), date.addDays(-1));
        QCOMPARE(LocalDateAt(*last + 1000), date.addDays(1));
    }

    // Zones that moved their standard time, and zones with daylight saving time.
    void localDatesNextToEachClockChangeAgreeWithTheCLibrary()
    {
        const QList<QByteArray> zones{"Asia/Almaty",    "Africa/Khartoum",  "Africa/Juba",         "Asia/Qyzylorda",
                                      "Asia/Pyongyang", "America/Asuncion", "Africa/Casablanca",   "Antarctica/Casey",
                                      "Europe/Berlin",  "America/Havana",   "Australia/Lord_Howe", "America/St_Johns"};
        // From a few days after 1970, since Qt reads earlier instants otherwise than the C library.
        const qint64 from = QDateTime(QDate(1970, 1, 5), {0, 0}, Qt::UTC).toSecsSinceEpoch();
        const qint64 to = QDateTime(QDate(2046, 1, 1), {0, 0}, Qt::UTC).toSecsSinceEpoch();
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        QStringList wrong;
        for (const QByteArray& zone : zones) {
            SetTimeZone(zone);
            const std::set<QDate> dates = DatesAroundClockChanges(from, to);
            QVERIFY2(dates.size() > 2, zone);
            for (const QDate date : dates) {
                const auto [first, last] = CLibraryBounds(date);
                const qint64 gotFirst = FirstInstantFrom(date).value_or(0);
                const qint64 gotLast = LastSecondUpTo(date).value_or(0);
                if (gotFirst != first || gotLast != last)
                    wrong << QString("%1 %2: %3 .. %4, not %5 .. %6")
                                 .arg(zone, date.toString(Qt::ISODate), LocalText(gotFirst), LocalText(gotLast),
                                      LocalText(first), LocalText(last));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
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
