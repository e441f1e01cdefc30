/*
 * Places and opens a YvCalendarEx, reads the range selected in it and turns a range into text. The
 * pop-up itself keeps the selection: FinalRange() corrects only the copy that it returns, so a
 * caller who wants the pop-up to agree must set it back.
 */
#include <YvGui/calendars/buttons/RangePopup_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/LocalDays_p.h>

namespace YVGUI {

void OpenRangePopup(YvCalendarEx& popup, const QWidget* field)
{
    popup.setGeometry(PlaceDropDown(DropDownRules::kCalendar, field, &popup, popup.height()).geometry);
    popup.SetDefaultShowWgt();
    popup.show();
}

QueryRange SelectedRange(const YvCalendarEx& popup)
{
    QueryRange range;
    popup.DateTimeRange(range.start, range.end);
    return range;
}

QueryRange FinalRange(const YvCalendarEx& popup)
{
    QueryRange range = SelectedRange(popup);
    // With a start of 10 May 14:00 and an end of 8 May 18:00, the end becomes 10 May 18:00.
    if (range.end < range.start)
        range.end = InstantShowing(LocalDateTime(range.start.date(), range.end.time()), Reading::Last);
    return range;
}

QString RangeText(const QueryRange& range, const QString& format, const char* separator)
{
    return DateTimeLocaleConvert(range.start, format) + separator + DateTimeLocaleConvert(range.end, format);
}

QString FormatWithoutYear(QString format)
{
    const QString year = QStringLiteral("yyyy");
    // The first separator found decides. The year may lead or trail: yyyy/MM/dd gives MM/dd, and
    // dd-MM-yyyy gives dd-MM.
    for (const QChar separator : {'/', '.', '-'}) {
        if (format.contains(separator))
            return format.remove(year + separator).remove(separator + year);
    }
    return QStringLiteral("MM/dd hh:mm:ss");
}

} // namespace YVGUI
