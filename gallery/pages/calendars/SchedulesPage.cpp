/*
 * Builds a gallery page for choosing times of day with wheels and sets of days with a calendar,
 * and shows the wheels by themselves as well. Makers create the pickers and day boxes with the
 * page as parent, and the functions that add sections fill them and place them in rows. Screenshot
 * requests hold functions that find a child widget or open a pop-up when they are called, so the
 * widgets must live as long as the page.
 */
#include "Page.h"

#include <YvGui/calendars/multi/YvMultiSelectCalendarBox.h>
#include <YvGui/calendars/wheel/NumSelectWidget.h>
#include <YvGui/calendars/wheel/YvTimePicker.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kRangeWidth = 240;
constexpr int kTimeWidth = 140;
constexpr int kDaysWidth = 340;

YvTimePicker* MakePicker(Page& page, YvTimeSelect::SelectTimeType_e type, int width)
{
    auto* picker = new YvTimePicker(&page);
    picker->SetSelectTimeType(type);
    picker->setFixedWidth(width);
    return picker;
}

void AddTimePickers(Page& page)
{
    Section* section = page.AddSection("Times of day", "Press a time, then turn the mouse wheel or click a number.");

    YvTimePicker* armed = MakePicker(page, YvTimeSelect::SelectHmsRange, kRangeWidth);
    armed->SetSelectTime({8, 30, 0}, {18, 45, 0});
    YvTimePicker* locked = MakePicker(page, YvTimeSelect::SelectHmsRange, kRangeWidth);
    locked->setEnabled(false);
    section->AddRow("Armed", {armed, locked});
    // The child is found by its object name and type, so this string must match the name that the
    // picker gives its end field; otherwise `findChild` returns null. The second function opens
    // the same end of the range that the first one points at.
    page.AddShot(
        "wheels", armed, [armed] { return GlobalMiddle(armed->findChild<QLineEdit*>("endTime")); },
        [armed] { armed->OnSetCurOpStartOrEndTime(YvTimePicker::EndField); });

    section->AddRow("Patrol each hour", {MakePicker(page, YvTimeSelect::SelectMsRange, kRangeWidth)});
    section->AddRow("Reboot, dwell", {MakePicker(page, YvTimeSelect::SelectHms, kTimeWidth),
                                      MakePicker(page, YvTimeSelect::SelectMs, kTimeWidth)});
}

/// A box for up to \a limit days, with \a picked days from tomorrow on, two days apart.
YvMultiSelectCalendarBox* MakeDayBox(Page& page, int limit, int picked)
{
    auto* box = new YvMultiSelectCalendarBox(&page);
    box->setFixedWidth(kDaysWidth);
    box->SetReadOnly(true);
    box->SetMaxSelectDays(limit);

    QSet<QDate> days;
    // The size of the set doubles as the counter: sizes 0, 1 and 2 add the days 1, 3 and 5 ahead,
    // so each pass adds a new date and the loop ends. Nine picked days reach 17 days ahead, and
    // zero leaves the set empty. `picked` is not checked against `limit`, so callers keep it
    // within.
    while (days.size() < picked)
        days.insert(QDate::currentDate().addDays(1 + 2 * days.size()));
    box->SetSelectDays(days);

    QObject::connect(box, &YvMultiSelectCalendarBox::SgnExceedMaxDays, &page,
                     [&page](int most) { page.Report(QString("At most %1 days can be picked").arg(most)); });
    return box;
}

void AddDayBoxes(Page& page)
{
    Section* section = page.AddSection("Sets of days", "The button opens the calendar; the field lists the days.");

    YvMultiSelectCalendarBox* holidays = MakeDayBox(page, 16, 9);
    YvMultiSelectCalendarBox* maintenance = MakeDayBox(page, 3, 2);
    section->AddRow("Holidays", {holidays});
    section->AddRow("Maintenance", {maintenance});
    section->AddRow("Fire drills", {MakeDayBox(page, 4, 0)});

    // Looks the button up on each call and serves both the position and the click, so the two
    // cannot point at different buttons.
    const auto button = [holidays] { return holidays->findChild<QToolButton*>("btnCalendar"); };
    page.AddShot(
        "calendar", holidays, [button] { return GlobalMiddle(button()); }, [button] { button()->click(); });
    page.AddShot("many-days", holidays, [holidays] { holidays->showPopup(); });
    page.AddShot("few-days", maintenance, [maintenance] { maintenance->showPopup(); });
}

void AddWheels(Page& page)
{
    Section* section = page.AddSection("Wheels", "The picker's pop-up, and a wheel by itself.");

    auto* select = new YvTimeSelect(&page);
    select->SetSelectTimeType(YvTimeSelect::SelectMs);
    // Set after the type, which has minutes and seconds. Confirming these values reports "2 min 55
    // s"; the hour is left out of the message.
    select->SetCurrentValue(0, 2, 55);
    QObject::connect(select, &YvTimeSelect::SignSelectOk, &page, [&page](int, int minute, int second) {
        page.Report(QString("Keep recording for %1 min %2 s after an alarm").arg(minute).arg(second));
    });
    // "OK" hides it, as befits a pop-up.
    QObject::connect(select, &YvTimeSelect::SignSelectOk, select, &QWidget::show, Qt::QueuedConnection);

    auto* presets = new NumSelectWidget(&page);
    presets->setFixedSize(64, 200);
    presets->setRange(1, 32);
    // The range is set first, so that 4 already lies within it.
    presets->setCurrentVlaue(4);
    QObject::connect(presets, &NumSelectWidget::SignCurrentValue, &page,
                     [&page](int preset) { page.Report(QString("Go to preset %1").arg(preset)); });

    // Wraps both wheels so that the row receives one widget, while the inner layout aligns the
    // second one to the top. Adding them to this layout makes the wrapper their parent instead of
    // the page.
    auto* wheels = new QWidget(&page);
    auto* row = new QHBoxLayout(wheels);
    row->setContentsMargins({});
    row->setSpacing(24);
    row->addWidget(select);
    row->addWidget(presets, 0, Qt::AlignTop);
    section->AddRow("Delay, preset", {wheels});
}

void Build(Page& page)
{
    AddTimePickers(page);
    AddDayBoxes(page);
    AddWheels(page);
}

const PageRegistration registration("calendars/schedules", "Schedules",
                                    "Times of day from wheels, and sets of days from a calendar.", Build);

} // namespace
