/*
 * Forwards the widget's public calls and Qt events to the private object m_d, whose m_core holds
 * the records, marks, scale and mode. Mouse, leave, timer and paint handlers work in two steps: an
 * On... method changes the state and queues signals, and SendReports() then emits them. Many calls
 * depend on the mode: picks need an operating mode, while the play indicator can be shown or
 * hidden only in ModeNone.
 */
#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>

#include <limits>

namespace YVGUI {

using namespace Axis;

namespace {

quint32 BitOf(TimeAxisTypes::StateAttribute attribute)
{
    // Shifting by 32 or more would be undefined, hence the remainder. Value 3 gives 8, and 35
    // gives the same bit.
    return 1U << (static_cast<quint32>(attribute) % std::numeric_limits<quint32>::digits);
}

} // namespace

TimeAxisWidget::TimeAxisWidget(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt delivers moves only while a button is held, and nothing could react to
    // hovering.
    setMouseTracking(true);
    // Lets the type travel through queued connections, which look it up by name at run time.
    qRegisterMetaType<BubbleInfoMap>("BubbleInfoMap");
}

TimeAxisWidget::~TimeAxisWidget() = default;

void TimeAxisWidget::InsertLevelColor(int key, QColor color)
{
    // An invalid colour is ignored here, while the overload for a list stores what it is given,
    // even an empty list.
    if (color.isValid())
        InsertLevelColor(key, QVector<QColor>{color});
}

void TimeAxisWidget::InsertLevelColor(int key, QVector<QColor> colors)
{
    m_d->EditRecords().colors[key] = std::move(colors);
}

void TimeAxisWidget::ClearColor(int key)
{
    ClearKey(m_d->EditRecords().colors, key);
}

void TimeAxisWidget::ClearTimeList(int type)
{
    ClearKey(m_d->EditRecords().segments, type);
}

void TimeAxisWidget::ClearIntelligentInterval()
{
    m_d->EditRecords().intelligent.clear();
}

void TimeAxisWidget::ClearSummaryList()
{
    // The spans and the density points are stored apart, so both must go.
    RecordStore& records = m_d->EditRecords();
    records.summaries.clear();
    records.summaryPoints.clear();
}

void TimeAxisWidget::ClearAllLockInterval()
{
    m_d->m_core.locks.ranges.Clear();
    update();
}

void TimeAxisWidget::ClearAllTagInterval()
{
    m_d->m_core.tags.ranges.Clear();
    update();
}

void TimeAxisWidget::ClearAllLinkInterval()
{
    m_d->m_core.links.Clear();
    update();
}

void TimeAxisWidget::SetLockRegionShowEnable(bool on)
{
    // Hiding keeps the ranges, so they are back when shown again; MarkedAxisInput::ClickedMarks()
    // skips them meanwhile.
    m_d->m_core.locks.shown = on;
    update();
}

void TimeAxisWidget::SetTagRegionShowEnable(bool on)
{
    m_d->m_core.tags.shown = on;
    update();
}

bool TimeAxisWidget::TimeContained(qint64 time) const
{
    return m_d->m_core.records.Contains(time);
}

void TimeAxisWidget::ShowPlayIndicator(bool show)
{
    AxisCore& core = m_d->m_core;
    if (!core.mode.Is(ModeNone))
        return;
    core.playShown = show;
    // The indicator starts at the centre of the view, whatever time it had before.
    core.playTime = core.scale.Centre();
    update();
}

bool TimeAxisWidget::IsPlayIndicatorVisible() const
{
    return m_d->m_core.playShown;
}

void TimeAxisWidget::UpdatePlayIndicator(qint64 time)
{
    AxisCore& core = m_d->m_core;
    // With the indicator hidden, a time of 0 or less is ignored; with it shown, the same time is
    // stored.
    if (time < 1 && !core.playShown)
        return;
    core.playTime = time;
    m_d->UpdateIf(core.FollowPlayTime());
}

qint64 TimeAxisWidget::GetPlayIndicatorTime() const
{
    // Answers with the centre of the view rather than playTime, the same value that
    // sgnPlayIndicatorValueChanged carries.
    return m_d->m_core.scale.Centre();
}

void TimeAxisWidget::SetQueryStartTime(qint64 time)
{
    m_d->m_core.days.SetQueryTime(time);
}

bool TimeAxisWidget::IsMousePressed() const
{
    return m_d->m_core.IsHeld();
}

double TimeAxisWidget::TimeToPos(qint64 time) const
{
    return m_d->m_core.Mapping().X(time);
}

qint64 TimeAxisWidget::PosToTime(double x) const
{
    return m_d->m_core.TimeAt(x);
}

void TimeAxisWidget::Scale(bool zoomIn)
{
    // Zooms by one notch about the middle of the widget, but not in plain mode, whose gear comes
    // from SetFormat().
    if (!m_d->m_core.scale.IsPlainMode())
        m_d->Zoom(width() * 0.5, zoomIn ? 1 : -1);
}

void TimeAxisWidget::SetTimeAxisScale(int notches)
{
    m_d->Zoom(m_d->m_core.zoomAnchorX, notches);
}

void TimeAxisWidget::_d_scale(double anchorX, int notches)
{
    m_d->Zoom(anchorX, notches);
}

void TimeAxisWidget::_d_resize(int width)
{
    m_d->SetWidth(width);
}

int TimeAxisWidget::GetCurStep() const
{
    return m_d->ReportedStep();
}

void TimeAxisWidget::IsScaleEnabled(bool& zoomIn, bool& zoomOut) const
{
    zoomIn = m_d->m_core.scale.HasFinerGear();
    zoomOut = m_d->m_core.scale.HasCoarserGear();
}

void TimeAxisWidget::SetFormat(int tickSeconds, int minor, const QString& format)
{
    // Outside plain mode the format is ignored, not kept for later.
    if (!m_d->m_core.scale.IsPlainMode())
        return;
    m_d->m_core.scale.SetPlainGear(tickSeconds, minor, format);
    m_d->Invalidate();
}

bool TimeAxisWidget::EnterOperMode(ModeType_e mode)
{
    // One mode cannot replace another directly; ExitOperMode() must come between. In ModeLock,
    // asking for ModeTag gives false, while asking for ModeLock again gives true and changes
    // nothing.
    if (CurrentMode() != ModeNone || mode == ModeNone)
        return CurrentMode() == mode;
    m_d->EnterMode(mode);
    return true;
}

void TimeAxisWidget::ExitOperMode()
{
    if (CurrentMode() != ModeNone)
        m_d->ExitMode();
}

TimeAxisTypes::ModeType_e TimeAxisWidget::CurrentMode() const
{
    return m_d->m_core.mode.Value();
}

void TimeAxisWidget::SelectSwitch(bool open, qint64 anchor, qint64 current)
{
    if (CurrentMode() == ModeNone)
        return;
    AxisCore& core = m_d->m_core;
    // Stands in for the press of a pick made by hand, at the anchor's pixel on the axis. The y is
    // 0, as only the horizontal position is derived from the time.
    core.StartPressAt(mapToGlobal(QPoint(ToPixel(TimeToPos(anchor)), 0)));
    core.mode.pickOpen = open;
    core.mode.anchor = anchor;
    // Stretches the range only now that the new anchor is in place, in the same order as
    // AxisInput::ClickPick().
    SelectChange(current);
}

void TimeAxisWidget::SelectChange(qint64 time)
{
    if (CurrentMode() == ModeNone)
        return;
    m_d->m_core.mode.StretchTo(time);
    update();
}

void TimeAxisWidget::Change2Integer(int unit)
{
    m_d->m_core.mode.Snap(unit);
}

void TimeAxisWidget::ClearCurrentOperInterval()
{
    // An empty range takes the same path as AdjustCurrentOperInterval(), so the same conditions
    // apply: there must be a mode and no open pick.
    m_d->ReplacePickedRange({});
}

bool TimeAxisWidget::InitMaskBorder(qint64 start, qint64 end)
{
    ModeState& mode = m_d->m_core.mode;
    // The mask begins as wide as its limits. In another mode nothing is stored and the caller gets
    // false.
    if (mode.Is(ModeMask))
        mode.mask = mode.maskLimits = {start, end};
    return mode.Is(ModeMask);
}

bool TimeAxisWidget::IsMaskLeftHover(qint64 time) const
{
    return m_d->m_core.IsNearMask(Edge::Left, time);
}

bool TimeAxisWidget::IsMaskRightHover(qint64 time) const
{
    return m_d->m_core.IsNearMask(Edge::Right, time);
}

bool TimeAxisWidget::SetBubbleRange(qint64 start, qint64 end)
{
    ModeState& mode = m_d->m_core.mode;
    if (mode.Is(ModeBubble))
        mode.bubble = {start, end};
    return mode.Is(ModeBubble);
}

void TimeAxisWidget::UpdateBubbleInfo(const BubbleInfoMap& bubbles)
{
    // The signal is declared by each axis, so the private object has to queue it. As this is not
    // an event handler, it must also send the queue itself.
    m_d->ReportBubbles(bubbles);
    m_d->SendReports();
}

void TimeAxisWidget::EnableBubbleDrag(bool on)
{
    m_d->m_bBubbleDragEnable = on;
}

bool TimeAxisWidget::GetBubbleDragEnable() const
{
    return m_d->m_bBubbleDragEnable;
}

void TimeAxisWidget::SetBubbleDragRange(qint64 earliest, qint64 latest)
{
    m_d->m_bubbleDragRange = {earliest, latest};
}

bool TimeAxisWidget::IsBubbleLeftHover(qint64 time) const
{
    return m_d->m_core.IsNearBubble(Edge::Left, time);
}

bool TimeAxisWidget::IsBubbleRightHover(qint64 time) const
{
    return m_d->m_core.IsNearBubble(Edge::Right, time);
}

void TimeAxisWidget::SetVelk5Enable(bool on)
{
    m_d->m_bVelk5 = on;
}

bool TimeAxisWidget::MouseInSeekBtn(QPoint position) const
{
    return m_d->SeekButton(fontMetrics()).contains(position);
}

void TimeAxisWidget::SetCalendarEnable(bool on)
{
    m_d->m_calendar.enabled = on;
}

YvTimeCalendar* TimeAxisWidget::GetCalendar() const
{
    return m_d->m_calendar.Calendar();
}

void TimeAxisWidget::setAttribute(StateAttribute attribute)
{
    m_d->m_iAttributes |= BitOf(attribute);
}

bool TimeAxisWidget::testAttibute(StateAttribute attribute) const
{
    return (m_d->m_iAttributes & BitOf(attribute)) != 0;
}

void TimeAxisWidget::SetIsSupportShowToolWgtInTimeBar(bool on)
{
    // Support can only be turned on: after true, a later false changes nothing.
    m_d->m_tools.supported |= on;
}

void TimeAxisWidget::CreateLeftToolWidget(int width)
{
    m_d->m_tools.Create(m_d->m_tools.left, this, width, true);
}

void TimeAxisWidget::CreateRightToolWidget(int width)
{
    // The left widget tracks the mouse on each axis; for the right one the traits of the axis
    // decide.
    m_d->m_tools.Create(m_d->m_tools.right, this, width, m_d->m_core.traits.rightToolWidgetTracksMouse);
}

QWidget* TimeAxisWidget::GetLeftToolWidget() const
{
    return m_d->m_tools.left;
}

QWidget* TimeAxisWidget::GetRightToolWidget() const
{
    return m_d->m_tools.right;
}

bool TimeAxisWidget::MouseInToolWidget(QPoint screenPosition)
{
    return m_d->YieldsToToolWidget(screenPosition);
}

QSize TimeAxisWidget::sizeHint() const
{
    if (m_d->m_tools.supported) {
        // Or else the first showing would put the skin's height back.
        ensurePolished();
        // Has to come before the height is read below, which must include the band.
        m_d->ReserveToolBand();
    }
    return {QWidget::sizeHint().width(), m_d->m_style.Height()};
}

QSize TimeAxisWidget::minimumSizeHint() const
{
    return {QWidget::minimumSizeHint().width(), m_d->m_style.Height()};
}

int TimeAxisWidget::heightForWidth(int) const
{
    // Tells Qt's layouts that the height does not depend on the width.
    return -1;
}

void TimeAxisWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_d->OnRestyled();
    QWidget::changeEvent(event);
}

void TimeAxisWidget::enterEvent(QEvent*)
{
    m_d->OnEnter();
}

void TimeAxisWidget::leaveEvent(QEvent*)
{
    m_d->OnLeave();
    m_d->SendReports();
}

void TimeAxisWidget::mousePressEvent(QMouseEvent* event)
{
    // Handler first, reports second: a slot may call back into the axis, for instance to enter a
    // mode, and must find the state of this press complete.
    m_d->OnPress(event);
    m_d->SendReports(event);
}

void TimeAxisWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_d->OnMove(event);
    m_d->SendReports(event);
}

void TimeAxisWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_d->OnRelease(event);
    m_d->SendReports(event);
}

void TimeAxisWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_d->OnDoubleClick(event);
    m_d->SendReports(event);
}

void TimeAxisWidget::wheelEvent(QWheelEvent* event)
{
    m_d->OnWheel(event);
}

void TimeAxisWidget::timerEvent(QTimerEvent* event)
{
    // Both timers arrive here and are told apart by their ids. A glide tick queues reports, which
    // the call at the end sends.
    if (event->timerId() == m_d->m_zoomTimer.timerId())
        m_d->OnZoomTick();
    else if (event->timerId() == m_d->m_inertiaTimer.timerId())
        m_d->OnGlideTick();
    m_d->SendReports();
}

void TimeAxisWidget::resizeEvent(QResizeEvent* event)
{
    m_d->FitTo(event->size());
}

void TimeAxisWidget::paintEvent(QPaintEvent*)
{
    // Reports queued while painting go out only afterwards, so that no slot runs in the middle of
    // a paint.
    m_d->OnPaint();
    m_d->SendReports();
}

} // namespace YVGUI
