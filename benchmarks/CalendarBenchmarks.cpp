/*
 * Measures turning months with every day marked, against a plain QCalendarWidget, and setting and
 * clearing a year of days in a selection box, against about a tenth as many. TimeSteps serves both
 * calendars by clicking the button that it finds by name.
 */
#include "Benchmark.h"

#include "TestSupport.h"

#include <YvGui/calendars/month/YvCalendar.h>
#include <YvGui/calendars/multi/YvMultiSelectCalendarBox.h>

#include <QAbstractButton>
#include <QCalendarWidget>

using namespace Benchmark;
using namespace YVGUI;

namespace {

constexpr int kSteps = 24;
const QDate kFirstMonth(2000, 1, 15);

double TimeSteps(QWidget& calendar, const char* nextButton)
{
    Test::Show(calendar);
    auto* next = Test::Child<QAbstractButton>(calendar, nextButton);
    return Time([next] {
        for (int step = 0; step < kSteps; ++step) {
            next->click();
            Test::FlushDeletes();
            // Widgets repaint from posted events; without this the clicks would be timed but not
            // the painting that follows.
            QCoreApplication::processEvents();
        }
    });
}

double MonthStepAgainstQt()
{
    YvCalendar calendar;
    calendar.SetDateTime(kFirstMonth.startOfDay());
    // The slot runs inside the call that emits the signal, so a step that emits it also pays for
    // marking up to 31 days.
    QObject::connect(&calendar, &YvCalendar::SgnUpdateRecordStatus, &calendar, [&calendar] {
        const QDate month = calendar.GetTodayDate();
        for (int day = 1; day <= month.daysInMonth(); ++day)
            calendar.SetRecordDate(month.year(), month.month(), day, true);
    });
    const double marked = TimeSteps(calendar, "m_NextBtn");

    QCalendarWidget plain;
    plain.setSelectedDate(kFirstMonth);
    // Equal sizes, so that both calendars paint the same area.
    plain.resize(calendar.size());
    return marked / TimeSteps(plain, "qt_calendar_nextmonth");
}

double TimeSetAndClear(int count)
{
    QSet<QDate> days;
    // Consecutive days across month borders: 36 reach from 15 January to 19 February 2000, and 365
    // reach 13 January 2001.
    for (int day = 0; day < count; ++day)
        days.insert(kFirstMonth.addDays(day));

    YvMultiSelectCalendarBox box;
    Test::Show(box);
    return Time([&] {
        box.SetSelectDays(days);
        QCoreApplication::processEvents();
        box.ClearSelectDays();
        Test::FlushDeletes();
        QCoreApplication::processEvents();
    });
}

const Registration monthStep("calendars", "Turn a month, mark every day and paint, against QCalendarWidget", AtMost(3),
                             MonthStepAgainstQt);
const Registration manyDays("calendars", "Set and clear 365 days in the calendar box, against 36", AtMost(15),
                            [] { return TimeSetAndClear(365) / TimeSetAndClear(36); });

} // namespace
