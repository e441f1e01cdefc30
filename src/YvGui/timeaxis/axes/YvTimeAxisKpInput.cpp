/*
 * Turns mouse events and zoom ticks into changes of the axis state and signals for the host.
 * OnMove() goes through Drag() while the pointer is pressed, which pans the view or moves a held
 * border, and otherwise through the hover methods. The flag m_own.leaveReported pairs sgnMouseMove
 * with sgnMouseLeave and is shared with the painting code. A step that shifts the view is followed
 * by ReportBoxEdges(), since an edge of the box may have slipped out of sight.
 */
#include <YvGui/timeaxis/axes/YvTimeAxisKp_p.h>

namespace YVGUI {

using namespace Axis;

void YvTimeAxisKpPrivate::OnLeave()
{
    m_own.tagLocks.HoverWhere([](const TagLockEntry&) { return false; });
    // Set directly, so nothing is sent from here; ReportLeaveOnce() then stays silent until
    // ReportPointerAt() clears the flag.
    m_own.leaveReported = true;
    AxisInput::OnLeave();
}

void YvTimeAxisKpPrivate::OnPress(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    const bool isLeft = event->button() == Qt::LeftButton;
    if (isLeft)
        m_core.pointer.pressTaken = false;
    // The calendar box lies in the util region, above the time region, and needs a test of its
    // own. A press outside both goes on to the parent widget and is not reported.
    if (!TimeRegion().contains(position) && !m_calendar.area.contains(position))
        return event->ignore();

    if (isLeft) {
        if (YieldsToSeekButton(event->pos()))
            return;
        if (m_calendar.IsHit(position))
            return OpenCalendar(CalendarButton::Look::Plain);
        BeginDrag(event);
    } else if (event->button() == Qt::RightButton && m_core.mode.Is(ModeBoxSelect) && BoxSelRect().contains(position)) {
        Report(&YvTimeAxisKp::sgnBoxSelRightBtnClick, m_core.mode.box.start, m_core.mode.box.end);
    }
    ReportPress(event);
}

void YvTimeAxisKpPrivate::OnMove(QMouseEvent* event)
{
    if (YieldsToSeekButton(event->pos()))
        return;
    if (m_bVelk5)
        m_pAxis->setCursor(Qt::IBeamCursor);

    const QPointF position = event->localPos();
    if (m_core.pointer.pressed) {
        // False comes from a pan that found the days not yet set up. Such a move is not reported,
        // and the pointer position is not stored.
        if (!Drag(event))
            return;
        ReportDragMove();
        ReportLeaveOnce();
    } else {
        Hover(event, m_core.traits.restCursor);
        HoverTagLocks(event);
        // Only a sideways move changes the time under the pointer. In ModeNone, PaintMouseLine()
        // deals with entering or leaving the play region straight up or down.
        if (position.x() != m_core.pointer.position.x()) {
            if (PlayRegionRect().contains(position) && !m_core.glide.IsRunning())
                ReportPointerAt(TimeAt(event));
            else
                ReportLeaveOnce();
        }
    }
    m_calendar.HoverAt(position);
    m_core.pointer.position = position;
    m_pAxis->update();
    event->ignore();
}

void YvTimeAxisKpPrivate::OnRelease(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HideBoxSelDialog();
    AxisInput::OnRelease(event);
}

void YvTimeAxisKpPrivate::OnDoubleClick(QMouseEvent* event)
{
    if (TimeRegion().contains(event->localPos()))
        AxisInput::OnDoubleClick(event);
}

Edge YvTimeAxisKpPrivate::EdgeAt(const QPointF& position) const
{
    if (!m_core.mode.Is(ModeBoxSelect))
        return AxisInput::EdgeAt(position);
    // The left edge is tried first, so it wins where the two icons overlap.
    if (BoxEdgeRect(Edge::Left).contains(position))
        return Edge::Left;
    return BoxEdgeRect(Edge::Right).contains(position) ? Edge::Right : Edge::None;
}

bool YvTimeAxisKpPrivate::Drag(const QMouseEvent* event)
{
    ModeState& mode = m_core.mode;
    if (mode.Picks())
        return true;

    if (mode.held == Edge::None) {
        PanWithPointer(event);
        ReportBoxEdges();
        // Has to be read before TrackDay(), so that it tells the state this move found.
        const bool onlySetsUpDay = m_core.MovedSincePress() && !m_core.days.IsSetUp();
        TrackDay();
        return !onlySetsUpDay;
    }

    if (mode.Is(ModeMask))
        mode.DragMask(TimeAt(event));
    else if (mode.Is(ModeBoxSelect))
        DragBoxEdge(event);
    else if (m_bBubbleDragEnable)
        DragEdge(mode.bubble, mode.held, TimeAt(event), m_bubbleDragRange);
    return true;
}

void YvTimeAxisKpPrivate::DragBoxEdge(const QMouseEvent* event)
{
    ModeState& mode = m_core.mode;
    const double x = event->localPos().x();
    const bool isLeft = mode.held == Edge::Left;
    // An edge follows the pointer between its own end of the widget and the other edge's icon. If
    // the right icon begins at x 300, the left edge follows from 0 to just below 300.
    const bool inReach = isLeft ? x >= 0 && x < BoxEdgeRect(Edge::Right).left()
                                : x > BoxEdgeRect(Edge::Left).right() && x <= m_pAxis->width();
    const auto longest = m_own.longestBox == kNone ? std::nullopt : std::optional(m_own.longestBox);
    // Out of reach DragBox() is not even called, and the box stays as it is. The popup follows the
    // pointer in either case.
    if (inReach && mode.DragBox(TimeAt(event), longest))
        Report(&YvTimeAxisKp::sgnBoxSelDraging, isLeft ? mode.box.start : mode.box.end);
    ShowBoxSelDialog(event->globalX());
}

void YvTimeAxisKpPrivate::ShowBoxSelDialog(int screenX)
{
    if (!m_own.boxPopup) {
        m_own.boxPopup = new YvBoxSelTimeRangeDlgKp(m_pAxis);
        m_own.boxPopup->SetDateTimeFormat(m_own.timeFormat);
    }
    const Band time = Layout().time;
    m_own.boxPopup->SetTimeRange(m_core.mode.box.start, m_core.mode.box.end);
    m_own.boxPopup->ShowBeside(screenX, {m_pAxis->mapToGlobal({0, time.top}), QSize(m_pAxis->width(), time.height)});
}

void YvTimeAxisKpPrivate::HideBoxSelDialog() const
{
    if (m_own.boxPopup)
        m_own.boxPopup->hide();
}

void YvTimeAxisKpPrivate::GoToBoxEdge(Edge edge)
{
    const Span& box = m_core.mode.box;
    const qint64 halfView = m_core.scale.Range() / 2;
    // Half a view inwards from the edge puts the edge on the view's end. For a box from 10:00 and
    // a view of two hours the centre is 11:00, and the view runs from 10:00 to 12:00.
    const qint64 centre = edge == Edge::Left ? box.start + halfView : box.end - halfView;
    if (!m_core.mode.Is(ModeBoxSelect) || (centre < 1 && !m_core.playShown))
        return;

    m_core.playTime = centre;
    m_core.scale.CentreOn(centre);
    m_pAxis->update();
    ReportBoxEdges();
    SendReports();
}

void YvTimeAxisKpPrivate::HoverTagLocks(const QMouseEvent* event)
{
    const qint64 time = TimeAt(event);
    const QPointF position = event->localPos();
    // A tag is under the pointer if its time is under an icon centred on the pointer.
    const QRectF icon = TagIconRect(time);
    const Span tagTimes{m_core.TimeAt(icon.left()), m_core.TimeAt(icon.right())};
    const bool atTagHeight = position.y() >= icon.top() && position.y() <= icon.bottom();
    // A lock is matched by time alone, at any height, while a tag needs the right height too. A
    // result of 0 from contain() counts as inside.
    m_own.tagLocks.HoverWhere([&](const TagLockEntry& entry) {
        return entry.IsTag() ? atTagHeight && tagTimes.contain(entry.llTagTime) == 0
                             : entry.invRange.contain(time) == 0;
    });
}

void YvTimeAxisKpPrivate::ReportPointerAt(qint64 time)
{
    m_own.leaveReported = false;
    Report(&YvTimeAxisKp::sgnMouseMove, time);
}

void YvTimeAxisKpPrivate::ReportLeaveOnce()
{
    // The exchange sets the flag and yields its old value, so a run of calls sends one signal at
    // most.
    if (!std::exchange(m_own.leaveReported, true))
        Report(&YvTimeAxisKp::sgnMouseLeave);
}

void YvTimeAxisKpPrivate::ReportBoxEdges()
{
    // Lets Drag() and OnZoomTick() call this in any mode.
    if (!m_core.mode.Is(ModeBoxSelect))
        return;
    Report(&YvTimeAxisKp::sgnBoxSelLeftDisappear, IsBoxSelEdgeOutside(Edge::Left));
    Report(&YvTimeAxisKp::sgnBoxSelRightDisappear, IsBoxSelEdgeOutside(Edge::Right));
}

void YvTimeAxisKpPrivate::ReportBorderDrop()
{
    const ModeState& mode = m_core.mode;
    if (mode.Is(ModeMask))
        AxisInput::ReportBorderDrop();
    else if (mode.Is(ModeBoxSelect))
        Report(&YvTimeAxisKp::sgnBoxSelStopDrag);
    else
        Report(&YvTimeAxisKp::sgnBubbleInterval, mode.bubble.start, mode.bubble.end);
}

auto YvTimeAxisKpPrivate::CommitSignal() const -> PickSignal
{
    return m_core.mode.Is(ModeLink) ? &YvTimeAxisKp::sgnLinkInterval : AxisInput::CommitSignal();
}

void YvTimeAxisKpPrivate::OnModeChanged(ModeType_e previous)
{
    // The box takes the whole height, so the sub-axis makes way for it.
    if (m_core.mode.Is(ModeBoxSelect))
        m_own.subAxisShownBeforeBox = std::exchange(m_own.subAxisShown, false);
    else if (previous == ModeBoxSelect)
        m_own.subAxisShown = m_own.subAxisShownBeforeBox;
    else
        return;

    // Reached on entering and on leaving ModeBoxSelect; other changes have returned above and
    // leave the sub-axis alone.
    HideBoxSelDialog();
    if (m_own.syncLabel)
        m_own.syncLabel->setVisible(m_own.subAxisShown);
}

void YvTimeAxisKpPrivate::OnZoomTick()
{
    const TimedZoom::Tick tick = m_own.zoom.Advance(SteadyNow());
    UpdateIf(m_core.scale.ZoomBySteps(m_core.zoomAnchorX, tick.steps) != 0);
    if (tick.finished)
        EndZoomPass();

    // The answers are asked for when the report runs, so they take in what EndZoomPass() has done
    // by then.
    m_reports.push_back([axis = m_pAxis] {
        bool zoomIn = false;
        bool zoomOut = false;
        axis->IsScaleEnabled(zoomIn, zoomOut);
        emit axis->SgnScaleStateChanged(zoomIn, zoomOut);
    });
    ReportBoxEdges();
    ReportLeaveOnce();
}

void YvTimeAxisKpPrivate::EndZoomPass()
{
    m_zoomTimer.stop();
    const int direction = m_own.continuousZoom;
    // The sign of continuousZoom gives the direction, and 0 ends after one pass. Starting another
    // pass returns early, so SgnScaleStepChangeEnd comes once, after the last.
    if ((direction > 0 && m_core.scale.HasFinerGear()) || (direction < 0 && m_core.scale.HasCoarserGear()))
        return Zoom(m_core.zoomAnchorX, direction);

    Invalidate();
    Report(&YvTimeAxisKp::SgnScaleStepChangeEnd);
}

} // namespace YVGUI
