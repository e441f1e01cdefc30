#pragma once

#include <YvGui/timeaxis/core/TimeAxisTypes.h>
#include <YvGui/timeaxis/core/Time_p.h>

#include <optional>

namespace YVGUI::Axis {

using Mode = TimeAxisTypes::ModeType_e;

enum class Edge { None, Left, Right };

/// No drag brings two borders closer than this.
constexpr qint64 kShortestRange = kSecond;

/// \a range with its \a edge at \a time, but not closer than kShortestRange to the other one.
Span WithEdgeAt(Span range, Edge edge, qint64 time);

/// Drags an \a edge of \a range to \a time, unless that is outside \a limits or past the other edge.
bool DragEdge(Span& range, Edge edge, qint64 time, const Span& limits);

/// The times to which \a edge may go without making \a range longer than \a longest.
Span ReachOfEdge(const Span& range, Edge edge, qint64 longest);

/// Whether \a time is within grabbing distance of the point \a pixelsBefore left of \a border.
bool IsNearBorder(qint64 time, qint64 border, double msPerPixel, int pixelsBefore = 0);

/// The operation mode of an axis, with all that ends when the mode does.
class ModeState : public TimeAxisTypes
{
public:
    ModeState() = default;
    /// An axis that has no mode after \a lastMode picks in any such mode, without showing it.
    ModeState(Mode mode, Mode lastMode);

    /// The mode as the host gave it.
    Mode Value() const { return m_eMode; }
    bool Is(Mode mode) const { return m_known && m_eMode == mode; }
    /// Whether clicks pick a range. Otherwise drags pan, or move a border.
    bool Picks() const { return !Is(ModeNone) && !Is(ModeMask) && !Is(ModeBubble) && !Is(ModeBoxSelect); }
    bool ShowsPick() const { return m_known && Picks(); }
    /// Whether the pick takes the lock colours, beside the ranges of its kind that are stored.
    bool PicksLikeLock() const { return Is(ModeLock) || Is(ModeLink); }
    /// Whether a pick is open and stretches to the pointer.
    bool FollowsPointer() const { return pickOpen && ShowsPick() && !Is(ModeLink); }

    /// Lets the range reach from the anchor to \a time.
    void StretchTo(qint64 time) { range = SpanBetween(anchor, time); }
    /// Widens the pick to whole local hours (\a unit 0) or days (1).
    void Snap(int unit);
    /// Drags the held mask border. The range becomes what that border has uncovered.
    void DragMask(qint64 time);
    /// Drags the held edge of the box, which may not grow past \a longest. Says whether the host is
    /// to be told, which it is not of a left edge that has hit that limit.
    bool DragBox(qint64 time, std::optional<qint64> longest);

    Span range;
    bool pickOpen = false;
    qint64 anchor = 0;

    Span maskLimits;
    Span mask;
    Span bubble;
    Span box;
    Edge held = Edge::None;
    BubbleInfoMap bubbles;

    /// The height of the band that the mode opens above the bars.
    int band = 0;

private:
    Mode m_eMode = ModeNone;
    bool m_known = true;
};

} // namespace YVGUI::Axis
