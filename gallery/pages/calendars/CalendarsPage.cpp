/*
 * Builds a gallery page of calendar widgets in three sections and registers it through a constant
 * that is set up when the program loads. The widgets have the page as parent, and their signals
 * write what was picked to it through `Report`. Where days show recordings, a `mark` lambda asks
 * the widget which month is on view and fills in that month. It runs once by hand for the first
 * month, then again whenever a connected signal tells of a change.
 */
#include "Page.h"
#include "Recordings.h"

#include <YvGui/calendars/month/YvCalendar.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/calendars/panels/YvSectionCalendar.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QHBoxLayout>

using namespace Gallery;
using namespace YVGUI;

namespace {

// The stretch takes the width left over, so the widgets stay together at the left, and the top
// alignment keeps a short one from being centred beside a tall one.
void AddSideBySide(Section* section, const QList<QWidget*>& widgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (QWidget* widget : widgets)
        row->addWidget(widget, 0, Qt::AlignTop);
    row->addStretch();
    section->AddLayout(row);
}

YvCalendar* MakeCalendar(Page& page, YvCalendar::DisplayType_e type)
{
    auto* calendar = new YvCalendar(&page);
    calendar->ChangeDisplayType(type);
    // The page is the context object, so the connection ends when it or the calendar is destroyed,
    // and the captured pointers are not used after that.
    QObject::connect(calendar, &YvCalendar::SgnDateTimeChanged, &page,
                     [&page, calendar] { page.Report("Picked " + calendar->GetTodayDate().toString("d MMM yyyy")); });
    return calendar;
}

void AddMonthCalendars(Page& page)
{
    YvCalendar* days = MakeCalendar(page, YvCalendar::DisplayDay);
    days->SetDateBeforeAfterUnsel(QDate::currentDate(), true);
    // The date is set before `mark` runs, because `mark` takes its month from the calendar: on the
    // 1st, two days back lies in the previous month.
    days->SetDateTime(QDateTime::currentDateTime().addDays(-2));
    const auto mark = [days] { MarkRecordings(days, &YvCalendar::SetRecordDate, days->GetTodayDate()); };
    QObject::connect(days, &YvCalendar::SgnUpdateRecordStatus, days, mark);
    mark();

    YvCalendar* weeks = MakeCalendar(page, YvCalendar::DisplayWeek);
    const QDate today = QDate::currentDate();
    weeks->SetSelDate(today.year(), today.month(), 1, 0, 0, 0);

    AddSideBySide(
        page.AddSection("Month calendar", "By day, up to today and with a dot for recordings; by week; by month."),
        {days, weeks, MakeCalendar(page, YvCalendar::DisplayMonth)});
}

YvTimeCalendar* MakeTimeCalendar(Page& page)
{
    auto* panel = new YvTimeCalendar(&page);
    const auto mark = [panel] { MarkRecordings(panel, &YvTimeCalendar::SetRecordDate, panel->GetShowDate()); };
    QObject::connect(panel, &YvTimeCalendar::SgnDatePageChanged, panel, mark);
    QObject::connect(panel, &YvTimeCalendar::SgnYearMonthChanged, panel, mark);
    mark();

    QObject::connect(panel, &YvTimeCalendar::SgnCalendarHide, &page,
                     [&page, panel] { page.Report("Play back " + panel->GetShowDate().toString("d MMM yyyy")); });
    const auto reportHour = [&page](int hour) { page.Report(QString("Seek to %1:00").arg(hour)); };
    QObject::connect(panel, &YvTimeCalendar::sgnHourChanged, &page, reportHour);
    QObject::connect(panel, &YvTimeCalendar::SignalTimeShortcutBtnClicked, &page, reportHour);
    return panel;
}

YvSectionCalendar* MakeStatusCalendar(Page& page)
{
    auto* section = new YvSectionCalendar(&page);
    const auto mark = [section] {
        QDateTime shown;
        section->GetDateTime(shown);
        ForEachRecordingDay(shown.date(), [section](int year, int month, int day, bool recorded) {
            // A day without recordings gets -1, a recorded day that divides by 5 gets 1, and other
            // recorded days get 0. In January 2024 the 2nd gets 0, the 3rd -1 and the 5th 1. Days
            // after today count as not recorded, so they get -1.
            const int normalOrAbnormal = day % 5 == 0 ? 1 : 0;
            section->SetRecordStatus(year, month, day, recorded ? normalOrAbnormal : -1);
        });
    };
    QObject::connect(section, &YvSectionCalendar::SgnUpdateRecordStatus, section, mark);
    mark();
    section->SetDefaultShowWgt();

    QObject::connect(section, &YvSectionCalendar::SgnDateTimeChanged, &page, [&page, section] {
        QDateTime day;
        section->GetEditDateTime(day);
        page.Report("Recording health on " + day.toString("d MMM yyyy"));
    });
    return section;
}

void AddPanels(Page& page)
{
    YvTimeCalendar* plain = MakeTimeCalendar(page);
    plain->SetTimeBtnsVisible(YvStyleConfigMgr::Instance().IsRuStyleType());

    YvTimeCalendar* hours = MakeTimeCalendar(page);
    hours->SetTimeEditVisible(false);
    hours->SetNowOkBtnVisible(false);
    hours->SetTimeVisible(true);
    hours->SetLastCurBtnText("Yesterday", "Today");
    hours->SetLastCurBtnVisible(true);
    hours->SetTimeTableSelect(9, true);
    // These hours are written once. `mark` fills in days, not hours, so nothing here changes them
    // when another day is picked.
    for (const int hour : {0, 1, 6, 7, 8, 9, 10, 16, 17, 18, 22, 23})
        hours->SetRecordHour(hour, true);

    AddSideBySide(page.AddSection("Panels", "A date with a time, a date with an hour, and the health of each day."),
                  {plain, hours, MakeStatusCalendar(page)});
}

void AddRangeCalendar(Page& page)
{
    auto* range = new YvCalendarEx(&page);
    range->SetRestrcitDateRange(7);
    range->SetPreciseHourEnable(true);
    range->SetShortcutVisible(true);
    const QDate today = QDate::currentDate();
    // The ends lie three days and ten and a half hours apart, within the limit of seven days. They
    // are set before `mark` reads the months on view.
    range->SetSelDate({today.addDays(-12), {8, 0}}, {today.addDays(-9), {18, 30}});

    const auto mark = [range] { MarkRangeRecordings(range); };
    // The three signals fit in one list because they have the same signature; one with other
    // parameters would need its own connection.
    for (const auto signal : {&YvCalendarEx::SgnStartDatePageChanged, &YvCalendarEx::SngEndDatePageChanged,
                              &YvCalendarEx::SgnDateTimeChanged}) {
        QObject::connect(range, signal, range, mark);
    }
    mark();
    QObject::connect(range, &YvCalendarEx::SgnOKBtnClicked, &page,
                     [&page, range] { page.Report(DescribeRange(range)); });

    AddSideBySide(page.AddSection("Range calendar", "This one allows a search of up to seven days."), {range});
}

void Build(Page& page)
{
    AddMonthCalendars(page);
    AddPanels(page);
    AddRangeCalendar(page);
}

const PageRegistration registration("calendars/calendars", "Calendars",
                                    "The month calendar, and the panels that fields and time axes open.", Build);

} // namespace
