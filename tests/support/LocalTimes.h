#pragma once

#include "TestSupport.h"

#include <YvGui/theme/services/YvDir.h>

#include <QDataStream>
#include <QFile>

namespace Test {

/// Makes a zone of its own, named \a name, the local zone: its clock is ahead of UTC by offsets[0] seconds until
/// changes[0], in seconds since the epoch, then by offsets[1], and so on, all outside daylight saving. There is
/// one more offset than changes.
inline void UseZoneFile(const char* name, const QVector<qint64>& changes, const QVector<int>& offsets)
{
    Q_ASSERT(offsets.size() == changes.size() + 1);
    // A zone file of the first version: its counts, the changes and the setting after each, the settings
    // (offset, daylight-saving flag, index of the name) from the first one on, and the name.
    const auto nameSize = static_cast<qint32>(qstrlen(name) + 1);
    QByteArray zone;
    QDataStream out(&zone, QIODevice::WriteOnly);
    out.writeRawData("TZif", 4);
    out.writeRawData(QByteArray(16, '\0').constData(), 16);
    out << qint32(0) << qint32(0) << qint32(0) << qint32(changes.size()) << qint32(offsets.size()) << nameSize;
    for (const qint64 change : changes)
        out << qint32(change);
    for (int change = 0; change < changes.size(); ++change)
        out << quint8(change + 1);
    for (const int offset : offsets)
        out << qint32(offset) << quint8(0) << quint8(0);
    out.writeRawData(name, nameSize);

    const QString path = YVGUI::YvDir::GetLocalDataDirPath() + "/" + name;
    WriteFile(path, zone);
    SetTimeZone(QFile::encodeName(path).constData());
}

/// \a value as a host reads it, written as LocalText() writes its instant: "moved" if that instant changes once
/// local times of the days around it have been read, "shows" and its reading if that is not the local clock's
/// reading of the instant, and nothing if it is invalid. A local QDateTime keeps only its reading, which Qt 5
/// takes back to an instant through mktime() at every read; where the clock shows it twice with the same
/// daylight-saving flag, mktime() takes the instant of the offset that it found last.
inline QString InstantText(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const qint64 instant = value.toMSecsSinceEpoch();
    for (const int days : {-2, 2}) {
        (void)QDateTime(value.date().addDays(days), {12, 0}).toMSecsSinceEpoch();
        if (value.toMSecsSinceEpoch() != instant)
            return QStringLiteral("moved");
    }
    const QString text = LocalText(instant);
    const QString reading = value.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    return text.startsWith(reading) ? text : "shows " + reading;
}

} // namespace Test
