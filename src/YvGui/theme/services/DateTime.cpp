#include <YvGui/theme/services/DateTime.h>

#include <YvGui/platform/LocalClock_p.h>
#include <YvGui/theme/services/LocalDays_p.h>

#include <QLocale>
#include <QTimeZone>

namespace YVGUI {

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

QLocale DisplayLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::Chinese ? QLocale(QLocale::Chinese, QLocale::China) : system;
}

/// The instant that \a dateTime stands for. Qt takes a skipped time back to before the gap, so such a
/// time is read here as a clock would show it that had not been put forward.
qint64 InstantOf(const QDateTime& dateTime)
{
    const QDateTime wallTime(dateTime.date(), dateTime.time(), Qt::UTC);
    if (dateTime.isValid() || !wallTime.isValid())
        return dateTime.toSecsSinceEpoch();

    const qint64 seconds = wallTime.toSecsSinceEpoch();
    return seconds - LocalClockAt(seconds - kSecondsPerDay).value_or(LocalClock()).utcOffset;
}

} // namespace

QString DateLocaleConvert(const QDate& date, const QString& format)
{
    return DisplayLocale().toString(date, format);
}

QString DateTimeLocaleConvert(const QDateTime& dateTime, const QString& format)
{
    return DisplayLocale().toString(dateTime, format);
}

void SetLocaleDefault()
{
    if (const QLocale locale = DisplayLocale(); locale.language() == QLocale::Chinese)
        QLocale::setDefault(locale);
}

QDateTime CTimeConvert::ConvertToTime(qint64 seconds, int utcOffset)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(utcOffset));
}

QDateTime CTimeConvert::UpdateTime(const QDateTime& dateTime, bool earlier)
{
    constexpr qint64 kMsPerSecond = 1000;
    if (!earlier && dateTime.isValid())
        return dateTime;
    // The instant itself: a local date-time of a reading that the clock shows twice may be read as either.
    const QDateTime moved = InstantAt(InstantOf(dateTime) * kMsPerSecond);
    if (!earlier)
        return moved;
    return InstantShowing(moved, Reading::First);
}

} // namespace YVGUI
