#pragma once

#include <QDateTime>

#include <optional>

namespace YVGUI {

/// The two ends of a query, both included.
struct QueryRange
{
    QDateTime start;
    QDateTime end;

    /// From 00:00:00 on \a first to 23:59:59 on \a last.
    static QueryRange WholeDays(QDate first, QDate last);
    /// The \a seconds up to \a end.
    static QueryRange Before(const QDateTime& end, int seconds);

    bool operator==(const QueryRange& other) const { return start == other.start && end == other.end; }
    bool operator!=(const QueryRange& other) const { return !(*this == other); }
};

enum class RangeSide { Start, End };

struct ReconciledRange
{
    QueryRange range;
    bool cut = false; ///< Whether it was too long.
};

/// Makes \a range sound after its \a changed side was set. If the ends are in the wrong order, the other
/// side follows. A start that occurs twice as daylight saving ends takes its first instance. The end
/// lies at most \a maxDays times 24 hours after the start.
ReconciledRange Reconcile(QueryRange range, RangeSide changed, std::optional<int> maxDays);

} // namespace YVGUI
