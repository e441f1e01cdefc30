#include <YvGui/theme/services/DateTime.h>

#include <QLocale>
#include <QTimeZone>

namespace YVGUI {

namespace {

constexpr int kSecondsPerHour = 3600;

QLocale DisplayLocale()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::Chinese ? QLocale(QLocale::Chinese, QLocale::China) : system;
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
    const qint64 seconds = dateTime.toSecsSinceEpoch();
    QDateTime result = dateTime.isValid() ? dateTime : QDateTime::fromSecsSinceEpoch(seconds);
    if (!earlier || result.isDaylightTime())
        return result;

    const QDateTime hourBefore = QDateTime::fromSecsSinceEpoch(seconds - kSecondsPerHour);
    return hourBefore.isDaylightTime() ? hourBefore : result;
}

} // namespace YVGUI
