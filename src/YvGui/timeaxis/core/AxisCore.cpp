/*
 * Carries out the axis's state changes and border hit tests: starting over, following the play
 * time, taking a press. StartPressAt() must run before a drag pans the view, because
 * MovedSincePress() compares the current view start with the one noted there.
 */
#include <YvGui/timeaxis/core/AxisCore_p.h>

namespace YVGUI::Axis {

namespace {

constexpr int kBubbleLeftGrabShift = 4;

} // namespace

AxisCore::AxisCore(const AxisTraits& variant, const TimeScaleModel& view)
    : traits(variant)
    , scale(view)
    , locks{RangeSet(variant.markOrder)}
    , tags{RangeSet(variant.markOrder, variant.zeroLengthTags)}
    , glide(variant.glide)
    , playShown(!view.IsPlainMode())
{
}

void AxisCore::Reset(const TimeScaleModel& view)
{
    // Whatever is not moved over below returns to its initial value, including marks, mode, play
    // time and a running glide.
    AxisCore fresh(traits, view);
    fresh.records = std::move(records);
    fresh.records.segments.clear();
    *this = std::move(fresh);
}

TimeMapping AxisCore::Mapping() const
{
    return traits.positionsFromWholeSecond ? scale.WholeSecondMapping() : scale.Mapping();
}

bool AxisCore::FollowPlayTime()
{
    // A mode, a pressed button or a running glide has priority, so playback cannot pull the view
    // away.
    if (!mode.Is(ModeNone) || IsHeld())
        return false;
    scale.CentreOn(playTime);
    return true;
}

void AxisCore::StartPressAt(const QPointF& screenPosition)
{
    pointer.pressTaken = true;
    pointer.dragPosition = screenPosition;
    pointer.viewStartAtPress = scale.ViewStart();
}

bool AxisCore::IsNearMask(Edge edge, qint64 time) const
{
    return edge == Edge::Left ? IsNearBorder(time, mode.mask.start, scale.MsPerPixel())
                              : IsNearBorder(time, mode.mask.end, scale.MsPerPixel(), traits.maskRightGrabShift);
}

bool AxisCore::IsNearBubble(Edge edge, qint64 time) const
{
    return edge == Edge::Left ? IsNearBorder(time, mode.bubble.start, scale.MsPerPixel(), kBubbleLeftGrabShift)
                              : IsNearBorder(time, mode.bubble.end, scale.MsPerPixel());
}

} // namespace YVGUI::Axis
