/*
 * Checks how date and time widgets treat local times that a zone's clock jumps over or shows
 * twice. The global data table makes each test run once for each zone. Before every test, init
 * switches the process to that zone and derives the skipped time, its day and the corrected time,
 * which the tests then share. The tests go from the conversion function through the range panel
 * and the time panel to the edit, which corrects its value later by a timer.
 */
#include "CalendarDriver.h"

#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/theme/services/DateTime.h>

#include <QLineEdit>
#include <QTimer>

using namespace Test;
using namespace YVGUI;

/// Every test runs in each zone, with a time that its clock skips in 2024 and one that it repeats.
class DaylightSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("skipped");
        QTest::addColumn<QTime>("corrected");
        QTest::addColumn<QString>("secondReading");
        QTest::addColumn<int>("shift");
        // Berlin's clock goes from 2:00 to 3:00, so 02:30 moves on by the hour that is missing and
        // becomes 03:30. The offset in the second reading is that of standard time, which is what
        // singles out the later of the two equal clock times.
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << "2024-03-31 02:30:00" << QTime(3, 30)
                                << "2024-10-27T02:30:00+01:00" << 3600;
        QTest::newRow("New York") << QByteArray("America/New_York") << "2024-03-10 02:30:00" << QTime(3, 30)
                                  << "2024-11-03T01:30:00-05:00" << 3600;
        // Here the clock shifts by only half an hour: 02:15 becomes 02:45. This row catches code
        // that takes a shift to be a full hour.
        QTest::newRow("Lord Howe") << QByteArray("Australia/Lord_Howe") << "2024-10-06 02:15:00" << QTime(2, 45)
                                   << "2024-04-07T01:45:00+10:30" << 1800;
    }

    void init()
    {
        QFETCH_GLOBAL(QByteArray, zone);
        QFETCH_GLOBAL(QString, skipped);
        QFETCH_GLOBAL(QTime, corrected);
        // The zone has to be set first, because the date-times built below are local times and
        // depend on it.
        SetTimeZone(zone);
        m_skipped = At(skipped);
        m_day = m_skipped.date();
        m_corrected = QDateTime(m_day, corrected);
    }

    void SkippedTimeMovesPastTheGap()
    {
        QCOMPARE(CTimeConvert::UpdateTime(m_skipped, false), m_corrected);
        QVERIFY(YvSupportDstDateTimeEdit::DateTimeMayNoExits(m_skipped));
        // The check covers more than the gap itself. The corrected time exists and is still
        // reported as possibly missing, while 1:59:59 and 4:00 are not.
        QVERIFY(YvSupportDstDateTimeEdit::DateTimeMayNoExits(m_corrected));
        QVERIFY(!YvSupportDstDateTimeEdit::DateTimeMayNoExits({m_day, {1, 59, 59}}));
        QVERIFY(!YvSupportDstDateTimeEdit::DateTimeMayNoExits({m_day, {4, 0}}));
    }

    void RangeStartsAtTheFirstReadingOfARepeatedTime()
    {
        QFETCH_GLOBAL(QString, secondReading);
        QFETCH_GLOBAL(int, shift);
        // Parsing the offset and then converting to local time keeps the second reading. The plain
        // clock time alone would be ambiguous.
        const QDateTime repeated = QDateTime::fromString(secondReading, Qt::ISODate).toLocalTime();
        const QDateTime later = repeated.addSecs(shift);
        QCOMPARE(CTimeConvert::UpdateTime(later, true), later);

        YvCalendarEx panel;
        panel.SetSelDate(repeated, later);
        QDateTime start, end;
        panel.DateTimeRange(start, end);
        // Given the second reading, the panel starts its range at the first one: in Berlin 3600
        // seconds earlier, though the clock shows the same 02:30.
        QCOMPARE(start.secsTo(repeated), shift);
        QCOMPARE(start.time(), repeated.time());
    }

    void TimeCalendarCorrectsEachEntry()
    {
        YvTimeCalendar panel;
        // Begins at 01:30 in Berlin, or 01:15 on Lord Howe, both before the gap. Typing 02 as the
        // hour then produces exactly the skipped time.
        panel.SetSelDate(m_day.year(), m_day.month(), m_day.day(), 1, m_skipped.time().minute(), 0);
        Show(panel);
        auto* field = Child<YvSupportTimeEdit>(panel, "m_timeEdit");
        QList<QTime> reported;
        // The field is read inside the slot, so the test also proves that it already shows the
        // corrected time when the signal is sent.
        connect(&panel, &YvTimeCalendar::SgnDateTimeChanged, this, [&] { reported << field->GetEditTime(); });

        TypeTime(panel, "02");
        QCOMPARE(HintIn(panel), YvSupportDstDateTimeEdit::GetTimeNoExitsTip());
        // A time set by code is corrected and reported in the same way as a typed one, which gives
        // the second entry.
        field->SetEditTime(m_skipped.time(), true);
        QCOMPARE(reported, (QList<QTime>{m_corrected.time(), m_corrected.time()}));

        // The hint belongs to the entry that caused it and must be gone when the panel is shown
        // again.
        panel.hide();
        panel.show();
        QCOMPARE(HintIn(panel), "");
    }

    void TimeCalendarTakesARealTimeOfTheShortDayWithoutAHint()
    {
        YvTimeCalendar panel;
        panel.SetSelDate(m_day.year(), m_day.month(), m_day.day(), 8, 0, 0);
        Show(panel);
        const QTime time = m_corrected.time();
        // This time exists, although DateTimeMayNoExits returns true for it. The panel must
        // therefore not show the hint on the strength of that check alone.
        panel.SetSelDate(m_day.year(), m_day.month(), m_day.day(), time.hour(), time.minute(), 0);
        QCOMPARE(Child<YvSupportTimeEdit>(panel, "m_timeEdit")->GetEditTime(), time);
        QCOMPARE(HintIn(panel), "");
    }

    void PickOfTheShortDayKeepsTheDay()
    {
        // The same clock time exists on the day before. Only the click, which joins it to the
        // short day, makes it a skipped one.
        const QDateTime dayBefore(m_day.addDays(-1), m_skipped.time());
        YvCalendarEx panel;
        panel.SetSelDate(dayBefore, dayBefore);
        Show(panel);
        QSignalSpy changes(&panel, &YvCalendarEx::SgnDateTimeChanged);
        Click(Day(*Child(panel, "m_pCalendarStart"), m_day.day()));

        QDateTime start, end;
        panel.DateTimeRange(start, end);
        QCOMPARE(start, m_corrected);
        // The click is made in the start's calendar, yet the end has to follow, since it would
        // otherwise lie a day before the new start.
        QCOMPARE(end, m_corrected);
        // Moving both ends and correcting the time count as one change.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(HintIn(panel), YvSupportDstDateTimeEdit::GetTimeNoExitsTip());
    }

    void EditCorrectsATypedHour()
    {
        QWidget window;
        // The edit lives on the stack under a parent that the window owns. Being declared after
        // the window, it is destroyed first and has left its parent by the time the window deletes
        // it.
        YvSupportDstDateTimeEdit edit(new QWidget(&window));
        edit.setDateTime({m_day, m_skipped.time().addSecs(-3600)});
        Show(window);
        // The edit's own timer, searched among its direct children only. It runs while a
        // correction is waiting.
        const auto* timer = edit.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
        const auto type = [&](QDateTimeEdit::Section section, const QString& digits) {
            edit.setFocus();
            edit.setSelectedSection(section);
            QTest::keyClicks(&edit, digits);
        };

        type(QDateTimeEdit::HourSection, "02");
        // The correction comes when the timer fires and not with the key, so the comparison has to
        // wait for it.
        QTRY_COMPARE(edit.dateTime(), m_corrected);
        QCOMPARE(HintIn(window), YvSupportDstDateTimeEdit::GetTimeNoExitsTip());

        // Neither half a real time of the same hour nor the whole of it needs correcting.
        type(QDateTimeEdit::SecondSection, "4");
        QCOMPARE(HintIn(window), "");
        QTest::keyClicks(&edit, "5");
        QVERIFY(!timer->isActive());

        edit.setDateTime({m_day, m_skipped.time().addSecs(-3600)});
        type(QDateTimeEdit::HourSection, "02");
        // A correction is now pending for the typed hour. Setting a new value has to cancel it, or
        // it would later act on 12:00, which needs none.
        QVERIFY(timer->isActive());
        edit.setDateTime({m_day, {12, 0}});
        QVERIFY(!timer->isActive());
    }

private:
    QDateTime m_skipped;
    QDate m_day;
    QDateTime m_corrected;
};

YVGUI_TEST_MAIN(DaylightSavingTest)
#include "tst_DaylightSaving.moc"
