/*
 * Prints the three interval types to QDebug. The operators for one interval pass their prefix and
 * both times to Write(), and those for lists pass the list to WriteEach(), which comes back to the
 * former for each entry.
 */
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/timeaxis/intervals/Interval.h>
#include <YvGui/timeaxis/intervals/IntervalEx.h>
#include <YvGui/timeaxis/intervals/IntervalKp.h>

#include <QDebug>

namespace {

QDebug Write(QDebug debug, const char* prefix, qint64 start, qint64 end)
{
    const auto text = [format = YVGUI::YvStyleConfigMgr::Instance().GetTimeFormat()](qint64 time) {
        return YVGUI::DateTimeLocaleConvert(QDateTime::fromMSecsSinceEpoch(time), format);
    };
    // The prefix brings the opening bracket. With spacing off, the pieces join up; space() below
    // turns it on again for the rest of the caller's chain.
    debug.nospace() << prefix << text(start) << ", " << text(end) << ")";
    return debug.space();
}

template<typename T>
QDebug WriteEach(QDebug debug, const QList<T>& list)
{
    // Entries bypass the given stream, so they appear ahead of the caller's own message, and an
    // empty list prints none.
    for (const T& interval : list)
        qDebug() << interval;
    return debug.space();
}

} // namespace

QDebug operator<<(QDebug debug, const Interval& interval)
{
    return Write(debug, "Interval(", interval.start, interval.end);
}

QDebug operator<<(QDebug debug, const QList<Interval>& list)
{
    return WriteEach(debug, list);
}

QDebug operator<<(QDebug debug, const IntervalEx& interval)
{
    return Write(debug, "Interval(", interval.start, interval.end);
}

QDebug operator<<(QDebug debug, const QList<IntervalEx>& list)
{
    return WriteEach(debug, list);
}

QDebug operator<<(QDebug debug, const IntervalKp& interval)
{
    return Write(debug, "IntervalKp(", interval.start, interval.end);
}

QDebug operator<<(QDebug debug, const QList<IntervalKp>& list)
{
    return WriteEach(debug, list);
}
