#include <YvGui/theme/services/LocalDays_p.h>

#include <vector>

namespace YVGUI {

namespace {

constexpr qint64 kSecond = 1000;
constexpr qint64 kDay = 24 * 3600 * kSecond;

/// No zone sets its clock and sets it back within this long, so that no change hides between two samples.
constexpr qint64 kSampleStep = 6 * 3600 * kSecond;

/// A zone ahead of UTC shows a date a little beyond the years of local dates, and one behind it a date
/// before them; a date that follows one of those has its bounds as well.
constexpr int kSpillDays = 2;

const QDate kEpoch(1970, 1, 1);
const QDate kFirstDate(1, 1, 1);
const QDate kEndDate(10000, 1, 1);

/// The instant at which UTC's clock shows the start of \a date.
qint64 MidnightByUtc(QDate date)
{
    return kEpoch.daysTo(date) * kDay;
}

bool InReach(QDate date)
{
    return date.isValid() && date >= kFirstDate.addDays(-kSpillDays) && date < kEndDate.addDays(kSpillDays);
}

/// From \a from, the clock is ahead of UTC by \a offset, until the next setting.
struct Setting
{
    qint64 from = 0;
    qint64 offset = 0;
};

/// Each setting of the local clock from \a from until \a to.
std::vector<Setting> Settings(qint64 from, qint64 to)
{
    std::vector<Setting> settings{{from, LocalOffsetAt(from)}};
    for (qint64 at = from; at < to;) {
        const qint64 next = std::min(at + kSampleStep, to);
        const std::optional<qint64> change = ClockChange(at, next);
        if (change)
            settings.push_back({*change, LocalOffsetAt(*change)});
        at = change.value_or(next);
    }
    return settings;
}

} // namespace

QDate LocalDateAt(qint64 time)
{
    if (time < MidnightByUtc(kFirstDate) || time >= MidnightByUtc(kEndDate))
        return {};
    return QDateTime::fromMSecsSinceEpoch(time).date();
}

qint64 LocalOffsetAt(qint64 time)
{
    // The clock's reading of the instant, less the instant: the reading that gives local dates, which before
    // 1970 and after 2037 is not the C library's. offsetFromUtc() would go back from the reading through
    // mktime(), which may take either offset of a time that the clock shows twice with the same daylight-saving
    // flag, as it does where a zone moves its standard time back.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time);
    return MidnightByUtc(local.date()) + local.time().msecsSinceStartOfDay() - time;
}

std::optional<qint64> ClockChange(qint64 from, qint64 to)
{
    const qint64 offset = LocalOffsetAt(from);
    if (LocalOffsetAt(to) == offset)
        return std::nullopt;
    while (to - from > 1) {
        const qint64 middle = from + (to - from) / 2;
        (LocalOffsetAt(middle) == offset ? from : to) = middle;
    }
    return to;
}

// The local clock runs evenly between its settings, so within each the earliest instant of a date is where
// the clock shows its midnight, or the setting's start if the clock shows a later time there. No clock is
// a day ahead of UTC or behind it, so a day to either side of the date's midnight by UTC holds them all.

std::optional<qint64> FirstInstantFrom(QDate date)
{
    if (!InReach(date))
        return std::nullopt;
    const qint64 midnight = MidnightByUtc(date);
    const qint64 to = midnight + kDay;
    const std::vector<Setting> settings = Settings(midnight - kDay, to);
    for (size_t each = 0; each < settings.size(); ++each) {
        const qint64 until = each + 1 < settings.size() ? settings[each + 1].from : to;
        const qint64 first = std::max(settings[each].from, midnight - settings[each].offset);
        if (first < until)
            return first;
    }
    return to;
}

std::optional<qint64> LastSecondUpTo(QDate date)
{
    if (!InReach(date))
        return std::nullopt;
    const qint64 nextMidnight = MidnightByUtc(date) + kDay;
    const qint64 to = nextMidnight + kDay;
    const std::vector<Setting> settings = Settings(nextMidnight - kDay, to);
    for (size_t each = settings.size(); each-- > 0;) {
        const qint64 until = each + 1 < settings.size() ? settings[each + 1].from : to;
        // Settings change on whole seconds, and the offsets are whole seconds.
        const qint64 last = std::min(until, nextMidnight - settings[each].offset) - kSecond;
        if (last >= settings[each].from)
            return last;
    }
    return nextMidnight - kDay;
}

std::optional<qint64> InstantShowing(QDate date, QTime time, Reading which)
{
    if (!InReach(date) || !time.isValid())
        return std::nullopt;
    // Within each setting the clock shows the reading at most once, where the reading less the offset falls.
    const qint64 reading = MidnightByUtc(date) + time.msecsSinceStartOfDay();
    const qint64 to = reading + kDay;
    const std::vector<Setting> settings = Settings(reading - kDay, to);
    std::optional<qint64> found;
    for (size_t each = 0; each < settings.size(); ++each) {
        const qint64 until = each + 1 < settings.size() ? settings[each + 1].from : to;
        const qint64 instant = reading - settings[each].offset;
        if (instant < settings[each].from || instant >= until || LocalDateAt(instant).isNull())
            continue;
        if (which == Reading::First)
            return instant;
        found = instant;
    }
    return found;
}

QDateTime InstantShowing(const QDateTime& dateTime, Reading which)
{
    const std::optional<qint64> instant = InstantShowing(dateTime.date(), dateTime.time(), which);
    return instant ? InstantAt(*instant) : dateTime;
}

QDateTime InstantAt(qint64 time)
{
    if (LocalDateAt(time).isNull())
        return QDateTime::fromMSecsSinceEpoch(time);
    return QDateTime::fromMSecsSinceEpoch(time, Qt::OffsetFromUTC, static_cast<int>(LocalOffsetAt(time) / kSecond));
}

QDateTime FirstInstantOf(QDate date)
{
    const std::optional<qint64> first = FirstInstantFrom(date);
    return first && LocalDateAt(*first) == date ? InstantAt(*first) : QDateTime();
}

QDateTime LastSecondOf(QDate date)
{
    const std::optional<qint64> last = LastSecondUpTo(date);
    return last && LocalDateAt(*last) == date ? InstantAt(*last) : QDateTime();
}

} // namespace YVGUI
