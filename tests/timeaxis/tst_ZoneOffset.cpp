#include "LocalTimes.h"
#include "TestSupport.h"

#include <YvGui/timeaxis/core/Time_p.h>

#include <QScopeGuard>

using namespace YVGUI::Axis;

// A program of its own: the offset is taken once a process, by the first caller, which no other test may be.
class tst_ZoneOffset : public QObject
{
    Q_OBJECT

private slots:
    // The clock went back an hour half an hour ago, so that it showed the time of now an hour before as well,
    // outside daylight saving both times.
    void theZoneOffsetIsTheClocksOffsetNow()
    {
        constexpr int kHour = 3600;
        constexpr int kOffsetNow = 3 * kHour;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        Test::UseZoneFile("YBK", {now - kHour / 2}, {kOffsetNow + kHour, kOffsetNow});
        const auto restore = qScopeGuard([] { Test::SetTimeZone("UTC"); });
        // As a host's code may have done last: mktime() starts from the offset it found last, so that a local
        // date-time of now's reading goes back to the instant an hour before.
        const auto readEarlierDay = [] {
            (void)QDateTime(QDate::currentDate().addDays(-10), {12, 0}).toMSecsSinceEpoch();
        };
        readEarlierDay();
        QCOMPARE(QDateTime::currentDateTime().offsetFromUtc(), kOffsetNow + kHour);
        readEarlierDay();
        QCOMPARE(ZoneOffset(), kOffsetNow * kSecond);
    }
};

YVGUI_TEST_MAIN(tst_ZoneOffset)

#include "tst_ZoneOffset.moc"
