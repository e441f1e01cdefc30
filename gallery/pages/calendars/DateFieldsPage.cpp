/*
 * Builds a gallery page of fields and buttons for dates, times and ranges, with its sections in
 * the order of the calls in `Build`. The small makers create a widget of fixed width and connect
 * it to the page's status report, and the functions that add sections then give it limits and a
 * first value. Recording days are filled in when a pop-up opens or turns to another month, not
 * while the page is built. Some fields also get a screenshot request, which opens the pop-up by a
 * simulated press or click.
 */
#include "Page.h"
#include "Recordings.h"

#include <YvGui/calendars/buttons/YvDateCalendar.h>
#include <YvGui/calendars/buttons/YvDateTimeCalendar.h>
#include <YvGui/calendars/buttons/YvDateTimeSingleCalendar.h>
#include <YvGui/calendars/buttons/YvShortcutCalendar.h>
#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/calendars/fields/YvDateEdit.h>
#include <YvGui/calendars/fields/YvSupportDstDateTimeEdit.h>
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/fields/YvTimeEdit.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>

#include <QCoreApplication>
#include <QMouseEvent>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kFieldWidth = 216;
constexpr int kFieldHeight = 32;
constexpr int kRangeWidth = 300;
// Used as the local position of the simulated press and, mapped to the screen, as the point handed
// to the screenshot, so it must lie inside the field.
constexpr QPoint kPressSpot(2, 2);

// A negative count looks ahead: -30 gives the day 30 days from now.
QDateTime DaysAgo(int days, QTime time)
{
    return {QDate::currentDate().addDays(-days), time};
}

// Fits any widget type that can be constructed from a parent alone. The width is fixed but the
// height is left to the widget, unless the caller sets it as `AddTypedFields` does for the time in
// parts.
template<typename Field>
Field* MakeField(Page& page, int width = kFieldWidth)
{
    auto* field = new Field(&page);
    field->setFixedWidth(width);
    return field;
}

/// Asks for a screenshot of the pop-up that a press on \a field opens.
void AddPressShot(Page& page, const QString& name, QWidget* field)
{
    page.AddShot(
        name, field, [field] { return field->mapToGlobal(kPressSpot); },
        [field] {
            // `sendEvent` delivers the event before it returns and does not take ownership, so the
            // event can live on the stack; `postEvent` would need one on the heap.
            QMouseEvent press(QEvent::MouseButtonPress, kPressSpot, Qt::LeftButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(field, &press);
        });
}

YvDateTimeEdit* MakeDateTimeEdit(Page& page)
{
    auto* edit = MakeField<YvDateTimeEdit>(page);
    YvTimeCalendar* popup = edit->GetTimeCalendar();
    const auto mark = [=] { MarkRecordings(edit, &YvDateTimeEdit::SetRecordDate, popup->GetShowDate()); };
    // Queued, so that `mark` runs from the event loop after the code that emitted the signal has
    // finished, and reads the month that the pop-up has settled on. The month is read from the
    // pop-up, but the days are set through the field.
    QObject::connect(edit, &YvDateTimeEdit::SignalShowCalendar, edit, mark, Qt::QueuedConnection);
    QObject::connect(edit, &YvDateTimeEdit::SgnYearMonthChanged, edit, mark);
    QObject::connect(popup, &YvTimeCalendar::SgnDatePageChanged, edit, mark);
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, &page, [&page, edit] {
        // Values set while the page is being built also change the date, as `SetCurTime` does for
        // the start of the export. The field is not visible then, so they are not reported as if a
        // user had picked them.
        if (edit->isVisible())
            page.Report(edit->text());
    });
    return edit;
}

void AddDateTimeEdits(Page& page)
{
    Section* section = page.AddSection("Date and time", "The end of an export lies within a week of its start.");

    YvDateTimeEdit* start = MakeDateTimeEdit(page);
    YvDateTimeEdit* end = MakeDateTimeEdit(page);
    end->SetStartCalendar(false);
    end->SetRestrcitDateRange(7);
    // Connected before the start gets its time below, so that the end field also hears of a change
    // that `SetCurTime` signals. In the other order it would miss the first start date.
    QObject::connect(start, &YvDateTimeEdit::SgnStartDateChanged, end, &YvDateTimeEdit::OnStartDateTimeChanged);
    start->SetCurTime(DaysAgo(3, {8, 0}));
    section->AddRow("Export", {start, end});
    AddPressShot(page, "edit", start);

    YvDateTimeEdit* expiry = MakeDateTimeEdit(page);
    expiry->setErrorState(true);
    QObject::connect(expiry, &QDateTimeEdit::dateTimeChanged, &page, [&page, expiry] {
        // The result of the comparison is passed on every change, not just when the date is wrong,
        // so the field also learns that a date has been corrected. The current time is read anew
        // at each change.
        expiry->showErrorHint(&page, expiry->dateTime() < QDateTime::currentDateTime(),
                              "The lock must end in the future.");
    });
    auto* readOnly = MakeField<YvDateTimeEdit>(page);
    readOnly->setReadOnly(true);
    auto* disabled = MakeField<YvDateTimeEdit>(page);
    disabled->setEnabled(false);
    section->AddRow("States", {expiry, readOnly, disabled});

    auto* empty = MakeField<YvDateTimeSingleCalendar>(page);
    empty->SetPlaceholderText("Select a time");
    auto* filled = MakeField<YvDateTimeSingleCalendar>(page);
    filled->SetPlaceholderText("Never");
    filled->InitDate(DaysAgo(-30, {18, 0}));
    // The signals are connected after `InitDate`, so the first value does not appear as a pick.
    for (YvDateTimeSingleCalendar* button : {empty, filled}) {
        QObject::connect(button, &YvDateTimeSingleCalendar::SgnDateTimeChanged, &page,
                         [&page, button] { page.Report("Picked " + button->text()); });
    }
    section->AddRow("Optional", {empty, filled});
    page.AddShot("single", filled, [filled] { filled->click(); });
}

YvDateTimeCalendar* MakeRangeButton(Page& page)
{
    auto* button = MakeField<YvDateTimeCalendar>(page, kRangeWidth);
    // Both halves are marked again on each of these signals, since the two can show different
    // months and either can turn its page. The range itself is reported when the calendar hides.
    const auto mark = [button] { MarkRangeRecordings(button); };
    QObject::connect(button, &YvDateTimeCalendar::SgnCalendarShow, button, mark);
    QObject::connect(button, &YvDateTimeCalendar::SgnStartDatePageChanged, button, mark);
    QObject::connect(button, &YvDateTimeCalendar::SngEndDatePageChanged, button, mark);
    QObject::connect(button, &YvDateTimeCalendar::SgnDateTimeChanged, button, mark);
    QObject::connect(button, &YvDateTimeCalendar::SgnCalendarHide, &page,
                     [&page, button] { page.Report(DescribeRange(button)); });
    return button;
}

void AddRanges(Page& page)
{
    Section* section = page.AddSection("Ranges", "The first is cut to 72 hours; the second takes whole days.");

    YvDateTimeCalendar* limited = MakeRangeButton(page);
    limited->SetRestrcitDateRange(3);
    limited->SetPreciseHourEnable(true);
    // From 08:00 six days ago to 20:00 five days ago is 36 hours, which fits the limit of three
    // days.
    limited->SetSelDate(DaysAgo(6, {8, 0}), DaysAgo(5, {20, 0}));
    YvDateTimeCalendar* days = MakeRangeButton(page);
    days->SetTimeEditVisible(false);
    // Covers 14 whole days, today included. With the time fields hidden, the end must be given as
    // 23:59:59 for the last day to count in full.
    days->SetSelDate(DaysAgo(13, {0, 0}), DaysAgo(0, {23, 59, 59}));
    section->AddRow("Search", {limited, days});
    AddPressShot(page, "range", limited);
    AddPressShot(page, "days", days);

    for (const bool custom : {false, true}) {
        auto* bar = new YvShortcutCalendar(&page);
        bar->SetDefaultDisplayType(YvShortcutCalendar::DefaultToday);
        if (custom) {
            // An eight-hour night that crosses midnight, from 22:00 to 06:00, so the two ends fall
            // on different dates.
            bar->SetSelDate(DaysAgo(9, {22, 0}), DaysAgo(8, {6, 0}));
            bar->SetSelectDisplayType(3);
        }
        const auto report = [&page, bar] { page.Report(DescribeRange(bar)); };
        QObject::connect(bar, &YvShortcutCalendar::SignalCalendarSelectDisplay, &page, report);
        QObject::connect(bar, &YvShortcutCalendar::SignalCalendarExHide, &page, report);
        section->AddWidget(bar, custom ? "Audit log" : "Alarms");
    }
}

YvDateCalendar* MakeDateButton(Page& page, YvCalendar::DisplayType_e type, const QString& format)
{
    auto* button = MakeField<YvDateCalendar>(page);
    button->ChangeDisplayType(type);
    button->SetFormat(format);
    QObject::connect(button, &YvDateCalendar::SgnDateTimeChanged, &page,
                     [&page, button] { page.Report("Report for " + button->text()); });
    return button;
}

void AddPeriods(Page& page)
{
    Section* section = page.AddSection("Report periods");
    YvDateCalendar* year = MakeDateButton(page, YvCalendar::DisplayYear, "yyyy");
    section->AddRow("Day, week", {MakeDateButton(page, YvCalendar::DisplayDay, "yyyy/MM/dd"),
                                  MakeDateButton(page, YvCalendar::DisplayWeek, "MM/dd")});
    section->AddRow("Month, year", {MakeDateButton(page, YvCalendar::DisplayMonth, "yyyy/MM"), year});
    AddPressShot(page, "year", year);
}

void AddTypedFields(Page& page)
{
    Section* section = page.AddSection("Typed fields", "Arrows appear under the mouse. The last field corrects a time "
                                                       "that is skipped when daylight saving starts.");
    auto* date = MakeField<YvDateEdit>(page);
    date->setDisplayFormat("yyyy-MM-dd");
    date->setDate(QDate::currentDate());
    auto* time = MakeField<YvTimeEdit>(page);
    time->setDisplayFormat("HH:mm:ss");
    time->setTime({22, 30});
    section->AddRow("Date, time", {date, time});

    auto* parts = MakeField<YvSupportTimeEdit>(page);
    parts->setFixedHeight(kFieldHeight);
    parts->SetEditTimeSilence({6, 45});
    QObject::connect(parts, &YvSupportTimeEdit::SgnTimeChanged, &page,
                     [&page](QTime value) { page.Report("Arm at " + value.toString()); });
    section->AddRow("Time in parts", {parts});

    auto* clock = MakeField<YvSupportDstDateTimeEdit>(page);
    // Noon is clear of the night hours that a change to daylight saving skips, so the field starts
    // with a time that exists.
    clock->setDateTime(DaysAgo(0, {12, 0}));
    section->AddRow("Device clock", {clock});
}

void Build(Page& page)
{
    AddDateTimeEdits(page);
    AddRanges(page);
    AddPeriods(page);
    AddTypedFields(page);
}

const PageRegistration registration("calendars/fields", "Date and time fields",
                                    "Fields and buttons for a moment, a period or the range of a search.", Build);

} // namespace
