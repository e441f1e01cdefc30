/*
 * Draws a time axis whose zoom runs over time instead of jumping. The public class forwards to the
 * private object made in its constructor, which overrides its base's hooks for zooming, pointer
 * moves and painting. A zoom begins in StartZoom() and advances in OnZoomTick() until the timer
 * stops; PaintRuler() reads the same timer to choose its look. PaintContents() draws ruler and
 * records, while PaintFrame() copies the cache and lays the changing parts over it. Init()
 * replaces m_own, so state that must outlive it has to sit outside.
 */
#include <YvGui/timeaxis/axes/YvTimeAxisEx.h>

#include <YvGui/timeaxis/axes/MarkedAxisInput_p.h>
#include <YvGui/timeaxis/parts/YvPlayIndicator.h>

#include <QDebug>

namespace YVGUI {

using namespace Axis;

namespace {

constexpr int kZoomMs = 1000;
/// The time of day, in UTC, from which the ticks are counted.
constexpr qint64 kDayAnchor = 16 * kHour;

constexpr int kLabelHeight = 12;
constexpr int kShortTicksShorterBy = 6;
constexpr QColor kZoomingTickColor(217, 227, 255, 100);
// In pixels; PaintMode() turns it into milliseconds at the current scale.
constexpr int kBubbleRangeLead = 5;

AxisTraits Traits()
{
    AxisTraits traits;
    traits.markOrder = RangeSet::Order::ByTime;
    traits.copiesFromWholeSecond = true;
    traits.stepsPerNotch = 60;
    // Equal to a notch, so one full notch of 60 steps counts as one reported step.
    traits.stepsPerReportedStep = traits.stepsPerNotch;
    traits.wheelReadsPixels = true;
    traits.glide.startSpeed = 0.2;
    traits.glide.deadZone = 3;
    traits.glide.keepsSpeedWithoutTime = true;
    traits.bubbleBand = 20;
    traits.bubbleKeepsTimeRegion = true;
    traits.utilHeightAfterBubble = 16;
    traits.indicatorWidth = 142;
    return traits;
}

AxisStyle DefaultStyle(bool withToolWidgets)
{
    AxisStyle style;
    style.timeRegionHeight = 30;
    style.graduLabelHeight = 10;
    style.playRegionHeight = 30;
    // Without tool widgets the region takes no height at all. The flag must therefore be set
    // before Init() asks for this style.
    style.utilRegionHeight = withToolWidgets ? ToolWidgets::kUtilHeight : 0;
    return style;
}

} // namespace

class YvTimeAxisExPrivate final : public MarkedAxisInput<YvTimeAxisEx>
{
public:
    using MarkedAxisInput::MarkedAxisInput;

    void OnZoomTick() override;
    AxisLayout Layout() const override;

    /// What Init() forgets.
    struct Own
    {
        TimedZoom zoom{kZoomMs, QEasingCurve::InOutQuad};
        std::map<int, PointList> indicators;
        int heightScale = 1;
    } m_own;

    // Kept outside Own, so Init() leaves the host's label attached. The QPointer turns null when
    // the label is destroyed, which is why each use tests it first.
    QPointer<QLabel> m_pTimeLabel;

private:
    void StartZoom(double anchorX, int steps) override;
    void OnResized() override;
    void OnModeChanged(ModeType_e) override { FitTo(m_pAxis->size()); }

    void MovePointer(const QMouseEvent* event, bool movedSideways) override;
    void GlideBy(double dx) override { ChangeCenterAxis(dx); }
    void ChangeCenterAxis(double dx);
    QSize TagHitSize() const override { return m_style.markTimeTagIconEx.size(); }
    bool ClickMarks() override;

    void PaintContents(QPainter& painter, const Canvas& canvas) const override;
    void PaintRuler(QPainter& painter, const Canvas& canvas) const;
    void PaintFrame(OverlayPainter& painter, bool cacheIsNew) override;
    void PaintMode(OverlayPainter& painter) const;
    void UpdateTimeLabel() const;
};

// The lines reach one pixel past the bars on both sides: bars at 30 with height 30 give lines from
// 29 with height 32, ending at 61 instead of 60.
AxisLayout YvTimeAxisExPrivate::Layout() const
{
    AxisLayout layout = Regions();
    layout.bars = layout.play;
    layout.lines = {layout.bars.top - 1, layout.bars.height + 2};
    layout.tickTop = layout.bars.top;
    layout.pointBase = layout.bars.Bottom();
    return layout;
}

void YvTimeAxisExPrivate::StartZoom(double anchorX, int steps)
{
    if (StartTimedZoom(m_own.zoom, anchorX, steps)) {
        qDebug() << "_d_scale m_dstScaleGear=" << m_own.zoom.ToGear()
                 << ",dstScaleSteps=" << m_core.scale.GetStep() + steps;
    }
}

void YvTimeAxisExPrivate::OnZoomTick()
{
    TimedZoom& zoom = m_own.zoom;
    // The tick carries just the steps due since the previous one, so they can be applied to the
    // scale as they come.
    const TimedZoom::Tick tick = zoom.Advance(SteadyNow());
    const bool zoomed = m_core.scale.ZoomBySteps(m_core.zoomAnchorX, tick.steps) != 0;
    if (!tick.finished) {
        qDebug() << "timerEvent progress=" << zoom.Progress() << ",iScaleStep=" << zoom.StepsDone()
                 << ",m_iLastScaleSteps=" << zoom.StepsDone() - tick.steps;
        return UpdateIf(zoomed);
    }

    // PaintRuler() takes an active timer to mean a zoom in progress, so it has to be stopped
    // before the final repaint. That repaint is requested even if the last tick moved nothing,
    // because the ruler must still change from its zooming look to its resting one.
    m_zoomTimer.stop();
    Invalidate();
    if (zoomed)
        Report(&YvTimeAxisEx::sgnScaleValueChange, ReportedStep());
}

void YvTimeAxisExPrivate::OnResized()
{
    // Only x changes; y stays where the host put it. An axis 800 wide and a label 120 wide give x
    // = 340. The result is in the axis's own coordinates, so it suits a label that is a child of
    // the axis.
    if (m_pTimeLabel)
        m_pTimeLabel->move((m_pAxis->width() - m_pTimeLabel->width()) / 2, m_pTimeLabel->y());
}

void YvTimeAxisExPrivate::MovePointer(const QMouseEvent* event, bool movedSideways)
{
    // A held border takes precedence over panning, and in a picking mode the drag leaves the view
    // where it is.
    if (m_core.pointer.pressed) {
        ReportDragMove();
        if (m_core.mode.held != Edge::None) {
            m_core.mode.DragMask(TimeAt(event));
        } else if (!m_core.mode.Picks()) {
            PanWithPointer(event);
            TrackDay();
        }
    } else {
        Hover(event, m_core.traits.restCursor);
    }
    if (movedSideways)
        ReportHover(event);
}

// Shared by gliding, so a glide cannot move the view under an open pick. TrackDay() follows the
// pan because it has to see the new position.
void YvTimeAxisExPrivate::ChangeCenterAxis(double dx)
{
    if (m_core.mode.Picks())
        return;
    m_core.scale.PanByPixels(dx);
    TrackDay();
}

// Marks may overlap, so one click can send several signals, one for each middle. The result is
// false whether or not a mark was hit.
bool YvTimeAxisExPrivate::ClickMarks()
{
    for (const qint64 middle : ClickedMarks())
        Report(&YvTimeAxisEx::SignalMarkBtnClicked, middle);
    return false;
}

void YvTimeAxisExPrivate::PaintContents(QPainter& painter, const Canvas& canvas) const
{
    // Later layers cover earlier ones, so the ruler goes first and the indicators end up on top.
    PaintRuler(painter, canvas);
    const LayerPainter layers(painter, canvas, Layout(), m_core.records);
    layers.DrawSegments();
    layers.DrawFindings();
    layers.DrawIndicators(m_own.indicators);
}

void YvTimeAxisExPrivate::PaintRuler(QPainter& painter, const Canvas& canvas) const
{
    // The labels fill the bottom of the time region. At scale 1 a region of 30 leaves them a strip
    // from 18 with height 12; at scale 2, a region of 60 gives 36 and 24.
    const int labelHeight = kLabelHeight * m_own.heightScale;
    RulerLook look(m_style, Layout(), {m_style.timeRegionHeight - labelHeight, labelHeight}, kDayAnchor);
    look.shortTicksShorterBy = kShortTicksShorterBy;
    look.alignment = Qt::AlignCenter;
    // The divisor is a double to keep the fraction: scale 1 gives 0.25, where integer division
    // would give 0.
    look.labelLead = m_own.heightScale / 4.0;
    look.thins = false;

    const TimeScaleModel& scale = m_core.scale;
    // The resting look also serves ModeArrowCut while a zoom is still running.
    if (!m_zoomTimer.isActive() || m_core.mode.Is(ModeArrowCut)) {
        look.labelStretch = m_own.heightScale;
        if (CountsDays())
            look.CountDaysFrom(canvas.window, look.font);
        return DrawGraduation(painter, look, canvas, scale.CurrentGear());
    }

    look.hasShortTicks = false;
    look.longColors.line = kZoomingTickColor;
    look.localeLabels = false;
    const TimedZoom& zoom = m_own.zoom;
    const bool zoomsIn = zoom.ToGear() >= zoom.FromGear();
    // Towards a higher gear the pair is current and target; towards a lower one it is start and
    // current. Going from 3 to 5 and now at 4, it is 4 and 5; going from 5 to 3, it is 5 and 4.
    // Equal ends count as zooming in.
    DrawScalingGraduation(painter, look, canvas, scale.GearAt(zoomsIn ? scale.Gear() : zoom.FromGear()),
                          scale.GearAt(zoomsIn ? zoom.ToGear() : scale.Gear()), zoom.Progress());
}

void YvTimeAxisExPrivate::PaintFrame(OverlayPainter& painter, bool)
{
    // The cache has to be copied first, or it would cover everything drawn below.
    CopyCache(painter);
    painter.DrawMarkLayers();
    PaintMode(painter);
    if (ShowsCentre()) {
        if (ShowsSeekIcon())
            painter.drawPixmap(SeekButton(m_pAxis->fontMetrics()), SeekIcon(painter));
        DrawCentreLine(painter);
    }
    DrawHoverTriangle(painter);
    UpdateTimeLabel();
}

void YvTimeAxisExPrivate::PaintMode(OverlayPainter& painter) const
{
    const ModeState& mode = m_core.mode;
    if (mode.Is(ModeMask)) {
        painter.DrawBorderedRange(mode.mask, OverlayPainter::BorderIcons::Outside);
    } else if (mode.Is(ModeBubble)) {
        // Widens the range to the left alone. At 1000 ms per pixel the left border moves 5000 ms
        // earlier, which keeps the gap at 5 pixels at any zoom.
        const auto lead = static_cast<qint64>(kBubbleRangeLead * m_core.scale.MsPerPixel());
        painter.DrawBorderedRange({mode.bubble.start - lead, mode.bubble.end}, OverlayPainter::BorderIcons::Outside);
        painter.DrawBubbles({false});
    } else if (mode.ShowsPick()) {
        if (!m_core.locks.shown)
            painter.DrawStoredRanges();
        painter.DrawPick(painter.Layout().bars);
        painter.DrawPointerText(PointerText(), {0, m_pAxis->fontMetrics().height()});
    }
}

void YvTimeAxisExPrivate::UpdateTimeLabel() const
{
    if (!m_pTimeLabel)
        return;
    // Equality here means that the label's state is the opposite of the wanted one, so
    // setVisible() runs on a change and not on each frame. isHidden() reports the label's own flag
    // and, unlike isVisible(), does not depend on its parents being shown.
    if (m_pTimeLabel->isHidden() == ShowsCentre())
        m_pTimeLabel->setVisible(ShowsCentre());
    if (ShowsCentre())
        m_pTimeLabel->setText(TimeText(m_core.scale.Centre()));
}

YvTimeAxisEx::YvTimeAxisEx(QWidget* parent, bool supportToolWidgets)
    : BasicTimeAxis(parent)
{
    // Registered under the unqualified name that the signals use, so that queued connections can
    // find the type.
    qRegisterMetaType<IntervalEx>("IntervalEx");
    m_d = std::make_unique<YvTimeAxisExPrivate>(this, Traits());
    m_d->m_tools.supported = supportToolWidgets;
    connect(this, &YvTimeAxisEx::sgnUpdateBubbleInfo, this, &YvTimeAxisEx::OnUpdateBubbleInfo);
    // Gives the axis a valid one millisecond span until the host calls Init(). It needs both m_d
    // and the tools flag set above.
    Init(0, 1, false);
}

YvTimeAxisExPrivate* YvTimeAxisEx::d_func() const
{
    // The cast holds because the constructor puts a YvTimeAxisExPrivate into m_d.
    return static_cast<YvTimeAxisExPrivate*>(m_d.get());
}

void YvTimeAxisEx::Init(qint64 start, qint64 end, bool gears)
{
    // This also returns heightScale to 1, in step with the default style handed to Restart(), so a
    // host that scales its heights does so again after each Init().
    d_func()->m_own = {};
    m_d->Restart({g_scaleGearTableEx, {start, end}, gears}, DefaultStyle(m_d->m_tools.supported),
                 new YvPlayIndicatorEx(this));
    m_d->m_core.playTime = GetPlayIndicatorTime();
}

void YvTimeAxisEx::InsertIndicatorList(int key, const QList<qint64>& times)
{
    // Returning here keeps operator[] from creating an empty entry for the key.
    if (times.isEmpty())
        return;
    d_func()->m_own.indicators[key].Add(times);
    m_d->Invalidate();
}

void YvTimeAxisEx::ClearIndicatorList(int key)
{
    ClearKey(d_func()->m_own.indicators, key);
    m_d->Invalidate();
}

void YvTimeAxisEx::SetHeightScaled(float factor)
{
    // Or else the first showing would put the skin's heights back.
    ensurePolished();
    AxisStyle& style = m_d->m_style;
    for (int* height :
         {&style.timeRegionHeight, &style.graduLabelHeight, &style.playRegionHeight, &style.utilRegionHeight})
        *height = ToPixel(static_cast<float>(*height) * factor);
    // Kept as a whole number: a factor of 1.5 turns a region of 30 into 45, but heightScale into
    // 1, so the label strip stays 12 high.
    d_func()->m_own.heightScale = ToPixel(factor);
    m_d->Invalidate();
}

void YvTimeAxisEx::SetTimeLabel(QLabel* label)
{
    // Text and visibility follow at the next PaintFrame(), the position at the next resize.
    d_func()->m_pTimeLabel = label;
}

void YvTimeAxisEx::OnChangeScaleSlot(int steps)
{
    m_d->ZoomAtCentre(steps);
}

void YvTimeAxisEx::OnUpdateBubbleInfo(const BubbleInfoMap& bubbles)
{
    m_d->ShowBubbles(bubbles);
}

} // namespace YVGUI

#include "moc_YvTimeAxisEx.cpp"
