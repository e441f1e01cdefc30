/*
 * Carries a date and time between the popup and a QDateTime, reading it as local time and blocking
 * the popup's signals while writing.
 */
#include <YvGui/calendars/panels/TimeCalendarValue_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>

namespace YVGUI {

QDateTime ReadValue(const YvTimeCalendar& popup)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The day comes from GetShowDate(), so the three date outputs are passed as null.
    popup.GetSelDate(nullptr, nullptr, nullptr, &hour, &minute, &second);
    return LocalDateTime(popup.GetShowDate(), {hour, minute, second});
}

void FillQuietly(YvTimeCalendar& popup, const QDateTime& value)
{
    const QSignalBlocker quiet(popup);
    const QDate date = value.date();
    const QTime time = value.time();
    popup.SetSelDate(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

} // namespace YVGUI
