#pragma once

#include <YvGui/Export.h>

#include <QDateTime>
#include <QString>

namespace YVGUI {

/// \a date in \a format, with month and day names in the system's language.
YVGUI_EXPORT QString DateLocaleConvert(const QDate& date, const QString& format);

/// \a dateTime in \a format, with month and day names in the system's language.
YVGUI_EXPORT QString DateTimeLocaleConvert(const QDateTime& dateTime, const QString& format);

/// On a Chinese system of any country, makes China's conventions the application's default locale.
YVGUI_EXPORT void SetLocaleDefault();

/// Conversions of times across zones and daylight-saving changes.
class YVGUI_EXPORT CTimeConvert
{
public:
    /// The moment \a seconds after the epoch, in the zone \a utcOffset seconds ahead of UTC.
    static QDateTime ConvertToTime(qint64 seconds, int utcOffset);

    /// Moves a local time that the clock skips forward by the length of the gap. With \a earlier, a
    /// wall-clock time that occurs twice as daylight saving ends becomes its first instance. A time that is
    /// moved, and any time with \a earlier, comes back with its offset from UTC fixed (Qt::OffsetFromUTC),
    /// showing the local reading: it stands for that one instant however it is read. Otherwise \a dateTime
    /// comes back as it is.
    static QDateTime UpdateTime(const QDateTime& dateTime, bool earlier);
};

} // namespace YVGUI
