#include <YvGui/calendars/panels/QueryRange_p.h>

#include <YvGui/calendars/month/CalendarDates_p.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/LocalDays_p.h>

namespace YVGUI {

namespace {

constexpr qint64 kSecondsPerDay = 24 * 3600;

} // namespace

QueryRange QueryRange::WholeDays(QDate first, QDate last)
{
    return {FirstInstantOf(first), LastSecondOf(last)};
}

QueryRange QueryRange::Before(const QDateTime& end, int seconds)
{
    return {end.addSecs(-seconds), end};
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
        range.end = range.start.addSecs(span);
    return {range, cut};
}

} // namespace YVGUI
