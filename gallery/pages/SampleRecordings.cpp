/*
 * Makes up recordings from a seeded random generator, so that nothing has to be stored. A day
 * first has to pass HasRecordings(); then pauses and recordings alternate from midnight until the
 * day, or the present moment, ends.
 */
#include "SampleRecordings.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace Gallery {

namespace {

/// The longest recording of a kind, and the longest pause after one, in minutes.
struct Rhythm
{
    int length;
    int pause;
};

// Indexed by RecordKind::type, so the order has to match RecordKinds(): alarms last up to 10
// minutes, with pauses of up to 420.
constexpr Rhythm kRhythms[] = {{420, 45}, {22, 110}, {10, 420}};

} // namespace

const std::vector<RecordKind>& RecordKinds()
{
    // A multi-channel axis draws its bars over the camera's name, which has to stay readable.
    static const std::vector<RecordKind> kinds{{0, "Scheduled", QColor(56, 128, 255, 90)},
                                               {1, "Motion", QColor(46, 204, 150, 115)},
                                               {2, "Alarm", QColor(255, 92, 92, 130)}};
    return kinds;
}

QDate SampleDay()
{
    return QDate::currentDate().addDays(-1);
}

qint64 TimeOfDay(double hours, const QDate& day)
{
    // Adds elapsed time to the start of the day: 8.5 hours are 30,600,000 ms. On a day when the
    // clocks change, the result can differ from the wall clock.
    return day.startOfDay().toMSecsSinceEpoch() + qRound64(hours * kHourMs);
}

bool HasRecordings(const QDate& day)
{
    const qint64 age = day.daysTo(QDate::currentDate());
    // Days ahead have a negative age. Of the last 45 days, those aged 8, 17, 26, 35 and 44 are
    // empty.
    return age >= 0 && age < 45 && age % 9 != 8;
}

QList<Interval> SampleRecordings(int camera, const QDate& day, int type)
{
    if (!HasRecordings(day))
        return {};

    // Camera 2 and type 1 on the sample day give the seed 21. Seeds stay apart for types below 10
    // and cameras below 100.
    QRandomGenerator random(static_cast<quint32>(day.daysTo(SampleDay()) * 1000 + camera * 10 + type));
    // Gives between a quarter and the whole of the minutes, so 420 becomes 105 to 420. It is never
    // zero, which keeps the loop below moving on.
    const auto upTo = [&random](int minutes) { return qRound64((0.25 + random.bounded(0.75)) * minutes * kMinuteMs); };
    const Rhythm rhythm = kRhythms[type];
    const qint64 dayEnd = std::min(TimeOfDay(0, day.addDays(1)), QDateTime::currentMSecsSinceEpoch());

    QList<Interval> segments;
    for (qint64 start = TimeOfDay(0, day) + upTo(rhythm.pause); start < dayEnd;) {
        segments.append({start, std::min(start + upTo(rhythm.length), dayEnd)});
        start = segments.last().end + upTo(rhythm.pause);
    }
    return segments;
}

} // namespace Gallery
