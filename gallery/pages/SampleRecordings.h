#pragma once

#include <YvGui/timeaxis/intervals/Interval.h>

#include <QColor>
#include <QDate>

#include <vector>

/// What the gallery's cameras have recorded. The same camera and day always give the same answer.
namespace Gallery {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kHourMs = 60 * kMinuteMs;

struct RecordKind
{
    /// The key on a time axis, where the highest shows.
    int type;
    const char* name;
    /// Translucent, so that the ruler and the names beneath show through.
    QColor color;
};

/// Scheduled, motion and alarm recordings.
const std::vector<RecordKind>& RecordKinds();

/// The day that the pages open with: yesterday.
QDate SampleDay();

/// The local time \a hours after the start of \a day.
qint64 TimeOfDay(double hours, const QDate& day = SampleDay());

bool HasRecordings(const QDate& day);
QList<Interval> SampleRecordings(int camera, const QDate& day, int type);

/// The same in an axis's own kind of interval.
template<typename T>
QList<T> SampleRecordingsAs(int camera, const QDate& day, int type)
{
    QList<T> segments;
    for (const Interval& segment : SampleRecordings(camera, day, type))
        segments.append({segment.start, segment.end});
    return segments;
}

/// Gives any of the three time axes the recordings of \a day, and their colours.
template<typename Axis>
void LoadRecordings(Axis* axis, int camera, const QDate& day)
{
    for (const RecordKind& kind : RecordKinds()) {
        axis->InsertLevelColor(kind.type, kind.color);
        axis->InsertTimeList(kind.type, SampleRecordingsAs<typename Axis::IntervalType>(camera, day, kind.type));
    }
}

} // namespace Gallery
