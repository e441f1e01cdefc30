#include "Benchmark.h"

#include "TestSupport.h"

#include <YvGui/calendars/month/YvCalendar.h>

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
            QCoreApplication::processEvents();
        }
    });
}

double MonthStepAgainstQt()
{
    YvCalendar calendar;
    calendar.SetDateTime(kFirstMonth.startOfDay());
    QObject::connect(&calendar, &YvCalendar::SgnUpdateRecordStatus, &calendar, [&calendar] {
        const QDate month = calendar.GetTodayDate();
        for (int day = 1; day <= month.daysInMonth(); ++day)
            calendar.SetRecordDate(month.year(), month.month(), day, true);
    });
    const double marked = TimeSteps(calendar, "m_NextBtn");

    QCalendarWidget plain;
    plain.setSelectedDate(kFirstMonth);
    plain.resize(calendar.size());
    return marked / TimeSteps(plain, "qt_calendar_nextmonth");
}

const Registration monthStep("calendars", "Turn a month, mark every day and paint, against QCalendarWidget", AtMost(3),
                             MonthStepAgainstQt);

} // namespace
