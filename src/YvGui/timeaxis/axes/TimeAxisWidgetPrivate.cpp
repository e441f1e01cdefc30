/*
 * Carries out what the axes share behind TimeAxisWidget: restarting, modes, zooming, dragging,
 * cursors and painting. Input changes the state in m_core, and OnPaint() draws from that state and
 * from m_style. The regions and contents are painted into m_cache; a change to records, style or
 * width drops it, while a plain update() keeps it and paints again over it. Entering ModeMask or
 * ModeBubble alters the heights in m_style, which ExitMode() must later adjust and OnRestyled()
 * must restore after the skin has overwritten them. Calls to the host's slots wait in m_reports
 * until SendReports(), since a slot may delete the widget and this object with it.
 */
#include <YvGui/timeaxis/axes/TimeAxisWidget_p.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/DateTime.h>
#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QGuiApplication>

namespace YVGUI {

using namespace Axis;

namespace {

constexpr int kMaskBand = 7;
constexpr int kSeekButtonGap = 5;
/// More than any table has, and few enough to multiply.
constexpr int kMostNotches = 1000;

/// Null for a mode that picks with the arrow.
QPixmap PickCursorImage(const AxisStyle& style, Mode mode, bool pressed)
{
    switch (mode) {
    case TimeAxisTypes::ModeLock:
        return pressed ? style.lockPressedCursor : style.lockOnCursor;
    case TimeAxisTypes::ModeCut:
        return pressed ? style.selectPressedCursor : style.selectOnCursor;
    case TimeAxisTypes::ModeTag:
        return pressed ? style.tagPressedCursor : style.tagOnCursor;
    case TimeAxisTypes::ModeShare:
        return pressed ? style.sharePressedCursor : style.shareOnCursor;
    case TimeAxisTypes::ModeSection:
        return pressed ? style.sectionPressedCursor : style.sectionOnCursor;
    case TimeAxisTypes::ModeLinkCase:
        return pressed ? style.linkCasePressedCursor : style.linkCaseOnCursor;
    default:
        return {};
    }
}

// Without readsPixels, a delta of 120 is one notch and 60 is none, as the division drops the
// remainder. With it, each pixel of a pixel delta counts as a notch.
int WheelNotches(const QWheelEvent* event, bool readsPixels)
{
    constexpr double kEighthsPerDegree = 8;
    constexpr int kDegreesPerNotch = 15;

    const QPoint angle = event->angleDelta();
    if (!readsPixels)
        return (angle.y() != 0 ? angle.y() : angle.x()) / QWheelEvent::DefaultDeltasPerStep;

    // On X11 the pixels depend on the driver, and may be a hundred for one notch.
    const bool prefersAngle = !angle.isNull() && QGuiApplication::platformName() == QLatin1String("xcb");
    if (!event->pixelDelta().isNull() && !prefersAngle)
        return event->pixelDelta().y();
    // An angle of 120 is 15 degrees and so one notch; 60 rounds to 8 degrees and gives none.
    return qRound(angle.y() / kEighthsPerDegree) / kDegreesPerNotch;
}

} // namespace

TimeAxisWidgetPrivate::TimeAxisWidgetPrivate(TimeAxisWidget* widget, const AxisTraits& traits)
    : m_widget(widget)
    , m_core(traits, TimeScaleModel(g_scaleGearTableSingleDay, {}, false))
{
}

// The timers stop first, so that no tick of an earlier zoom or glide reaches the new view. The
// style is assigned before Repolish(), because the skin writes its values over it, and the width
// comes last.
void TimeAxisWidgetPrivate::Restart(const TimeScaleModel& view, const AxisStyle& style, QLabel* indicator)
{
    m_zoomTimer.stop();
    m_inertiaTimer.stop();
    m_core.Reset(view);
    m_calendar.Reset();
    m_seekIconPath.clear();

    if (m_pPlayIndicator) {
        // deleteLater() leaves the old label a child of the widget until the event loop runs.
        // Without its name, neither a style rule nor findChild() can take it for the new one.
        m_pPlayIndicator->setObjectName({});
        m_pPlayIndicator->deleteLater();
    }
    m_pPlayIndicator = indicator;
    indicator->setObjectName(QStringLiteral("m_pPlayIndicator"));
    indicator->hide();

    m_style = style;
    Repolish(m_widget);
    SetWidth(m_widget->width());
}

// Must be the last use of this object in an event, as a report may delete it. The queue is moved
// into a local first, so the loop touches no member afterwards, and a report queued by a slot
// waits for the next call.
void TimeAxisWidgetPrivate::SendReports(QEvent* event)
{
    const QPointer<QWidget> alive(m_widget);
    for (const auto& report : std::exchange(m_reports, {})) {
        if (alive)
            report();
    }
    // Qt passes an ignored mouse or wheel event on to the parent of the receiver, which it would
    // have to read from the deleted widget. Accepting the event ends that.
    if (!alive && event)
        event->accept();
}

void TimeAxisWidgetPrivate::Invalidate()
{
    m_cache.Drop();
    m_widget->update();
}

void TimeAxisWidgetPrivate::UpdateIf(bool changed) const
{
    if (changed)
        m_widget->update();
}

// The repaint is requested before the caller has changed anything. This works because update()
// only schedules it, so the caller must finish its edit before returning to the event loop.
RecordStore& TimeAxisWidgetPrivate::EditRecords()
{
    Invalidate();
    return m_core.records;
}

AxisStyle& TimeAxisWidgetPrivate::EditStyle()
{
    m_cache.Drop();
    return m_style;
}

void TimeAxisWidgetPrivate::SetWidth(int width)
{
    m_core.scale.SetWidth(width);
    Invalidate();
    UpdateIndicatorText();
}

void TimeAxisWidgetPrivate::FitTo(const QSize& size)
{
    // Comparing first keeps a resize that follows from setFixedHeight() from setting the same
    // height again.
    if (size.height() != m_style.Height())
        m_widget->setFixedHeight(m_style.Height());
    SetWidth(size.width());
    m_tools.Place(m_widget);
    OnResized();
}

void TimeAxisWidgetPrivate::ReserveToolBand()
{
    if (m_tools.supported && m_style.utilRegionHeight != ToolWidgets::kUtilHeight)
        EditStyle().utilRegionHeight = ToolWidgets::kUtilHeight;
}

void TimeAxisWidgetPrivate::UpdateIndicatorText() const
{
    if (!m_pPlayIndicator)
        return;
    // A trait of 0 means the label's own width. In a widget of 800, a label of 140 goes to x =
    // 330; its y is left alone.
    const int width = m_core.traits.indicatorWidth != 0 ? m_core.traits.indicatorWidth : m_pPlayIndicator->width();
    m_pPlayIndicator->setText(TimeText(m_core.scale.Centre()));
    m_pPlayIndicator->move((m_widget->width() - width) / 2, m_pPlayIndicator->y());
}

QString TimeAxisWidgetPrivate::TimeText(qint64 time) const
{
    return DateTimeLocaleConvert(QDateTime::fromMSecsSinceEpoch(time), YvStyleConfigMgr::Instance().GetTimeFormat());
}

void TimeAxisWidgetPrivate::EnterMode(ModeType_e mode)
{
    // Or else the first showing would put the skin's heights back.
    m_widget->ensurePolished();

    // The new state replaces the old one whole, including any pick, and must be in place before
    // OpenBand() reads it.
    m_core.mode = ModeState(mode, m_core.traits.lastMode);
    OpenBand();
    OnModeChanged(ModeNone);
}

// Adds the band to whatever height the style holds, so it may run only once for each height the
// skin writes. With a time region of 40, ModeMask gives 47, and m_timeHeightWithBand remembers
// that for OnRestyled().
void TimeAxisWidgetPrivate::OpenBand()
{
    ModeState& mode = m_core.mode;
    if (mode.Is(ModeMask)) {
        mode.band = kMaskBand;
    } else if (mode.Is(ModeBubble)) {
        mode.band = m_core.traits.bubbleBand;
        m_style.utilRegionHeight = 0;
        if (!m_core.traits.bubbleKeepsTimeRegion)
            m_style.timeRegionHeight = m_style.playRegionHeight;
    }
    m_style.timeRegionHeight += mode.band;
    m_timeHeightWithBand = m_style.timeRegionHeight;
    Invalidate();
}

// A height that still equals m_timeHeightWithBand has its band already. If the skin wrote 40 over
// 47, the two differ and the band is added again. ModeBubble skips the tool band, because it sets
// the util region to 0.
void TimeAxisWidgetPrivate::OnRestyled()
{
    // Moving to another parent is enough for the skin to write its heights again.
    if (!m_core.mode.Is(ModeBubble))
        ReserveToolBand();
    if (m_core.mode.band != 0 && m_style.timeRegionHeight != m_timeHeightWithBand)
        OpenBand();
}

void TimeAxisWidgetPrivate::ExitMode()
{
    // The mode is cleared before OnModeChanged() runs, so the band and the mode just left are read
    // from this copy.
    const ModeState left = std::exchange(m_core.mode, {});
    m_style.timeRegionHeight -= left.band;
    if (left.Is(ModeBubble))
        m_style.utilRegionHeight = m_core.traits.utilHeightAfterBubble;
    Invalidate();
    OnModeChanged(left.Value());
}

void TimeAxisWidgetPrivate::ReplacePickedRange(const Span& range)
{
    // While a pick is open its range follows the user, so it is not replaced from outside.
    if (m_core.mode.Is(ModeNone) || m_core.mode.pickOpen)
        return;
    m_core.mode.range = range;
    m_widget->update();
}

void TimeAxisWidgetPrivate::ShowBubbles(const BubbleInfoMap& bubbles)
{
    if (!m_core.mode.Is(ModeBubble))
        return;
    m_core.mode.bubbles = bubbles;
    m_widget->update();
}

void TimeAxisWidgetPrivate::Zoom(double anchorX, int notches)
{
    // Clamping comes before the multiplication, which a huge count from the host could otherwise
    // overflow.
    StartZoom(anchorX, std::clamp(notches, -kMostNotches, kMostNotches) * m_core.traits.stepsPerNotch);
}

void TimeAxisWidgetPrivate::ZoomAtCentre(int notches)
{
    Zoom(ToPixel(m_core.Mapping().X(m_core.scale.Centre())), notches);
}

// Returns false for zero steps or while a zoom is running. Notches that arrive before m_zoomTimer
// stops are dropped, not queued.
bool TimeAxisWidgetPrivate::StartTimedZoom(TimedZoom& zoom, double anchorX, int steps)
{
    if (steps == 0 || m_zoomTimer.isActive())
        return false;
    m_core.zoomAnchorX = anchorX;
    zoom.Start(SteadyNow(), steps, m_core.scale.Gear(), m_core.scale.GearAfter(steps));
    m_zoomTimer.start(kFrameMs, m_widget);
    return true;
}

void TimeAxisWidgetPrivate::OnWheel(QWheelEvent* event)
{
    // Stays ignored even when the axis zooms, so Qt offers the event to the parent as well.
    event->ignore();
    if (YieldsToToolWidget() || m_core.scale.IsPlainMode())
        return;
    const AxisTraits& traits = m_core.traits;
    const double anchorX =
        traits.wheelZoomsAtPointer ? event->position().x() : m_core.Mapping().X(m_core.scale.Centre());
    Zoom(anchorX, WheelNotches(event, traits.wheelReadsPixels));
}

// A hit also changes the cursor, so callers simply return and leave it as it is.
bool TimeAxisWidgetPrivate::YieldsToToolWidget(const QPoint& screenPosition) const
{
    const bool hit = m_tools.Contain(m_widget->mapFromGlobal(screenPosition));
    if (hit)
        m_widget->setCursor(Qt::ArrowCursor);
    return hit;
}

bool TimeAxisWidgetPrivate::YieldsToSeekButton(const QPoint& position) const
{
    const bool hit = m_bVelk5 && m_widget->MouseInSeekBtn(position);
    if (hit)
        m_widget->setCursor(Qt::ArrowCursor);
    return hit;
}

// The time is centred on the view, so the button starts half a text width and the gap to the
// right. With the centre at 400 and a text 120 wide, that is 400 + 60 + 5 = 465. The metrics must
// belong to the font that draws the time.
QRect TimeAxisWidgetPrivate::SeekButton(const QFontMetrics& metrics) const
{
    const qint64 centre = m_core.scale.Centre();
    const int halfText = metrics.horizontalAdvance(TimeText(centre)) / 2;
    const int left = ToPixel(m_core.Mapping().X(centre) + halfText + kSeekButtonGap);
    return {left, Layout().util.top, kSeekButtonSize, kSeekButtonSize};
}

void TimeAxisWidgetPrivate::SetHandCursor(Qt::CursorShape hand) const
{
    m_widget->setCursor(m_bVelk5 ? Qt::IBeamCursor : hand);
}

void TimeAxisWidgetPrivate::SetPickCursor(bool pressed) const
{
    const QPixmap image = PickCursorImage(m_style, m_core.mode.Value(), pressed);
    m_widget->setCursor(image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(image));
}

void TimeAxisWidgetPrivate::OnEnter()
{
    if (YieldsToToolWidget())
        return;
    const ModeState& mode = m_core.mode;
    if (mode.ShowsPick() && !mode.Is(ModeArrowCut) && !mode.Is(ModeLink))
        SetPickCursor(false);
    else
        SetHandCursor(m_core.traits.restCursor);
    m_core.pointer.inside = true;
}

// Where both borders are within reach, the left one wins. Outside ModeMask the test is that of the
// bubble range, which therefore serves ModeBoxSelect too.
Edge TimeAxisWidgetPrivate::EdgeAt(const QPointF& position) const
{
    if (!HasBordersToDrag())
        return Edge::None;
    const qint64 time = m_core.TimeAt(position.x());
    for (const Edge edge : {Edge::Left, Edge::Right}) {
        if (m_core.mode.Is(ModeMask) ? m_core.IsNearMask(edge, time) : m_core.IsNearBubble(edge, time))
            return edge;
    }
    return Edge::None;
}

bool TimeAxisWidgetPrivate::HasBordersToDrag() const
{
    const ModeState& mode = m_core.mode;
    return mode.Is(ModeMask) || mode.Is(ModeBoxSelect) || (mode.Is(ModeBubble) && m_bBubbleDragEnable);
}

void TimeAxisWidgetPrivate::BeginDrag(const QMouseEvent* event)
{
    m_core.pointer.pressed = true;
    m_core.StartPressAt(event->screenPos());
    m_core.glide.Grab(SteadyNow());
    m_inertiaTimer.stop();

    ModeState& mode = m_core.mode;
    mode.held = EdgeAt(event->localPos());
    // The drag cursor appears only if the press neither picks nor holds a border. In ModeBubble
    // with draggable borders it stays away even when the press misses both.
    if (mode.ShowsPick())
        SetPickCursor(true);
    else if (!mode.Picks() && mode.held == Edge::None && !(mode.Is(ModeBubble) && m_bBubbleDragEnable))
        SetHandCursor(m_core.traits.dragCursor);
}

void TimeAxisWidgetPrivate::PanWithPointer(const QMouseEvent* event)
{
    // The exchange stores the new position and yields the previous one, so dx is the step since
    // the last move: from 300 to 312 it is 12. The same step feeds the glide.
    const double dx = event->screenPos().x() - std::exchange(m_core.pointer.dragPosition, event->screenPos()).x();
    m_core.scale.PanByPixels(dx);
    m_core.glide.Sample(SteadyNow(), dx);
    m_widget->update();
}

qint64 TimeAxisWidgetPrivate::TimeAtScreen(const QPointF& position) const
{
    return m_core.TimeAt(m_widget->mapFromGlobal(position.toPoint()).x());
}

// The cache is brought up to date before a painter opens on the widget. With an empty scale it
// holds the regions alone and is copied without a frame.
void TimeAxisWidgetPrivate::OnPaint()
{
    const bool hasTimes = !m_core.scale.IsEmpty();
    const auto paintCache = [&](QPainter& painter, const Canvas& canvas) {
        PaintRegions(painter, CacheWidth());
        if (hasTimes)
            PaintContents(painter, canvas);
    };
    const bool cacheIsNew = m_cache.RebuildCache(m_core.scale, m_style.Height(), m_widget->devicePixelRatioF(),
                                                 m_style.baseColor, paintCache);

    OverlayPainter painter(m_widget, m_core, m_style, Layout());
    if (hasTimes)
        PaintFrame(painter, cacheIsNew);
    else
        CopyCache(painter);
}

void TimeAxisWidgetPrivate::PaintRegions(QPainter& painter, double width) const
{
    const AxisLayout layout = Layout();
    FillIfValid(painter, layout.time.Between(0, width), m_style.timeRegionColor);
    FillIfValid(painter, layout.play.Between(0, width), m_style.playRegionColor);
}

void TimeAxisWidgetPrivate::CopyCache(QPainter& painter, double skippedWidth) const
{
    const TimeScaleModel& scale = m_core.scale;
    // The origin has to match the mapping the frame is drawn with; an empty scale uses the start
    // of the view whatever the trait says.
    const qint64 origin = m_core.traits.copiesFromWholeSecond ? scale.WholeSecondMapping().origin : scale.ViewStart();
    m_cache.CopyTo(painter, m_widget->rect(), scale.IsEmpty() ? scale.ViewStart() : origin, skippedWidth);
}

bool TimeAxisWidgetPrivate::CountsDays() const
{
    return m_core.mode.Is(ModeArrowCut) && m_core.scale.CurrentGear().format == QLatin1String("dd");
}

// A hidden play position outweighs everything else, even AttrAlwaysShowTimeText. In ModeBoxSelect
// the time disappears while the button is down.
bool TimeAxisWidgetPrivate::ShowsCentre() const
{
    const ModeState& mode = m_core.mode;
    return m_core.playShown
           && (m_widget->testAttibute(AttrAlwaysShowTimeText) || mode.Is(ModeNone) || mode.Is(ModeMask)
               || (mode.Is(ModeBoxSelect) && !m_core.pointer.pressed));
}

const QPixmap& TimeAxisWidgetPrivate::SeekIcon(const QPainter& painter)
{
    const QString path = QStringLiteral("./Skin/%1/PlaybackUI/seek.svg").arg(GetSkinVersion());
    const qreal ratio = RatioOf(painter);
    // Both exchanges run before the test. Inside the condition, a changed path would skip the
    // second, leaving the old ratio stored and causing another load at the next paint. Restart()
    // clears the path, which forces a load.
    const bool otherPath = std::exchange(m_seekIconPath, path) != path;
    const bool otherRatio = !qFuzzyCompare(std::exchange(m_seekIconRatio, ratio), ratio);
    if (otherPath || otherRatio)
        m_seekIcon = LoadPixmap(path, ratio);
    return m_seekIcon;
}

} // namespace YVGUI
