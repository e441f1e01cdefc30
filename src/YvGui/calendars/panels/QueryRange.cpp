#include <YvGui/calendars/panels/QueryRange_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/LocalDays_p.h>

namespace YVGUI {

namespace {

constexpr qint64 kSecondsPerDay = 24 * 3600;
constexpr qint64 kMsPerSecond = 1000;

/// \a seconds after \a from, as the instant itself. A fixed offset from UTC would keep that of \a from across a
/// change of the clock.
QDateTime After(const QDateTime& from, qint64 seconds)
{
    return InstantAt(from.toMSecsSinceEpoch() + seconds * kMsPerSecond);
}

} // namespace

QueryRange QueryRange::WholeDays(QDate first, QDate last)
{
    return {FirstInstantOf(first), LastSecondOf(last)};
}

QueryRange QueryRange::Before(const QDateTime& end, int seconds)
{
    // The end is read once, so that a local reading that the clock shows twice gives both ends one instant.
    const QDateTime last = After(end, 0);
    return {After(last, -seconds), last};
}

ReconciledRange Reconcile(QueryRange range, RangeSide changed, std::optional<int> maxDays)
{
    range.start = CTimeConvert::UpdateTime(range.start, true);
    if (range.end < range.start && changed == RangeSide::Start)
        range.end = range.start;
    else if (range.end < range.start)
        range.start = CTimeConvert::UpdateTime(range.end, true);

    const qint64 span = qMax(maxDays.value_or(0), 0) * kSecondsPerDay;
    const bool cut = maxDays && range.end.toSecsSinceEpoch() - range.start.toSecsSinceEpoch() > span;
    if (cut)
        range.end = After(range.start, span);
    return {range, cut};
}

} // namespace YVGUI
