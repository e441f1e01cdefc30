#pragma once

#include <YvGui/calendars/panels/QueryRange_p.h>

class QWidget;

namespace YVGUI {

class YvCalendarEx;

/// Opens \a popup under \a field, or above it if need be, with both halves on their days.
void OpenRangePopup(YvCalendarEx& popup, const QWidget* field);

/// The range that is selected in \a popup.
QueryRange SelectedRange(const YvCalendarEx& popup);
/// The same for a pop-up that closes: an end before the start takes the start's date, as the last instant of its
/// reading there.
QueryRange FinalRange(const YvCalendarEx& popup);

/// Both ends of \a range in \a format, with \a separator between them.
QString RangeText(const QueryRange& range, const QString& format, const char* separator);

/// The date-time \a format without its year, which is told by the separator beside it.
QString FormatWithoutYear(QString format);

} // namespace YVGUI
