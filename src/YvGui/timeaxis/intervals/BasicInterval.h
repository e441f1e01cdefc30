#pragma once

#include <QList>

#include <algorithm>
#include <tuple>

/// What Interval, IntervalEx and IntervalKp have in common: a span of time in milliseconds since
/// the epoch, and its algebra. Lists must be sorted and free of overlaps, as merge() leaves them.
template<typename T>
struct BasicInterval
{
    qint64 start = 0;
    qint64 end = 0;

    BasicInterval() = default;
    /// Neither checks nor orders the two times.
    constexpr BasicInterval(qint64 first, qint64 last)
        : start(first)
        , end(last)
    {
    }

    bool valid() const { return start >= 0 && end > start; }
    /// -1 if \a time is before the interval, 1 if after it, 0 if inside or on a bound.
    int contain(qint64 time) const { return time < start ? -1 : (time > end ? 1 : 0); }
    qint64 interval() const { return end - start; }
    void reset() { start = end = 0; }

    bool operator==(const BasicInterval& other) const { return start == other.start && end == other.end; }
    bool operator!=(const BasicInterval& other) const { return !(*this == other); }
    bool operator<(const BasicInterval& other) const { return std::tie(start, end) < std::tie(other.start, other.end); }

    /// The common part, or {0, 0}. Intervals that only touch have none.
    T intersect(const T& other) const { return Overlaps(other) ? Clip(other) : T(); }
    /// The parts of \a list inside this interval. An entry that only touches it gives a piece of length zero.
    QList<T> intersect(const QList<T>& list) const;
    static QList<T> intersect(const T& window, const QList<T>& list) { return window.intersect(list); }

    /// The union of \a list, in which touching entries are joined. Leaves \a list sorted.
    static QList<T> merge(QList<T>& list);

    /// What \a other leaves of this interval: no, one or two pieces.
    QList<T> unintersect(const T& other) const;
    /// What \a cutters leave of this interval.
    QList<T> unintersect(const QList<T>& cutters) const { return unintersect(QList<T>{T(start, end)}, cutters); }
    /// What \a cutters leave of \a list.
    static QList<T> unintersect(const QList<T>& list, const QList<T>& cutters);

protected:
    /// Like valid(), but the length may be zero.
    bool validEx() const { return start >= 0 && end >= start; }
    /// The middle.
    qint64 pos() const { return start + (end - start) / 2; }

private:
    bool Overlaps(const T& other) const { return start < other.end && end > other.start; }
    T Clip(const T& other) const { return T(std::max(start, other.start), std::min(end, other.end)); }
};

/// A span of a video summary, and the moments in it at which something happened.
template<typename T>
struct BasicSummary : T
{
    QList<qint64> points;

    BasicSummary() = default;
    BasicSummary(qint64 first, qint64 last, const QList<qint64>& moments = {})
        : T(first, last)
        , points(moments)
    {
    }
};

template<typename T>
QList<T> BasicInterval<T>::intersect(const QList<T>& list) const
{
    QList<T> pieces;
    for (const T& entry : list) {
        if (entry.start > end)
            break;
        if (entry.end >= start)
            pieces.append(Clip(entry));
    }
    return pieces;
}

template<typename T>
QList<T> BasicInterval<T>::merge(QList<T>& list)
{
    std::sort(list.begin(), list.end());
    QList<T> runs;
    for (const T& entry : qAsConst(list)) {
        if (runs.isEmpty() || entry.start > runs.last().end)
            runs.append(entry);
        else
            runs.last().end = std::max(runs.last().end, entry.end);
    }
    return runs;
}

template<typename T>
QList<T> BasicInterval<T>::unintersect(const T& other) const
{
    if (!Overlaps(other))
        return {T(start, end)};

    QList<T> pieces;
    if (start < other.start)
        pieces.append(T(start, other.start));
    if (end > other.end)
        pieces.append(T(other.end, end));
    return pieces;
}

template<typename T>
QList<T> BasicInterval<T>::unintersect(const QList<T>& list, const QList<T>& cutters)
{
    QList<T> result;
    auto cutter = cutters.cbegin();
    for (const T& entry : list) {
        QList<T> rest{entry};
        while (cutter != cutters.cend()) {
            const T remainder = rest.takeLast();
            rest += remainder.unintersect(*cutter);
            // A cutter that reaches the end of this entry may cut the next one too.
            if (cutter->end >= remainder.end && cutter->end > remainder.start)
                break;
            ++cutter;
        }
        result += rest;
    }
    return result;
}
