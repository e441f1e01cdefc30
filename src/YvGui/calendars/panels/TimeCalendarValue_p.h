#pragma once

#include <QDateTime>

namespace YVGUI {

class YvTimeCalendar;

/// What \a popup shows, as a local time that exists.
QDateTime ReadValue(const YvTimeCalendar& popup);

/// Shows \a value in \a popup without the signals that would pass for picks of the user.
void FillQuietly(YvTimeCalendar& popup, const QDateTime& value);

} // namespace YVGUI
