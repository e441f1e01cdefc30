/*
 * Draws ranges, icons, bubbles and the pointer's marks straight onto the axis widget. The
 * constructor begins painting and fixes the mapping and the span in sight, so an object serves one
 * frame and belongs inside the widget's paint event. Painting and MarkAt() both place mark icons
 * with MarkRect(), so an icon is hit where it is drawn. The methods leave their pen and brush set,
 * except DrawBubbles(), which restores the painter's state.
 */
#include <YvGui/timeaxis/paint/OverlayPainter_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QWidget>

namespace YVGUI::Axis {

namespace {

constexpr int kBorderWidth = 2;
constexpr int kTriangleSize = 5;
/// Wider than any icon.
constexpr int kSightMargin = 128;

QFont BubbleFont()
{
    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    QFont font;
    font.setFamily(theme.GetFontDigitFamily());
    // QFont refuses a pixel size of zero or less, so the default size stays if the theme gives
    // none.
    if (const int size = theme.GetFontSize("font-digit-s"); size > 0)
        font.setPixelSize(size);
    font.setBold(true);
    return font;
}

/// An icon stands on the middle of its range, halfway down the time region.
QRect MarkRect(const Span& range, const QSize& size, const TimeMapping& mapping, const AxisLayout& layout)
{
    const int halfWidth = size.width() / 2;
    return {QPoint(ToPixel(mapping.X(range.pos()) - halfWidth), (layout.time.height - size.height()) / 2), size};
}

} // namespace

QPen BorderPen(const QColor& color)
{
    return {color, kBorderWidth};
}

// On an axis 800 wide, a box of 60 around x = 790 would start at 760 and end at 820, so it is
// moved to 740. Around x = 10 it would start at -20, and is moved to 0.
int CentredInside(double x, int boxWidth, int axisWidth)
{
    const int halfWidth = boxWidth / 2;
    const int left = ToPixel(x - halfWidth);
    return left + boxWidth > axisWidth ? axisWidth - boxWidth : std::max(left, 0);
}

qint64 MarkAt(const QPoint& position, const Spans& ranges, const QSize& size, const TimeMapping& mapping,
              const AxisLayout& layout)
{
    // A cheap test in time comes before the exact one in pixels. An icon extends only half its
    // width from its middle, so a whole width on either side misses none.
    const Span reach{mapping.TimeAt(position.x() - size.width()), mapping.TimeAt(position.x() + size.width())};
    for (const Span& range : ranges) {
        if (reach.contain(range.pos()) == 0 && MarkRect(range, size, mapping, layout).contains(position))
            return range.pos();
    }
    return 0;
}

QRect BorderIconRect(const QPixmap& icon, double x, IconPlace place, const Band& bars)
{
    // The lead is how far the icon starts to the left of the border: for an icon 20 wide and a
    // border at 100, it starts at 80, 90 or 100.
    const int lead =
        place == IconPlace::LeftOfBorder ? icon.width() : (place == IconPlace::OnBorder ? icon.width() / 2 : 0);
    return {QPoint(ToPixel(x - lead), bars.TopOfStanding(icon)), icon.size()};
}

// The sight is computed through m_mapping, which must therefore be declared before it. Its pixel
// margin keeps icons whose time lies just off the axis; the extra second covers, at any zoom, the
// half second by which FillRanges() widens a range of no length.
OverlayPainter::OverlayPainter(QWidget* axis, const AxisCore& core, const AxisStyle& style, const AxisLayout& layout)
    : QPainter(axis)
    , m_axis(axis)
    , m_core(core)
    , m_style(style)
    , m_layout(layout)
    , m_mapping(core.Mapping())
    , m_sight(m_mapping.TimeAt(-kSightMargin) - kSecond, m_mapping.TimeAt(axis->width() + kSightMargin) + kSecond)
{
}

void OverlayPainter::FillRange(const Span& range, const Band& band, const QColor& color)
{
    fillRect(band.Between(X(range.start), X(range.end)), QBrush(color));
}

void OverlayPainter::FillRanges(const SpanList& ranges, const QColor& color)
{
    for (const Span& range : ranges.Within(m_sight)) {
        // A range that starts and ends at 10000 ms is filled from 9500 to 10500; without this it
        // would have no width and stay invisible.
        const qint64 margin = range.interval() == 0 ? kSecond / 2 : 0;
        FillRange({range.start - margin, range.end + margin}, m_layout.bars, color);
    }
}

void OverlayPainter::DrawLine(double x, const Band& band, const QColor& color)
{
    setPen(BorderPen(color));
    drawLine(QLineF(x, band.top, x, band.Bottom()));
}

// Both fills come before the icons, so that no range covers an icon. Tag icons are drawn last and
// lie over lock icons where the two meet. The fills use the merged ranges, but the icons go by the
// single ones.
void OverlayPainter::DrawMarkLayers()
{
    if (m_core.tags.shown)
        FillRanges(m_core.tags.ranges.Merged(), m_style.tagRegionColor);
    if (m_core.locks.shown)
        FillRanges(m_core.locks.ranges.Merged(), m_style.lockRegionColor);
    DrawMarks(m_core.locks, m_style.markTimeLockIcon, m_style.markTimeLockHoverIcon);
    DrawMarks(m_core.tags, m_style.markTimeTagIconEx, m_style.markTimeTagOnIconEx);
}

void OverlayPainter::DrawMarks(const MarkLayer& layer, const QPixmap& icon, const QPixmap& hoverIcon)
{
    if (!layer.shown)
        return;
    for (const Span& range : layer.ranges.Ranges()) {
        if (IsInSight(range))
            drawPixmap(MarkRect(range, icon.size(), m_mapping, m_layout), layer.IsHovered(range) ? hoverIcon : icon);
    }
}

void OverlayPainter::DrawStoredRanges()
{
    if (m_core.mode.Is(TimeAxisTypes::ModeLock))
        FillRanges(m_core.locks.ranges.Merged(), m_style.lockRegionColor);
    else if (m_core.mode.Is(TimeAxisTypes::ModeLink))
        FillRanges(m_core.links.Merged(), m_style.lockRegionColor);
}

// The cases follow the course of a pick: a finished range, then a first click that waits for its
// second, then only the pointer. Since valid() demands a length above zero, a range whose ends
// coincide is not filled and falls through to the lines.
void OverlayPainter::DrawPick(const Band& band)
{
    const ModeState& mode = m_core.mode;
    const QColor& fill = mode.PicksLikeLock() ? m_style.lockRegionColor : m_style.selectRegionColor;
    const QColor& border = mode.PicksLikeLock() ? m_style.lockBorderColor : m_style.selectBorderColor;
    if (mode.range.valid()) {
        FillRange(mode.range, band, fill);
        DrawLine(X(mode.range.start), m_layout.lines, border);
        DrawLine(X(mode.range.end), m_layout.lines, border);
    } else if (mode.pickOpen) {
        DrawLine(ToPixel(X(mode.anchor)), m_layout.lines, border);
    } else if (m_core.pointer.inside) {
        DrawLine(m_core.pointer.position.x(), m_layout.lines, border);
    }
}

void OverlayPainter::DrawBorderedRange(const Span& range, BorderIcons icons)
{
    // Outside, the left icon ends where the range starts and the right one begins where it ends,
    // so neither covers the fill. Centred overrides both places.
    const auto drawIcon = [&](const QPixmap& icon, qint64 time, IconPlace outside) {
        const IconPlace place = icons == BorderIcons::Centred ? IconPlace::OnBorder : outside;
        drawPixmap(BorderIconRect(icon, X(time), place, m_layout.bars), icon);
    };
    FillRange(range, m_layout.bars, m_style.selectRegionColor);
    drawIcon(m_style.maskLeftBorderIcon, range.start, IconPlace::LeftOfBorder);
    drawIcon(m_style.maskRightBorderIcon, range.end, IconPlace::RightOfBorder);
}

void OverlayPainter::DrawBubbles(const BubbleLook& look)
{
    save();
    setFont(BubbleFont());
    const BubbleInfoMap& bubbles = m_core.mode.bubbles;
    for (auto bubble = bubbles.begin(); bubble != bubbles.end(); ++bubble) {
        if (!IsInSight({bubble->time, bubble->time}))
            continue;
        // Selected wins over hovered if a marker is both.
        const QPixmap& icon = bubble->selected ? m_style.bubbleSelectedIcon
                                               : (bubble->hovered ? m_style.bubbleHoverIcon : m_style.bubbleNormalIcon);
        const int left = ToPixel(X(bubble->time)) - (look.centred ? icon.width() / 2 : 0);
        // The marker's tip, its lowest tenth, reaches into the bars.
        drawPixmap(QRect(QPoint(left, m_layout.bars.top - 9 * icon.height() / 10), icon.size()), icon);

        const bool active = bubble->selected || bubble->hovered;
        setPen(BorderPen(YvStyleConfigMgr::Instance().GetColor(active ? look.activeTextToken : kBubbleTextToken)));
        // The number is centred in a box of the icon's size that sits a tenth higher than the
        // icon, and so clears the tip. With bars at 60 and an icon 40 high, the icon starts at 24
        // and the box at 20.
        drawText(QRect(QPoint(left, m_layout.bars.top - icon.height()), icon.size()), Qt::AlignCenter,
                 QString::asprintf("%02d", bubble.key()));
    }
    restore();
}

void OverlayPainter::DrawPointerText(const QString& text, const Band& band)
{
    // This asks for the cursor's present place, not for the stored pointer state, which is used
    // only for the position below.
    if (!m_axis->rect().contains(m_axis->mapFromGlobal(QCursor::pos())))
        return;

    // The box is twice as wide as the text, which keeps the text off the edges: 80 pixels of text
    // get a box of 160, so with the pointer at 10 the box starts at 0 and the text at 40.
    const int width = 2 * m_axis->fontMetrics().horizontalAdvance(text);
    const int left = CentredInside(m_core.pointer.position.x(), width, m_axis->width());
    setPen(BorderPen(m_core.mode.Is(TimeAxisTypes::ModeLock) ? m_style.lockBorderColor : m_style.selectBorderColor));
    drawText(band.Between(left, left + width), Qt::AlignCenter, text);
}

void OverlayPainter::DrawHoverTriangle(const QPen& outline)
{
    const PointerState& pointer = m_core.pointer;
    if (!m_core.mode.Is(TimeAxisTypes::ModeNone) || !pointer.inside || pointer.pressed)
        return;

    const double x = pointer.position.x();
    setPen(outline);
    setBrush(m_style.selectBorderColor);
    // The base lies on the upper edge of the widget: for a pointer at 100 it runs from 95 to 105,
    // with the tip 5 pixels below.
    drawPolygon(QPolygonF({{x - kTriangleSize, 0}, {x + kTriangleSize, 0}, {x, kTriangleSize}}));
}

} // namespace YVGUI::Axis
