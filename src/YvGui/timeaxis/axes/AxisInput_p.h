/*
 * Turns pointer events and glide ticks into changes of the shared m_core state and into queued
 * signals. An event handler of TimeAxisWidget calls one of the On... methods, which updates the
 * drag, the pick or a held border and queues its reports in m_reports; the handler then calls
 * SendReports(). A release is the busiest step: it may start a glide, click a mark, open or close
 * a pick, drop a border or report a seek. What differs between the axes is left to virtual
 * methods.
 */
#pragma once

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>

#include <QDateTime>

namespace YVGUI {

/// The steps of input handling that report to the host. The three axes name their signals alike but
/// declare each their own, hence the template. Nothing is emitted here: see SendReports().
template<typename Widget>
class AxisInput : public TimeAxisWidgetPrivate
{
public:
    AxisInput(Widget* axis, const Axis::AxisTraits& traits)
        : TimeAxisWidgetPrivate(axis, traits)
        , m_pAxis(axis)
    {
    }

    void OnLeave() override;
    void OnRelease(QMouseEvent* event) override;
    void OnDoubleClick(QMouseEvent* event) override;
    void OnGlideTick() override;
    void ReportBubbles(const BubbleInfoMap& bubbles) override { Report(&Widget::sgnUpdateBubbleInfo, bubbles); }

protected:
    using IntervalType = typename Widget::IntervalType;
    using PickSignal = void (Widget::*)(IntervalType);

    // Queues a signal of the axis, given as a member pointer. The arguments are copied into the
    // closure, because it runs after the calling method has returned.
    template<typename Signal, typename... Arguments>
    void Report(Signal signal, Arguments... arguments)
    {
        m_reports.push_back([axis = m_pAxis, signal, arguments...] { emit(axis->*signal)(arguments...); });
    }

    void ReportPress(QMouseEvent* event);
    void ReportDragMove();
    void ReportSeek();
    /// Reports the day that a pan has reached, if it is a new one.
    void TrackDay();

    /// What a move does while no button is held.
    void Hover(const QMouseEvent* event, Qt::CursorShape bubbleCursor);
    void OpenCalendar(Axis::CalendarButton::Look look);

    /// Reports a click on a mark. True if that is all that the release does.
    virtual bool ClickMarks() { return false; }
    virtual void ReportBorderDrop();
    virtual PickSignal CommitSignal() const;
    virtual void GlideBy(double dx) { m_core.scale.PanByPixels(dx); }

    // Typed as the concrete axis, because the signals are declared there.
    Widget* const m_pAxis;

private:
    /// False if the release is used up.
    bool ReleaseLeftButton(const QMouseEvent* event);
    void CancelPick();
    void ClickPick(const QMouseEvent* event);
};

template<typename Widget>
void AxisInput<Widget>::OnLeave()
{
    if (YieldsToToolWidget())
        return;
    m_pAxis->setCursor(Qt::ArrowCursor);
    m_core.locks.hovered = m_core.tags.hovered = 0;
    m_core.pointer.inside = false;
    m_pAxis->update();
    Report(&Widget::sgnMouseLeave);
}

template<typename Widget>
void AxisInput<Widget>::OnRelease(QMouseEvent* event)
{
    const bool isLeft = event->button() == Qt::LeftButton;
    // A drag must end wherever the pointer has got to.
    if (!(isLeft && m_core.pointer.pressed)) {
        // An ignored release goes on to the parent widget, and no report is queued for it.
        if (YieldsToToolWidget())
            return event->ignore();
        // In MarkedAxisInput a press on the seek button begins no drag, so its release arrives
        // here and counts as the click.
        if (isLeft && YieldsToSeekButton(event->pos()))
            return Report(&Widget::SignalSeekTimeBtnClicked);
    }
    // Accepted, so that the parent widget does not also get the right click that abandons the
    // pick.
    if (event->button() == Qt::RightButton && m_core.mode.pickOpen) {
        event->accept();
        return CancelPick();
    }
    if (isLeft && !ReleaseLeftButton(event))
        return;

    event->ignore();
    UpdateIf(m_calendar.HoverAt(event->localPos()));
    Report(&Widget::sgnMouseRelease, TimeAt(event), m_core.scale.Centre());
}

template<typename Widget>
bool AxisInput<Widget>::ReleaseLeftButton(const QMouseEvent* event)
{
    // Cleared before anything else, so that each path out of here leaves the drag ended.
    const bool wasDragging = std::exchange(m_core.pointer.pressed, false);
    // The glide starts only if Release() agrees; from then on the timer drives OnGlideTick().
    if (wasDragging && m_core.glideEnabled && m_core.glide.Release(Axis::SteadyNow()))
        m_inertiaTimer.start(kFrameMs, m_pAxis);
    m_pAxis->update();
    // A click that hits a mark uses up the release: no pick, no seek and no sgnMouseRelease
    // follow.
    if (ClickMarks())
        return false;

    Axis::ModeState& mode = m_core.mode;
    if (mode.Picks()) {
        ClickPick(event);
        return true;
    }
    // A held border is let go here, whatever the mode. ModeBubble keeps its range after the drop;
    // other modes lose theirs.
    if (std::exchange(mode.held, Axis::Edge::None) != Axis::Edge::None) {
        ReportBorderDrop();
        if (!mode.Is(ModeBubble))
            mode.range = {};
    }
    if (!mode.Is(ModeBubble))
        ReportSeek();
    SetHandCursor(m_core.traits.restCursor);
    return true;
}

template<typename Widget>
void AxisInput<Widget>::OnDoubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_core.mode.Is(ModeNone))
        return;
    const qint64 time = TimeAt(event);
    // A double click counts on a recording or at a time not yet past; one in a gap of the past is
    // dropped.
    if (m_core.records.Contains(time) || time >= QDateTime::currentMSecsSinceEpoch())
        Report(&Widget::sgnTimeDbClicked, time);
}

template<typename Widget>
void AxisInput<Widget>::OnGlideTick()
{
    // Advance() yields the pixels to move in this tick, or nothing once the glide is over.
    if (const auto dx = m_core.glide.Advance(Axis::SteadyNow())) {
        GlideBy(*dx);
        m_pAxis->update();
        // The pointer may be still, but the time under it changes as the axis glides.
        Report(&Widget::sgnMouseMove, m_core.TimeAt(m_core.pointer.position.x()));
    } else {
        m_inertiaTimer.stop();
        // The glide has moved the centre since the release, so the seek is reported anew.
        ReportSeek();
    }
}

template<typename Widget>
void AxisInput<Widget>::ReportPress(QMouseEvent* event)
{
    // Ignoring the event lets the parent widget see the press too.
    event->ignore();
    Report(&Widget::sgnMousePress, TimeAt(event), m_core.scale.Centre());
}

template<typename Widget>
void AxisInput<Widget>::ReportDragMove()
{
    if (m_core.DraggedOffPlayTime())
        Report(&Widget::sgnMouseDragMove, m_core.scale.Centre());
}

template<typename Widget>
void AxisInput<Widget>::ReportSeek()
{
    if (m_core.DraggedOffPlayTime())
        Report(&Widget::sgnPlayIndicatorValueChanged, m_core.scale.Centre());
}

template<typename Widget>
void AxisInput<Widget>::TrackDay()
{
    if (!m_core.MovedSincePress())
        return;
    if (const auto day = m_core.days.Step(m_core.scale.View()))
        Report(&Widget::sgnProgressBarBeyondOneDay, day->start, day->end);
}

template<typename Widget>
void AxisInput<Widget>::Hover(const QMouseEvent* event, Qt::CursorShape bubbleCursor)
{
    // The cases exclude one another: while the range follows the pointer, borders are not looked
    // for and the cursor stays as it is.
    if (m_core.mode.FollowsPointer()) {
        const qint64 time = TimeAtScreen(event->screenPos());
        m_core.mode.StretchTo(time);
        Report(&Widget::sgnSelectChanged, time);
    } else if (EdgeAt(event->localPos()) != Axis::Edge::None) {
        m_pAxis->setCursor(Qt::SizeHorCursor);
    } else if (HasBordersToDrag()) {
        // Away from an edge the cursor must be put back, or the resize shape set above would stay.
        SetHandCursor(m_core.mode.Is(ModeBubble) ? bubbleCursor : m_core.traits.restCursor);
    }
}

template<typename Widget>
void AxisInput<Widget>::OpenCalendar(Axis::CalendarButton::Look look)
{
    // Wired only when ShowCalendar() returns true, since connecting the same pair twice would make
    // each signal arrive twice. These relays go from signal to signal and bypass the queue of
    // reports.
    if (m_calendar.ShowCalendar(m_pAxis, look)) {
        const auto relay = [this](auto from, auto to) { QObject::connect(m_calendar.Calendar(), from, m_pAxis, to); };
        // The hiding of the calendar comes out as SgnCalendarOkBtnClick.
        relay(&YvTimeCalendar::SgnCalendarHide, &Widget::SgnCalendarOkBtnClick);
        relay(&YvTimeCalendar::SgnYearMonthChanged, &Widget::SgnYearMonthChanged);
        relay(&YvTimeCalendar::SgnCellDoubleClicked, &Widget::SgnCellDoubleClicked);
        relay(&YvTimeCalendar::SgnDateTimeChanged, &Widget::SgnDateTimeChanged);
        relay(&YvTimeCalendar::SgnDatePageChanged, &Widget::SgnDatePageChanged);
    }
    Report(&Widget::SgnShowCalendar);
}

template<typename Widget>
void AxisInput<Widget>::ReportBorderDrop()
{
    Report(&Widget::sgnMaskInterval, m_core.mode.mask.start, m_core.mode.mask.end);
}

template<typename Widget>
auto AxisInput<Widget>::CommitSignal() const -> PickSignal
{
    switch (m_core.mode.Value()) {
    case ModeLock:
        return &Widget::sgnLockInterval;
    case ModeTag:
        return &Widget::sgnTagInterval;
    case ModeShare:
        return &Widget::sgnShareInterval;
    case ModeSection:
        return &Widget::sgnSectionInterval;
    case ModeLinkCase:
        return &Widget::sgnLinkCaseInterval;
    case ModeVideoClip:
        return &Widget::sgnVideoClipInterval;
    // A mode not listed above reports its pick as a cut.
    default:
        return &Widget::sgnCutInterval;
    }
}

template<typename Widget>
void AxisInput<Widget>::CancelPick()
{
    m_core.mode.pickOpen = false;
    m_core.mode.range = {};
    m_pAxis->update();
    // Both flags false mean a cancelled pick. ClickPick() sends true, false when a pick opens and
    // false, true when it closes.
    Report(&Widget::sgnSelectSwitch, false, false, 0, 0, IntervalType());
}

// The first click opens a pick and the second closes it. With clicks at 1000 and 4000,
// sgnSelectSwitch goes out with true, false, 1000, 1000 and then with false, true, 1000, 4000,
// followed by the signal of the mode.
template<typename Widget>
void AxisInput<Widget>::ClickPick(const QMouseEvent* event)
{
    Axis::ModeState& mode = m_core.mode;
    const bool opens = !mode.pickOpen;
    if (opens) {
        // A press that MarkedAxisInput::OnPress() yielded leaves pressTaken false, and its release
        // must not open a pick.
        if (!m_core.pointer.pressTaken)
            return;
        mode.anchor = TimeAtScreen(m_core.pointer.dragPosition);
    }
    mode.pickOpen = opens;
    // Must precede GetinvOper(), which reads mode.range.
    mode.StretchTo(TimeAt(event));
    const IntervalType picked = m_pAxis->GetinvOper();
    Report(&Widget::sgnSelectSwitch, opens, !opens, mode.anchor, TimeAt(event), picked);
    if (opens)
        return;

    SetPickCursor(false);
    // A slot of sgnSelectSwitch may still adjust the range, or may leave the mode.
    m_reports.push_back([axis = m_pAxis, signal = CommitSignal(), picked, pickedIn = mode.Value()] {
        // Runs after the slots of sgnSelectSwitch. In the same mode the range is read afresh;
        // after a change of mode it would no longer be this pick's, so the copy made at the click
        // is sent.
        emit(axis->*signal)(axis->CurrentMode() == pickedIn ? axis->GetinvOper() : picked);
    });
}

} // namespace YVGUI
