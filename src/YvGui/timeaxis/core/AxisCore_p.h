#pragma once

#include <YvGui/timeaxis/core/DayTracker_p.h>
#include <YvGui/timeaxis/core/ModeState_p.h>
#include <YvGui/timeaxis/core/Motion_p.h>
#include <YvGui/timeaxis/core/RecordStore_p.h>
#include <YvGui/timeaxis/core/TimeScaleModel_p.h>

#include <QPointF>

namespace YVGUI::Axis {

/// The values in which the three axes differ.
struct AxisTraits
{
    Mode lastMode = TimeAxisTypes::ModeVideoClip;

    /// A segment inserted on its own joins the last one across a gap up to this long.
    qint64 joinGap = 0;
    RangeSet::Order markOrder = RangeSet::Order::AsInserted;
    RangeSet::ZeroLength zeroLengthTags = RangeSet::ZeroLength::Refused;

    /// Whether positions, and the copy from the cache, count from the view start cut to whole seconds.
    bool positionsFromWholeSecond = false;
    bool copiesFromWholeSecond = false;

    int stepsPerNotch = 0;
    /// How many steps the host sees as one.
    int stepsPerReportedStep = 1;
    bool wheelZoomsAtPointer = false;
    bool wheelReadsPixels = false;
    Glide::Rules glide;

    int bubbleBand = 0;
    /// Whether the bubble band comes on top of the whole time region, or of the play region alone.
    bool bubbleKeepsTimeRegion = false;
    int utilHeightAfterBubble = 0;
    /// How many pixels left of the right mask border it is grabbed.
    int maskRightGrabShift = 0;

    Qt::CursorShape restCursor = Qt::PointingHandCursor;
    Qt::CursorShape dragCursor = Qt::PointingHandCursor;
    bool rightToolWidgetTracksMouse = false;
    /// The width by which the play indicator is centred, or 0 for its own.
    int indicatorWidth = 0;
};

struct PointerState
{
    bool inside = false;
    QPointF position;

    bool pressed = false;
    /// Whether the last left press was the axis's own, so that the next two members are about it.
    bool pressTaken = false;
    /// On the screen: the press, then each step of a drag that pans.
    QPointF dragPosition;
    qint64 viewStartAtPress = 0;
};

/// Ranges with an icon each, which acts as a button while they are shown.
struct MarkLayer
{
    RangeSet ranges;
    bool shown = false;
    /// The middle of the range whose icon is under the pointer, or 0.
    qint64 hovered = 0;

    bool IsHovered(const Span& range) const { return hovered > 0 && hovered == range.pos(); }
};

/// All that an axis knows, apart from its look. It has no widget and emits nothing.
struct AxisCore : TimeAxisTypes
{
    AxisCore(const AxisTraits& variant, const TimeScaleModel& view);

    /// Starts over with \a view, keeping only the colours, the intelligent ranges and the summaries.
    void Reset(const TimeScaleModel& view);

    TimeMapping Mapping() const;
    qint64 TimeAt(double x) const { return scale.Mapping().TimeAt(x); }

    /// Whether the user's hand, or the glide after it, has the view.
    bool IsHeld() const { return pointer.pressed || glide.IsRunning(); }
    /// Centres the view on the play time, if nothing else has it. Says whether it did.
    bool FollowPlayTime();
    void StartPressAt(const QPointF& screenPosition);
    bool MovedSincePress() const { return scale.ViewStart() != pointer.viewStartAtPress; }
    /// Whether a drag has taken the centre away from what is playing.
    bool DraggedOffPlayTime() const { return playShown && MovedSincePress() && scale.Centre() != playTime; }

    bool IsNearMask(Edge edge, qint64 time) const;
    bool IsNearBubble(Edge edge, qint64 time) const;

    AxisTraits traits;
    TimeScaleModel scale;
    RecordStore records;
    MarkLayer locks;
    MarkLayer tags;
    RangeSet links;
    ModeState mode;
    PointerState pointer;
    Glide glide;
    bool glideEnabled = true;
    DayTracker days;
    double zoomAnchorX = 0;
    bool playShown;
    qint64 playTime = 0;
};

} // namespace YVGUI::Axis
