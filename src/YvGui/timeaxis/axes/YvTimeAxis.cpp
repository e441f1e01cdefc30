/*
 * Implements a time axis that zooms step by step and shows the centre time with a calendar button.
 * YvTimeAxis is the public face; YvTimeAxisPrivate supplies the layout, the pointer handling and
 * the painting that the base classes call for. Input changes the shared state in m_core and m_own,
 * and signals for the host go through Report(). PaintContents() draws the ruler and recordings,
 * while PaintFrame() copies the cached picture and lays tags, locks and the current mode over it.
 * Init() resets m_own and may be called again to start over.
 */
#include <YvGui/timeaxis/axes/YvTimeAxis.h>

#include <YvGui/timeaxis/axes/MarkedAxisInput_p.h>
#include <YvGui/timeaxis/parts/YvPlayIndicator.h>

namespace YVGUI {

using namespace Axis;

namespace {

// This is 604,799 seconds, the limit that Drag() hands to ReachOfEdge().
constexpr qint64 kLongestBubbleRange = 7 * kDay - kSecond;
/// With the zone's offset added, the time of day in UTC from which the ticks are counted.
constexpr qint64 kDayAnchor = 16 * kHour;

constexpr int kTickInset = 4;
constexpr int kLabelHeight = 16;
constexpr int kPointerTextRise = 25;
constexpr int kPointerTextHeightWithTools = 15;
constexpr int kCalendarIconSize = 16;
constexpr int kCalendarIconGap = 5;
constexpr int kTagTop = 2;
constexpr int kTagSize = 8;

AxisTraits Traits()
{
    AxisTraits traits;
    traits.lastMode = TimeAxisTypes::ModeLink;
    traits.joinGap = kSecond;
    traits.zeroLengthTags = RangeSet::ZeroLength::Allowed;
    traits.positionsFromWholeSecond = true;
    traits.copiesFromWholeSecond = true;
    traits.stepsPerNotch = 15;
    // Has to follow the line above, whose value it copies. With 15 steps to a notch, step 45 is
    // reported as 3.
    traits.stepsPerReportedStep = traits.stepsPerNotch;
    traits.wheelZoomsAtPointer = true;
    traits.wheelReadsPixels = true;
    traits.bubbleBand = 32;
    traits.utilHeightAfterBubble = 16;
    traits.maskRightGrabShift = 4;
    traits.rightToolWidgetTracksMouse = true;
    traits.indicatorWidth = 142;
    return traits;
}

} // namespace

class YvTimeAxisPrivate final : public MarkedAxisInput<YvTimeAxis>
{
public:
    using MarkedAxisInput::MarkedAxisInput;

    void OnZoomTick() override;
    AxisLayout Layout() const override;

    /// What Init() forgets.
    struct Own
    {
        SteppedZoom zoom;
        // Keyed by the host's id, so each id has one tag. Tags are painted in ascending order of
        // id, and where two overlap the higher id is on top.
        std::map<int, qint64> tags;
        // The ranges as inserted, kept apart from shownLocks so that ClearLock() can still find
        // one exactly after merging.
        RangeSet locks;
        // What PaintFrame() draws: a snapshot that lags behind locks until SetMergedLockInfo() is
        // called.
        SpanList shownLocks;
        /// Keeps its place while the calendar is disabled.
        QRectF calendarIcon;
    } m_own;

private:
    void StartZoom(double anchorX, int steps) override;

    void OnDragBegun(const QMouseEvent* event) override;
    void MovePointer(const QMouseEvent* event, bool movedSideways) override;
    void Drag(const QMouseEvent* event);
    QSize TagHitSize() const override { return m_style.markTimeLockIcon.size(); }
    bool ClickMarks() override;
    void ReportBorderDrop() override;
    PickSignal CommitSignal() const override;

    void PaintContents(QPainter& painter, const Canvas& canvas) const override;
    void PaintFrame(OverlayPainter& painter, bool cacheIsNew) override;
    void PaintMode(OverlayPainter& painter) const;
    void PaintCentre(OverlayPainter& painter);
    void PaintTags(OverlayPainter& painter) const;
};

// Computed anew on each call, so it follows the mode and the style. With a band of 32 and a play
// region of 20, the bars start at 32 and are 20 high, the lines are 19 high, and the ticks start
// at 36.
AxisLayout YvTimeAxisPrivate::Layout() const
{
    AxisLayout layout = Regions();
    layout.bars = {m_core.mode.band, m_style.playRegionHeight};
    layout.lines = {layout.bars.top, layout.bars.height - 1};
    layout.tickTop = layout.bars.top + kTickInset;
    layout.pointBase = layout.bars.Bottom() - AxisLayout::kPlayInset;
    return layout;
}

// Adds the steps to a zoom that may already be running, and moves the anchor of the whole zoom to
// the latest position. The interval of 0 makes the timer fire once per turn of the event loop, so
// painting and input get their turn between steps.
void YvTimeAxisPrivate::StartZoom(double anchorX, int steps)
{
    m_core.zoomAnchorX = anchorX;
    m_own.zoom.Add(SteadyNow(), steps);
    if (!m_own.zoom.IsPending())
        m_zoomTimer.stop();
    else if (!m_zoomTimer.isActive())
        m_zoomTimer.start(0, m_pAxis);
}

void YvTimeAxisPrivate::OnZoomTick()
{
    const SteppedZoom::Tick tick = m_own.zoom.Advance(SteadyNow());
    // ZoomBySteps() must stay on the left of the "or": it does the zooming, and a late tick would
    // otherwise skip it. A late tick counts as progress even if the scale did not move.
    if (m_core.scale.ZoomBySteps(m_core.zoomAnchorX, tick.steps) != 0 || tick.late) {
        // A play time below 1 counts as none, and the view then stays where the zoom left it.
        if (m_core.playTime >= 1)
            m_core.FollowPlayTime();
        m_pAxis->update();
        Report(&YvTimeAxis::sgnScaleValueChange, ReportedStep());
    } else {
        // The scale no longer moves, so the remaining steps are dropped. Otherwise the timer would
        // go on firing to no effect.
        m_own.zoom.Cancel();
    }
    if (!m_own.zoom.IsPending())
        m_zoomTimer.stop();
}

void YvTimeAxisPrivate::OnDragBegun(const QMouseEvent* event)
{
    if (!m_calendar.IsHit(event->localPos()))
        return;
    // The release will go to the calendar.
    m_core.pointer.pressed = false;
    // Lets go of any border the press has caught. With pressed cleared as well, later moves count
    // as hovering and cannot drag.
    m_core.mode.held = Edge::None;
    OpenCalendar(CalendarButton::Look::PopUp);
}

void YvTimeAxisPrivate::MovePointer(const QMouseEvent* event, bool movedSideways)
{
    m_calendar.HoverAt(event->localPos());
    if (m_core.pointer.pressed) {
        Drag(event);
        ReportDragMove();
    } else {
        Hover(event, Qt::OpenHandCursor);
        // The time under the pointer depends on x alone, so a purely vertical move has no new time
        // to report.
        if (movedSideways)
            ReportHover(event);
    }
}

// Does one step of a drag. A mode that picks ignores it, a press that caught no border pans, and a
// caught border moves the mask in ModeMask or else the bubble, if bubble dragging is enabled.
void YvTimeAxisPrivate::Drag(const QMouseEvent* event)
{
    ModeState& mode = m_core.mode;
    if (mode.Picks())
        return;

    if (mode.held == Edge::None) {
        PanWithPointer(event);
        TrackDay();
    } else if (mode.Is(ModeMask)) {
        mode.DragMask(TimeAt(event));
    } else if (m_bBubbleDragEnable) {
        const Span reach = ReachOfEdge(mode.bubble, mode.held, kLongestBubbleRange);
        // std::clamp() requires reach.start to be no later than reach.end.
        DragEdge(mode.bubble, mode.held, std::clamp(TimeAt(event), reach.start, reach.end), reach);
    }
}

// Returns true if the click was used up by a mark. A caught border takes precedence, and if
// several marks lie under the pointer only the first is reported.
bool YvTimeAxisPrivate::ClickMarks()
{
    const std::vector<qint64> marks = ClickedMarks();
    if (marks.empty() || m_core.mode.held != Edge::None)
        return false;
    Report(&YvTimeAxis::SignalMarkBtnClicked, marks.front());
    return true;
}

void YvTimeAxisPrivate::ReportBorderDrop()
{
    if (m_core.mode.Is(ModeBubble))
        Report(&YvTimeAxis::sgnBubbleInterval, m_core.mode.bubble.start, m_core.mode.bubble.end);
    else
        AxisInput::ReportBorderDrop();
}

auto YvTimeAxisPrivate::CommitSignal() const -> PickSignal
{
    return m_core.mode.Is(ModeLink) ? &YvTimeAxis::sgnLinkInterval : AxisInput::CommitSignal();
}

void YvTimeAxisPrivate::PaintContents(QPainter& painter, const Canvas& canvas) const
{
    const AxisLayout layout = Layout();
    // The labels take the lowest 16 pixels of the time region: if it ends at 40, they start at 24.
    RulerLook look(m_style, layout, {layout.time.Bottom() - kLabelHeight, kLabelHeight}, kDayAnchor + ZoneOffset());
    if (CountsDays())
        look.CountDaysFrom(canvas.window, m_pAxis->font());
    DrawGraduation(painter, look, canvas, m_core.scale.CurrentGear());

    const LayerPainter layers(painter, canvas, layout, m_core.records);
    layers.DrawSegments();
    layers.DrawFindings();
}

// Paints from back to front. Tags and locks are drawn here and not in the cached picture, which is
// why changing them needs update() but no Invalidate(). The unnamed flag is ignored, as the whole
// picture is copied for each frame.
void YvTimeAxisPrivate::PaintFrame(OverlayPainter& painter, bool)
{
    CopyCache(painter);
    painter.DrawMarkLayers();
    PaintMode(painter);
    if (ShowsCentre())
        PaintCentre(painter);
    DrawHoverTriangle(painter);
    PaintTags(painter);
    painter.FillRanges(m_own.shownLocks, m_style.lockRegionColor);
}

void YvTimeAxisPrivate::PaintMode(OverlayPainter& painter) const
{
    const ModeState& mode = m_core.mode;
    if (mode.Is(ModeMask)) {
        painter.DrawBorderedRange(mode.mask, OverlayPainter::BorderIcons::Outside);
    } else if (mode.Is(ModeBubble)) {
        painter.DrawBorderedRange(mode.bubble, OverlayPainter::BorderIcons::Centred);
        painter.DrawBubbles({true, "neutral-fg-inverted"});
    } else if (mode.ShowsPick()) {
        painter.DrawStoredRanges();
        painter.DrawPick(painter.Layout().bars);

        const Band& util = painter.Layout().util;
        // Both cases give 15 pixels when the util region is 40 high, since 40 - 25 = 15.
        const int height = m_tools.supported ? kPointerTextHeightWithTools : util.height - kPointerTextRise;
        painter.DrawPointerText(PointerText(), {util.top - kPointerTextRise, height});
    }
}

// Besides painting, this stores the rectangles of the calendar's icon, text and area, so they are
// as old as the last paint that showed the centre.
void YvTimeAxisPrivate::PaintCentre(OverlayPainter& painter)
{
    const Band& util = painter.Layout().util;
    const QString text = TimeText(m_core.scale.Centre());
    // Must come before the measuring below and before SeekButton(), which both use the painter's
    // font metrics.
    painter.setFont(ApplicationFont(kCentreTextPixelSize));
    const int width = painter.fontMetrics().horizontalAdvance(text);
    const int boxLeft = ToPixel(painter.X(m_core.scale.Centre()) - width);
    painter.setPen(m_calendar.TextColor(m_style));
    // The box is twice as wide as the text and centred on the centre time. With that at x = 400
    // and a text of 100, the box spans 300 to 500 and the text 350 to 450; the icon then starts at
    // 350 - 5 - 16 = 329.
    painter.drawText(util.Between(boxLeft, boxLeft + 2 * width), Qt::AlignCenter, text);

    const int left = boxLeft + width / 2;
    if (m_calendar.enabled) {
        m_own.calendarIcon =
            QRectF(left - kCalendarIconGap - kCalendarIconSize, util.top + (util.height - kCalendarIconSize) * 0.5,
                   kCalendarIconSize, kCalendarIconSize);
        painter.drawPixmap(m_own.calendarIcon.toRect(), m_calendar.Icon(m_style));
    }
    m_calendar.textRect = util.Between(left, left + width);
    m_calendar.area = util.Between(m_own.calendarIcon.left(), left + width);

    if (ShowsSeekIcon())
        painter.drawPixmap(SeekButton(painter.fontMetrics()), SeekIcon(painter));
    DrawCentreLine(painter);
}

void YvTimeAxisPrivate::PaintTags(OverlayPainter& painter) const
{
    for (const auto& [id, time] : m_own.tags) {
        // A tag is a single instant, hence the span of no length. At x = 100 its picture covers 96
        // to 104.
        if (painter.IsInSight({time, time}))
            painter.drawPixmap(ToPixel(painter.X(time) - kTagSize * 0.5), kTagTop, kTagSize, kTagSize,
                               m_style.tagCursor);
    }
}

YvTimeAxis::YvTimeAxis(QWidget* parent, bool supportToolWidgets)
    : BasicTimeAxis(parent)
{
    // Registered without the namespace, because the signals name the type that way and queued
    // connections look it up by that name.
    qRegisterMetaType<Interval>("Interval");
    m_d = std::make_unique<YvTimeAxisPrivate>(this, Traits());
    // Set before Init(), which ends by reserving the band for tools.
    m_d->m_tools.supported = supportToolWidgets;
    connect(this, &YvTimeAxis::sgnUpdateBubbleInfo, this, &YvTimeAxis::OnUpdateBubbleInfo);
    Init(0, 1, false, false);
}

YvTimeAxisPrivate* YvTimeAxis::d_func() const
{
    // The cast holds because the constructor puts a YvTimeAxisPrivate into m_d.
    return static_cast<YvTimeAxisPrivate*>(m_d.get());
}

void YvTimeAxis::Init(qint64 start, qint64 end, bool gears, bool multiDay)
{
    AxisStyle style;
    // Read before Restart(), because the getters look at the style that it replaces.
    style.calendarFontNormalColor = GetCalendarFontNormalColor();
    style.calendarFontHoverColor = GetCalendarFontHoverColor();
    style.calendarFontPressColor = GetCalendarFontPressColor();

    d_func()->m_own = {};
    const GearTable& table = multiDay ? g_scaleGearTableMultiDay : g_scaleGearTableSingleDay;
    m_d->Restart({table, {start, end}, gears}, style, new YvPlayIndicator(this));
    // The widget keeps its height, which a taller util region of the skin would no longer fit.
    m_d->ReserveToolBand();
}

void YvTimeAxis::InsertTag(int id, qint64 time)
{
    d_func()->m_own.tags[id] = time;
    update();
}

void YvTimeAxis::ClearTag(int id)
{
    // An unknown id is ignored.
    d_func()->m_own.tags.erase(id);
    update();
}

void YvTimeAxis::InsertLock(const Interval& range)
{
    // Does not repaint, so a host can insert many ranges and merge them once.
    d_func()->m_own.locks.Insert(range);
}

void YvTimeAxis::SetMergedLockInfo()
{
    d_func()->m_own.shownLocks = d_func()->m_own.locks.Merged();
    update();
}

void YvTimeAxis::ClearLock(const Interval& range)
{
    // Leaves the display alone if the range was not found. If it was, locks inserted since the
    // last merge appear as well.
    if (d_func()->m_own.locks.Remove(range))
        SetMergedLockInfo();
}

void YvTimeAxis::DrawTimeText(QPainter& painter, qint64 time)
{
    const QString text = m_d->TimeText(time);
    // Measured in the widget's font, so the painter should be using that font too.
    const int textWidth = fontMetrics().horizontalAdvance(text);
    const int left = CentredInside(TimeToPos(time), textWidth, width());
    painter.setPen(BorderPen(GetSelectBorderColor()));
    painter.drawText(m_d->Layout().util.Between(left, left + textWidth), Qt::AlignCenter, text);
}

void YvTimeAxis::OnChangeScaleSlot(int steps)
{
    m_d->ZoomAtCentre(steps);
}

void YvTimeAxis::OnUpdateBubbleInfo(const BubbleInfoMap& bubbles)
{
    m_d->ShowBubbles(bubbles);
}

} // namespace YVGUI

#include "moc_YvTimeAxis.cpp"
