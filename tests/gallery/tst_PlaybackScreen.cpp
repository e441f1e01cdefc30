// An operator's road through the playback screen, with input that comes from the X server.

#include "../calendars/CalendarDriver.h"
#include "Catalog.h"
#include "HostSetup.h"
#include "Page.h"
#include "RealInput.h"
#include "TestSupport.h"
#include "pages/SampleRecordings.h"

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <QProcess>

using namespace Gallery;
using namespace YVGUI;
using namespace Test;

namespace {

// Upper limit in milliseconds for a single wait. The waits end as soon as their condition holds,
// so a large value costs time only when something fails.
constexpr int kPatienceMs = 30000;

/// Runs xdotool while events keep flowing, and returns what it prints.
QString Xdotool(const QString& command)
{
    QProcess process;
    // The spy is connected before the start, so that a quick exit is not missed. Its wait runs an
    // event loop, in which this application handles the input that xdotool sends. A program that
    // cannot start emits no finished signal: the wait then runs its full length and the result is
    // empty.
    QSignalSpy finished(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    process.start("xdotool", QProcess::splitCommand(command));
    finished.wait(kPatienceMs);
    return process.readAllStandardOutput();
}

/// Moves the pointer to \a position of \a widget, and then does \a action, such as "click 1".
void PointAt(const QWidget* widget, const QPoint& position, const QString& action)
{
    const QPoint native = NativePoint(widget, position);
    // Two separate runs: the first has ended before the second begins, so the pointer is in place
    // when the action comes.
    Xdotool(QString("mousemove %1 %2").arg(native.x()).arg(native.y()));
    Xdotool(action);
}

void ClickOn(const QWidget* widget)
{
    PointAt(widget, widget->rect().center(), "click 1");
}

// A point at \a x, halfway down the play region, which starts where the util region ends. With
// heights of 30 and 40, y is 30 + 40 / 2 = 50.
QPoint OnBars(const YvTimeAxisKp* axis, double x)
{
    return {qRound(x), axis->GetUtilRegionHeight() + axis->GetPlayRegionHeight() / 2};
}

} // namespace

class tst_PlaybackScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so each gets a new page that has been seen playing and has
    // then had its play button clicked. Without that click the indicator would move on while the
    // tests compare its time.
    void init()
    {
        m_page = std::make_unique<Page>();
        FindPage("showcase/playback")->build(*m_page);
        m_page->resize(1200, 800);
        Show(*m_page);
        // These pointers belong to the page. They are valid only until cleanup() resets it, and
        // the next init() fetches them again.
        m_axes = m_page->findChildren<YvTimeAxisKp*>();
        m_axis = m_axes.first();

        const qint64 start = m_axis->GetPlayIndicatorTime();
        QTRY_VERIFY_WITH_TIMEOUT(m_axes.last()->GetPlayIndicatorTime() > start, kPatienceMs);
        QSignalSpy paused(Child<QPushButton>(*m_page, "play"), &QPushButton::clicked);
        ClickOn(Child(*m_page, "play"));
        QTRY_COMPARE_WITH_TIMEOUT(paused.size(), 1, kPatienceMs);
    }

    void cleanup() { m_page.reset(); }

    void zoomsSeeksAndPicksAnotherDay()
    {
        const qint64 wholeDay = m_axis->GetTimeInterval();
        QSignalSpy zoomed(m_axis, &YvTimeAxisKp::SgnScaleStepChangeEnd);
        // Button 4 is the wheel turned up. It has to shorten the interval shown, on the last axis
        // just as on the first, though only the first gets the input.
        PointAt(m_axis, OnBars(m_axis, m_axis->width() / 2.0), "click 4");
        QTRY_VERIFY_WITH_TIMEOUT(!zoomed.isEmpty(), kPatienceMs);
        QVERIFY(m_axis->GetTimeInterval() < wholeDay);
        QCOMPARE(m_axes.last()->GetTimeInterval(), m_axis->GetTimeInterval());

        // Walks right from 30 pixels beyond the middle to the first pixel whose time lies in a
        // recording, so that the double click lands on something to play. The walk stops at the
        // axis's edge.
        int x = m_axis->width() / 2 + 30;
        while (x < m_axis->width() && !m_axis->TimeContained(m_axis->PosToTime(x)))
            ++x;
        const qint64 target = m_axis->PosToTime(x);
        // Milliseconds that one pixel stands for, used as the tolerance: an hour over 1200 pixels
        // gives 3600000 / 1200 = 3000.
        const qint64 pixel = m_axis->GetTimeInterval() / m_axis->width();
        // Two clicks 40 ms apart arrive as a double click.
        PointAt(m_axis, OnBars(m_axis, x), "click --repeat 2 --delay 40 1");
        for (const YvTimeAxisKp* axis : qAsConst(m_axes))
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(axis->GetPlayIndicatorTime() - target) <= pixel, kPatienceMs);

        PointAt(m_axis, {m_axis->width() / 2, m_axis->GetUtilRegionHeight() / 2}, "click 1");
        QTRY_VERIFY_WITH_TIMEOUT(m_axis->GetCalendar() && m_axis->GetCalendar()->isVisible(), kPatienceMs);
        const QWidget& calendar = *m_axis->GetCalendar();
        QVERIFY(QTest::qWaitForWindowExposed(m_axis->GetCalendar()));
        QVERIFY(MarkedDays(calendar).contains(SampleDay().day()));

        // A neighbouring day in the same month, so the calendar need not turn its page: the 1st
        // gives the 2nd, the 31st gives the 30th.
        const QDate other = SampleDay().addDays(SampleDay().day() > 1 ? -1 : 1);
        const QTableWidgetItem* cell = Day(calendar, other.day());
        PointAt(DayGrid(calendar)->viewport(), DayGrid(calendar)->visualItemRect(cell).center(), "click 1");
        ClickOn(Child(calendar, "btnOk"));
        // The chosen day has to reach each axis, not just the one whose calendar was used. Only
        // the date is compared, in local time.
        for (const YvTimeAxisKp* axis : qAsConst(m_axes))
            QTRY_COMPARE_WITH_TIMEOUT(QDateTime::fromMSecsSinceEpoch(axis->GetPlayIndicatorTime()).date(), other,
                                      kPatienceMs);
        QCOMPARE(m_axis->GetTimeList(0), SampleRecordingsAs<IntervalKp>(0, other, 0));
    }

    void cutRaisesANotification()
    {
        ClickOn(Child(*m_page, "cut"));
        QTRY_COMPARE_WITH_TIMEOUT(m_axis->CurrentMode(), YvTimeAxisKp::ModeCut, kPatienceMs);
        // The first click sets one end of the cut and the second the other, after which the axis
        // must leave cut mode by itself.
        PointAt(m_axis, OnBars(m_axis, 300), "click 1");
        PointAt(m_axis, OnBars(m_axis, 500), "click 1");
        QTRY_COMPARE_WITH_TIMEOUT(m_axis->CurrentMode(), YvTimeAxisKp::ModeNone, kPatienceMs);
        // xdotool prints the ids of the windows it finds, so empty output means none is visible
        // yet. The macro evaluates its expression anew on each try, which starts another search.
        QTRY_VERIFY_WITH_TIMEOUT(!Xdotool("search --onlyvisible --classname DiZiroradOvidiz").isEmpty(), kPatienceMs);
    }

private:
    std::unique_ptr<Page> m_page;
    QList<YvTimeAxisKp*> m_axes;
    YvTimeAxisKp* m_axis = nullptr;
};

YVGUI_TEST_MAIN_WITH(tst_PlaybackScreen, SetUpHost)

#include "tst_PlaybackScreen.moc"
