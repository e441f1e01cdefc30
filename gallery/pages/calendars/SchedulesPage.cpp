#include "Page.h"

#include <YvGui/calendars/wheel/NumSelectWidget.h>
#include <YvGui/calendars/wheel/YvTimePicker.h>

using namespace Gallery;
using namespace YVGUI;

namespace {

constexpr int kRangeWidth = 240;
constexpr int kTimeWidth = 140;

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
    page.AddShot("wheels", armed, [armed] { armed->OnSetCurOpStartOrEndTime(YvTimePicker::EndField); });

    section->AddRow("Patrol each hour", {MakePicker(page, YvTimeSelect::SelectMsRange, kRangeWidth)});
    section->AddRow("Reboot, dwell", {MakePicker(page, YvTimeSelect::SelectHms, kTimeWidth),
                                      MakePicker(page, YvTimeSelect::SelectMs, kTimeWidth)});
}

void AddWheels(Page& page)
{
    Section* section = page.AddSection("Wheels", "The picker's pop-up, and a wheel by itself.");

    auto* select = new YvTimeSelect(&page);
    select->SetSelectTimeType(YvTimeSelect::SelectMs);
    select->SetCurrentValue(0, 2, 55);
    QObject::connect(select, &YvTimeSelect::SignSelectOk, &page, [&page](int, int minute, int second) {
        page.Report(QString("Keep recording for %1 min %2 s after an alarm").arg(minute).arg(second));
    });
    // "OK" hides it, as befits a pop-up.
    QObject::connect(select, &YvTimeSelect::SignSelectOk, select, &QWidget::show, Qt::QueuedConnection);

    auto* presets = new NumSelectWidget(&page);
    presets->setFixedSize(64, 200);
    presets->setRange(1, 32);
    presets->setCurrentVlaue(4);
    QObject::connect(presets, &NumSelectWidget::SignCurrentValue, &page,
                     [&page](int preset) { page.Report(QString("Go to preset %1").arg(preset)); });
    section->AddRow("Delay, preset", {select, presets});
}

void Build(Page& page)
{
    AddTimePickers(page);
    AddWheels(page);
}

const PageRegistration registration("calendars/schedules", "Schedules",
                                    "Times of day from wheels, and sets of days from a calendar.", Build);

} // namespace
