/*
 * Turns pointer times into new edges for the pick, the mask and the box of an axis. Mask and box
 * drags share the edge helpers, which keep one edge still and move the other. The caller has to
 * set held before a drag, and a mask drag writes its result into the same range that a pick uses.
 */
#include <YvGui/timeaxis/core/ModeState_p.h>

#include <limits>

namespace YVGUI::Axis {

namespace {

constexpr int kGrabPixels = 5;

enum SnapUnit { WholeHours, WholeDays };

} // namespace

Span WithEdgeAt(Span range, Edge edge, qint64 time)
{
    if (edge == Edge::Left)
        range.start = std::min(time, range.end - kShortestRange);
    else
        range.end = std::max(time, range.start + kShortestRange);
    return range;
}

bool DragEdge(Span& range, Edge edge, qint64 time, const Span& limits)
{
    const bool allowed =
        edge == Edge::Left ? limits.start <= time && time < range.end : range.start < time && time <= limits.end;
    // A time within the last second before the other edge passes the test but is still held back:
    // in a range from 0 to 10000 ms, a left edge dragged to 9500 stops at 9000, and the answer is
    // true.
    if (allowed)
        range = WithEdgeAt(range, edge, time);
    return allowed;
}

Span ReachOfEdge(const Span& range, Edge edge, qint64 longest)
{
    // A host may well give the largest number there is.
    longest = std::min(longest, std::numeric_limits<qint64>::max() / 2);
    return edge == Edge::Left ? Span(range.end - longest, range.end) : Span(range.start, range.start + longest);
}

bool IsNearBorder(qint64 time, qint64 border, double msPerPixel, int pixelsBefore)
{
    // At 1000 ms a pixel, with a border at 60000 and 10 pixels before it, the centre is 50000, and
    // times from 45000 to 55000 count as near.
    const qint64 centre = border - static_cast<qint64>(pixelsBefore * msPerPixel);
    return qAbs(time - centre) <= static_cast<qint64>(kGrabPixels * msPerPixel);
}

ModeState::ModeState(Mode mode, Mode lastMode)
    : m_eMode(mode)
    , m_known(mode >= ModeNone && mode <= lastMode)
{
}

void ModeState::Snap(int unit)
{
    if (unit != WholeHours && unit != WholeDays)
        return;

    const auto start = unit == WholeHours ? StartOfHour : StartOfDay;
    const auto next = unit == WholeHours ? NextWholeHour : StartOfNextDay;
    if (pickOpen)
        anchor = start(anchor);
    if (!range.valid())
        return;
    if (range.end == anchor)
        range.start = start(range.start);
    else
        range.end = next(range.end);
}

void ModeState::DragMask(qint64 time)
{
    if (DragEdge(mask, held, time, maskLimits))
        range = held == Edge::Left ? Span(maskLimits.start, mask.start) : Span(mask.end, maskLimits.end);
}

bool ModeState::DragBox(qint64 time, std::optional<qint64> longest)
{
    if (!longest) {
        box = WithEdgeAt(box, held, time);
        return true;
    }

    const Span reach = ReachOfEdge(box, held, *longest);
    // Tested before DragEdge, which refuses such a time and would leave the edge short of the
    // limit after a quick move.
    if (held == Edge::Left && time < reach.start) {
        box.start = reach.start;
        return false;
    }
    if (held == Edge::Right && time > reach.end) {
        box.end = reach.end;
        return true;
    }
    return DragEdge(box, held, time, reach);
}

} // namespace YVGUI::Axis
