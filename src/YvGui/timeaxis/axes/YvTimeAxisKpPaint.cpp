/*
 * Computes the geometry of the axis and paints it. PaintRegions() and PaintContents() draw the
 * bands, ruler and recordings over a stretch of time, while PaintFrame() composes what is seen:
 * the name strip, the cached picture, then tags, the current mode's ranges and the lines on top.
 * The strip repeats the bands, ruler and layers through the same helpers, so a change to those
 * reaches both. The rectangles computed here also serve the hit tests of the mouse handlers, and
 * PaintCentre() stores the calendar's rectangles for them, so these are only as fresh as the last
 * paint.
 */
#include <YvGui/timeaxis/axes/YvTimeAxisKp_p.h>

#include <cmath>

namespace YVGUI {

using namespace Axis;

namespace {

// The name spans x 12 to 92, the ruler fades in from 92 to 192, and the strip is 92 + 150 = 242
// pixels wide.
constexpr int kNameLeft = 12;
constexpr int kNameWidth = 80;
constexpr int kNameRight = kNameLeft + kNameWidth;
/// Over this width after the name the ruler fades in. The name strip shows up to there.
constexpr int kFadeWidth = 100;
/// Wider than what shows of it, so that labels that cross into the cached picture are whole.
constexpr int kNameStripWidth = kNameRight + 150;

constexpr QSize kTagIconSize(12, 16);
// An alpha of 64 is about a quarter opaque, so what lies beneath shows through.
constexpr QColor kSubAxisColor(0, 158, 53, 64);
constexpr int kBoxLineInset = 3;

// The padding is the sum for both sides: 15 pixels of lead on the left leave 12 on the right.
constexpr int kTimeBoxPadding = 27;
constexpr int kTimeBoxLead = 15;
constexpr int kTimeBoxRadius = 3;
constexpr int kTimeBoxGap = 7;
constexpr int kCalendarIconSize = 14;

// Takes a brush rather than a colour so that BuildNameStrip() can pass a gradient.
void DrawRule(QPainter& painter, const QBrush& brush, double left, double right, double y)
{
    painter.setPen(QPen(brush, 1));
    painter.drawLine(QLineF(left, y, right, y));
}

} // namespace

// Worked out anew on each call from the style, the mode and the sub-axis, so a change to any of
// them takes effect without a refresh. The order matters, as later bands build on earlier ones.
AxisLayout YvTimeAxisKpPrivate::Layout() const
{
    AxisLayout layout;
    layout.util = {0, m_style.utilRegionHeight};
    layout.time = {m_style.utilRegionHeight, m_style.timeRegionHeight};
    layout.tickTop = layout.time.top + m_core.mode.band;
    layout.play = {layout.tickTop + AxisLayout::kPlayInset, m_style.playRegionHeight};
    layout.bars = m_own.subAxisShown ? MainBand() : Band{layout.tickTop, m_style.playRegionHeight};
    // Leaves one pixel free at both ends: with bars from y 30 and a play region down to 70, the
    // lines start at 31, are 38 high and end at 69.
    layout.lines = {layout.bars.top + 1, layout.play.Bottom() - layout.bars.top - 2};
    layout.pointBase = layout.bars.Bottom() - AxisLayout::kPlayInset;
    return layout;
}

/// What the sub-axis leaves of the time region.
Band YvTimeAxisKpPrivate::MainBand() const
{
    // With a time region of 60, a sub-axis of 20 and a dividing line of 1, the main band keeps 39
    // pixels; with the sub-axis hidden it has all 60.
    const int taken = m_own.subAxisShown ? m_style.subAxisTimeRegionHeight + m_style.dividingLineHeight : 0;
    return {m_style.utilRegionHeight, m_style.timeRegionHeight - taken};
}

// Measured up from the bottom and valid while the sub-axis is hidden too, because Ruler() places
// the labels by it.
Band YvTimeAxisKpPrivate::SubAxisBand() const
{
    return {m_style.Height() - m_style.subAxisTimeRegionHeight, m_style.subAxisTimeRegionHeight};
}

QRectF YvTimeAxisKpPrivate::NameRect() const
{
    return MainBand().Between(kNameLeft, kNameRight).adjusted(0, 2, 0, -1);
}

QRectF YvTimeAxisKpPrivate::SubAxisNameRect() const
{
    return SubAxisBand().Between(kNameLeft, kNameRight).adjusted(0, 1, 0, -2);
}

QRectF YvTimeAxisKpPrivate::TagIconRect(qint64 time) const
{
    // Centred on the time, at the top of the bars. HoverTagLocks() uses the same rectangle, so
    // hovering follows any change of size or place.
    return {QPointF(m_core.Mapping().X(time) - kTagIconSize.width() * 0.5, Layout().bars.top), kTagIconSize};
}

QRectF YvTimeAxisKpPrivate::BoxSelRect() const
{
    const TimeMapping mapping = m_core.Mapping();
    return Layout().bars.Between(mapping.X(m_core.mode.box.start), mapping.X(m_core.mode.box.end));
}

// The one source for where an edge's icon is: painting, hit tests, the limits of a drag and the
// out-of-sight reports all use it.
QRectF YvTimeAxisKpPrivate::BoxEdgeRect(Edge edge) const
{
    const bool isLeft = edge == Edge::Left;
    const double x = m_core.Mapping().X(isLeft ? m_core.mode.box.start : m_core.mode.box.end);
    const QPixmap& icon = isLeft ? m_style.maskLeftBorderIcon : m_style.maskRightBorderIcon;
    return BorderIconRect(icon, std::round(x), IconPlace::OnBorder, Layout().bars);
}

bool YvTimeAxisKpPrivate::IsBoxSelEdgeOutside(Edge edge) const
{
    const QRectF icon = BoxEdgeRect(edge);
    // An edge counts as outside once its whole icon has left the widget; a partly visible icon is
    // still in sight.
    return icon.right() < 0 || icon.left() > m_pAxis->width();
}

QString YvTimeAxisKpPrivate::TimeText(qint64 time) const
{
    return QDateTime::fromMSecsSinceEpoch(time).toString(m_own.timeFormat);
}

QString YvTimeAxisKpPrivate::SubAxisCaption()
{
    return QObject::tr("All");
}

RulerLook YvTimeAxisKpPrivate::Ruler(const Canvas& canvas) const
{
    const QRect labels = SubAxisNameRect().toRect();
    RulerLook look(m_style, Layout(), {labels.top(), labels.height()}, -ZoneOffset());
    look.shortColors = {m_style.timeShortGraduColor, m_style.timeShortGraduColor};
    look.localeLabels = false;
    if (CountsDays())
        look.CountDaysFrom(canvas.window, m_pAxis->font());
    return look;
}

void YvTimeAxisKpPrivate::PaintRegions(QPainter& painter, double width) const
{
    PaintBands(painter, width);
    if (m_style.timeRegionBordeColor.isValid())
        DrawRule(painter, m_style.timeRegionBordeColor, 0, width, m_style.utilRegionHeight);
    FillIfValid(painter, PlayRegionRect(), m_style.playRegionColor);
}

// Shared by the cached picture and the name strip. The line along the top of the time region is
// left to the callers, because the strip fades it in.
void YvTimeAxisKpPrivate::PaintBands(QPainter& painter, double width) const
{
    if (m_style.baseBordeColor.isValid())
        DrawRule(painter, m_style.baseBordeColor, 0, width, 0);
    // Without a valid time region colour the dividing line is left out as well.
    if (!m_style.timeRegionColor.isValid())
        return;

    painter.fillRect(MainBand().Between(0, width), m_style.timeRegionColor);
    if (m_own.subAxisShown) {
        const Band dividingLine{MainBand().Bottom(), m_style.dividingLineHeight};
        painter.fillRect(SubAxisBand().Between(0, width), m_style.timeRegionColor);
        FillIfValid(painter, dividingLine.Between(0, width), m_style.dividingLineColor);
    }
}

void YvTimeAxisKpPrivate::PaintContents(QPainter& painter, const Canvas& canvas) const
{
    const TimeScaleModel& scale = m_core.scale;
    const TimedZoom& zoom = m_own.zoom;
    // While a zoom runs, the ruler is drawn between the gear it left and the one it is heading
    // for, by the progress so far. A ruler that counts days is drawn in the current gear instead.
    if (m_zoomTimer.isActive() && !CountsDays()) {
        DrawScalingGraduation(painter, Ruler(canvas), canvas, scale.GearAt(zoom.FromGear()),
                              scale.GearAt(zoom.ToGear()), zoom.Progress());
    } else {
        DrawGraduation(painter, Ruler(canvas), canvas, scale.CurrentGear());
    }
    PaintLayers(painter, canvas);
}

void YvTimeAxisKpPrivate::PaintLayers(QPainter& painter, const Canvas& canvas) const
{
    const LayerPainter layers(painter, canvas, Layout(), m_core.records);
    layers.DrawSegments();
    if (m_own.subAxisShown)
        layers.DrawSpans(m_own.subAxis, SubAxisBand(), kSubAxisColor);
    layers.DrawFindings();
}

void YvTimeAxisKpPrivate::BuildNameStrip()
{
    const TimeMapping mapping = m_core.Mapping();
    // PaintFrame() compares this with the start of the view to tell whether the strip is out of
    // date.
    m_own.nameStripStart = mapping.origin;
    PreparePixmap(m_own.nameStrip, {kNameStripWidth, m_style.Height()}, m_pAxis->devicePixelRatioF(),
                  m_style.baseColor);
    // A painter cannot be opened on a null pixmap.
    if (m_own.nameStrip.isNull())
        return;

    QPainter painter(&m_own.nameStrip);
    PaintBands(painter, kNameStripWidth);
    if (const QColor border = m_style.timeRegionBordeColor; border.isValid()) {
        // The border goes from fully transparent at x 92 to its own colour at 192, and keeps that
        // to the strip's end.
        QLinearGradient fade(kNameRight, 0, kNameRight + kFadeWidth, 0);
        fade.setColorAt(0, QColor(border.red(), border.green(), border.blue(), 0));
        fade.setColorAt(1, border);
        DrawRule(painter, fade, kNameRight, kNameStripWidth, m_style.utilRegionHeight);
    }
    PaintNames(painter);
    FillIfValid(painter, PlayRegionRect(), m_style.playRegionColor);

    const Canvas ruler{mapping, {mapping.origin, mapping.TimeAt(kNameStripWidth)}, kNameStripWidth};
    DrawStripGraduation(painter, Ruler(ruler), ruler, m_core.scale.CurrentGear(), kNameRight, kFadeWidth);

    // Points are grouped from where the cached picture starts, so that both show the same bars.
    const Span cached = m_cache.Window();
    // The window ends with the cached picture or with the strip, whichever comes first.
    PaintLayers(painter, {mapping, {cached.start, std::min(cached.end, ruler.window.end)}, kNameStripWidth});
}

void YvTimeAxisKpPrivate::PaintNames(QPainter& painter) const
{
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.setFont(ApplicationFont(RulerLook::kLabelPixelSize));
    painter.setPen(m_style.nameFontColor);
    painter.drawText(NameRect(), kFlags,
                     painter.fontMetrics().elidedText(m_own.displayName, Qt::ElideRight, kNameWidth));
    if (m_own.subAxisShown)
        painter.drawText(SubAxisNameRect(), kFlags, SubAxisCaption());
}

void YvTimeAxisKpPrivate::PaintFrame(OverlayPainter& painter, bool cacheIsNew)
{
    if (m_own.nameStripShown) {
        // The strip holds the ruler at fixed pixels, so each shift of the view makes it stale,
        // even if the cached picture can still be used.
        if (cacheIsNew || m_own.nameStripStart != m_core.scale.ViewStart())
            BuildNameStrip();
        painter.drawPixmap(0, 0, m_own.nameStrip);
    }
    // With the strip shown, copying starts at x 192 and covers the strip's last 50 pixels.
    CopyCache(painter, m_own.nameStripShown ? kNameRight + kFadeWidth : 0);
    PaintTagLocks(painter);

    const ModeState& mode = m_core.mode;
    if (mode.ShowsPick())
        PaintPick(painter);
    else if (mode.Is(ModeBoxSelect))
        PaintBox(painter);
    else if (mode.Is(ModeMask) || mode.Is(ModeBubble))
        painter.DrawBorderedRange(mode.Is(ModeMask) ? mode.mask : mode.bubble, OverlayPainter::BorderIcons::Outside);
    if (mode.Is(ModeBubble))
        painter.DrawBubbles({true});

    if (ShowsCentre())
        PaintCentre(painter);
    if (mode.Is(ModeNone) && m_core.pointer.inside && !m_core.pointer.pressed)
        PaintMouseLine(painter);
    // The line's time is in seconds, whereas the axis counts in milliseconds.
    if (m_own.renderLineSeconds != kNone)
        painter.DrawLine(painter.X(m_own.renderLineSeconds * kSecond), {1, m_style.Height() - 1},
                         m_style.mouseLineColor);
}

void YvTimeAxisKpPrivate::PaintTagLocks(OverlayPainter& painter) const
{
    const std::vector<TagLockEntry>& entries = m_own.tagLocks.Entries();
    // Locks are drawn in a first pass of their own, so that no lock covers a tag, whatever the
    // order of the entries.
    for (const TagLockEntry& lock : entries) {
        if (lock.IsTag() || !painter.IsInSight(lock.invRange))
            continue;
        const double left = painter.X(lock.invRange.start);
        // A lock is at least one pixel wide: one from x 100 to 100.2 is drawn from 100 to 101, and
        // so stays visible when zoomed out.
        const QRectF rect = painter.Layout().bars.Between(left, std::max(painter.X(lock.invRange.end), left + 1));
        painter.fillRect(rect, QBrush(lock.bHovered ? m_style.lockRegionHoverColor : m_style.lockRegionColor));
    }
    for (const TagLockEntry& tag : entries) {
        if (tag.IsTag() && painter.IsInSight({tag.llTagTime, tag.llTagTime}))
            painter.drawPixmap(TagIconRect(tag.llTagTime).toRect(),
                               tag.bHovered ? m_style.tagHoverIcon : m_style.tagNormalIcon);
    }
}

void YvTimeAxisKpPrivate::PaintPick(OverlayPainter& painter) const
{
    const ModeState& mode = m_core.mode;
    const AxisLayout& layout = painter.Layout();
    painter.DrawStoredRanges();
    painter.DrawPick(mode.Is(ModeArrowCut) ? layout.bars : Band{layout.tickTop, layout.play.height});
    // Between picks a line marks where the next one would start, provided the pointer is inside
    // and a range is already valid.
    if (mode.PicksLikeLock() && mode.range.valid() && !mode.pickOpen && m_core.pointer.inside)
        painter.DrawLine(m_core.pointer.position.x(), layout.lines, m_style.lockBorderColor);
    painter.DrawPointerText(PointerText(), layout.util);
}

void YvTimeAxisKpPrivate::PaintBox(OverlayPainter& painter) const
{
    const Span& box = m_core.mode.box;
    const Band& bars = painter.Layout().bars;
    painter.FillRange(box, bars, m_style.selectRegionColor);
    painter.drawPixmap(BoxEdgeRect(Edge::Left).toRect(), m_style.maskLeftBorderIcon);
    painter.drawPixmap(BoxEdgeRect(Edge::Right).toRect(), m_style.maskRightBorderIcon);

    // For a box from x 100 to 200 the white lines run from 103 to 197, on the first and last pixel
    // rows of the bars.
    const int left = ToPixel(painter.X(box.start) + kBoxLineInset);
    const int right = ToPixel(painter.X(box.end) - kBoxLineInset);
    for (const int y : {bars.top, bars.Bottom() - 1})
        DrawRule(painter, Qt::white, left, right, y);
}

void YvTimeAxisKpPrivate::PaintCentre(OverlayPainter& painter)
{
    QFont font = ApplicationFont(kCentreTextPixelSize);
    font.setBold(true);
    painter.setFont(font);
    const QString text = TimeText(m_core.scale.Centre());
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    // Measured once and kept, so the box does not change its width as the digits change. It has to
    // go back to 0 for a new format to be measured.
    if (m_own.timeTextWidth == 0)
        m_own.timeTextWidth = textWidth;

    const int calendarRoom = m_calendar.enabled ? kCalendarIconSize + kTimeBoxGap : 0;
    const int seekRoom = ShowsSeekIcon() ? kTimeBoxGap + kSeekButtonSize : 0;
    // With the calendar on, a text of 130 and no seek icon this gives 27 + 14 + 7 + 130 = 178, so
    // around a centre at x 400 the box runs from 311 to 489.
    const int boxWidth = kTimeBoxPadding + calendarRoom + m_own.timeTextWidth + seekRoom;
    const int halfBox = boxWidth / 2;
    const double centreX = painter.X(m_core.scale.Centre());
    const Band& util = painter.Layout().util;
    // The right end is counted from the left one, so an odd width does not lose a pixel to the
    // halving. OnPress() and OnMove() test against this area.
    m_calendar.area = util.Between(centreX - halfBox, centreX - halfBox + boxWidth);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_style.calendarBgColor);
    painter.drawRoundedRect(m_calendar.area, kTimeBoxRadius, kTimeBoxRadius);

    const auto drawIcon = [&](int left, int size, const QPixmap& icon) {
        // Leaves out the top of the util region, which holds because Layout() puts that region at
        // y 0.
        painter.drawPixmap(left, (util.height - size) / 2, size, size, icon);
    };
    const int contentLeft = ToPixel(m_calendar.area.left() + kTimeBoxLead);
    if (m_calendar.enabled)
        drawIcon(contentLeft, kCalendarIconSize, m_calendar.Icon(m_style));
    const int textLeft = contentLeft + calendarRoom;
    m_calendar.textRect = util.Between(textLeft, textLeft + textWidth);
    painter.setPen(m_calendar.TextColor(m_style));
    painter.drawText(m_calendar.textRect, Qt::AlignCenter, text);
    if (ShowsSeekIcon())
        drawIcon(textLeft + textWidth + kTimeBoxGap, kSeekButtonSize, SeekIcon(painter));

    painter.DrawLine(centreX, painter.Layout().time, m_style.playIndicatorColor);
}

/// Also reports a pointer that has entered or left the play region straight up or down.
void YvTimeAxisKpPrivate::PaintMouseLine(OverlayPainter& painter)
{
    // Asks for the cursor's present place, as the check concerns where it is now and not where the
    // last move event left it.
    const QPoint cursor = m_pAxis->mapFromGlobal(QCursor::pos());
    if (!PlayRegionRect().contains(cursor))
        return ReportLeaveOnce();

    // The same inset is taken off the height, so the line ends at the bottom of the axis whether
    // it starts at 1 or below the util region.
    const int top = (m_own.longMouseLine ? 0 : m_style.utilRegionHeight) + 1;
    painter.DrawLine(m_core.pointer.position.x(), {top, m_style.Height() - top}, m_style.mouseLineColor);
    // Only when a leave was the last thing reported, so that repaints with the pointer at rest do
    // not repeat the signal.
    if (m_own.leaveReported && !m_core.glide.IsRunning())
        ReportPointerAt(m_core.TimeAt(cursor.x()));
}

} // namespace YVGUI
