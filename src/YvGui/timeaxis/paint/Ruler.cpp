/*
 * Paints the ticks and time labels of an axis. Each drawing function has RulerPainter walk a gear
 * into ticks, and PlaceLabels gives those ticks label boxes that fit on the canvas. Plain drawing
 * can thin crowded labels, scaling cross-fades the marks of two gears, and the strip fades its
 * marks in along the axis. Ticks and labels must stay in time order throughout, because the
 * cross-fade and the strip's pairing of labels with ticks both rely on it.
 */
#include <YvGui/timeaxis/paint/Ruler_p.h>

#include <YvGui/theme/services/DateTime.h>

#include <QApplication>
#include <QPainter>

namespace YVGUI::Axis {

namespace {

using Ticks = std::vector<Tick>;
using Labels = std::vector<GraduationLabel>;

/// Every label is taken to be as wide as that of this moment, so that they do not jitter.
constexpr qint64 kSampleSeconds = 965664000;
constexpr size_t kLabelsNeverThinned = 2;

QPen FadedPen(QColor color, double strength)
{
    // Scales the colour's own alpha instead of replacing it, so a half-transparent colour (0.5) at
    // strength 0.5 ends at 0.25.
    if (strength < 1)
        color.setAlphaF(color.alphaF() * strength);
    return {color, 1};
}

Ticks OfLength(const Ticks& ticks, bool isLong)
{
    Ticks chosen;
    std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(chosen),
                 [isLong](const Tick& tick) { return tick.IsLong() == isLong; });
    return chosen;
}

// Boxes that merely touch count as crowding. The label of a day never crowds, whatever it
// overlaps.
bool Crowds(const GraduationLabel& label, const GraduationLabel& previous)
{
    return label.kind != Tick::Day && label.rect.left() <= previous.rect.right();
}

/// Calls \a draw with what both lists have, then with what only \a to has, then with what only \a from has.
template<typename Item, typename Draw>
void CrossFade(const std::vector<Item>& from, const std::vector<Item>& to, double progress, Draw draw)
{
    // Items match by time alone, even if their kind or box differs. The set algorithms need both
    // lists sorted by this same order.
    const auto earlier = [](const Item& a, const Item& b) { return a.time < b.time; };
    std::vector<Item> kept, coming, going;
    // The intersection copies from its first list, so what both have is drawn with the data of
    // from.
    std::set_intersection(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(kept), earlier);
    std::set_difference(to.begin(), to.end(), from.begin(), from.end(), std::back_inserter(coming), earlier);
    std::set_difference(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(going), earlier);
    // At progress 0.25 the shared items are drawn in full, the coming ones at 0.25 and the going
    // ones at 0.75.
    draw(kept, 1.0, false);
    draw(coming, progress, true);
    draw(going, 1 - progress, false);
}

// Holds only references, so the painter, look and canvas must outlive it.
class RulerPainter
{
public:
    enum Reflection { WithReflection, WithoutReflection };

    RulerPainter(QPainter& painter, const RulerLook& look, const Canvas& canvas)
        : m_painter(painter)
        , m_look(look)
        , m_canvas(canvas)
    {
        // The font stays set on the caller's painter afterwards.
        painter.setFont(look.font);
    }

    Ticks Walk(const ScaleGear& gear) const { return WalkGraduation(gear, m_canvas.window, m_look.dayAnchor); }

    /// All \a ticks must be of one length.
    void DrawTicks(const Ticks& ticks, double strength, Reflection reflection) const
    {
        // The test for emptiness has to come first, since the others read the first tick.
        if (ticks.empty() || m_look.longTicks.height <= 0 || !(ticks.front().IsLong() || m_look.hasShortTicks))
            return;
        const RulerLook::TickColors& colors = ticks.front().IsLong() ? m_look.longColors : m_look.shortColors;
        // With reflections, the line and its reflection lie half a pixel to either side of the
        // tick. The line keeps that shift even when the reflection is left out, so it does not
        // jump sideways when scaling starts or ends.
        DrawLines(ticks, m_look.reflects ? -0.5 : 0, FadedPen(colors.line, strength));
        if (m_look.reflects && reflection == WithReflection)
            DrawLines(ticks, 0.5, FadedPen(colors.reflection, strength));
    }

    void DrawLabels(const Labels& labels, const QString& format, double strength) const
    {
        m_painter.setPen(FadedPen(m_look.labelColor, strength));
        for (const GraduationLabel& label : labels) {
            const QDateTime time = QDateTime::fromMSecsSinceEpoch(label.time);
            const QString text = m_look.localeLabels ? DateTimeLocaleConvert(time, format) : time.toString(format);
            m_painter.drawText(label.rect, text, QTextOption(m_look.alignment));
        }
    }

private:
    void DrawLines(const Ticks& ticks, double shift, const QPen& pen) const
    {
        // Both lengths start at the same top, and short ticks end higher. The first tick decides
        // for the whole list, which is why lengths must not be mixed.
        const int bottom = m_look.longTicks.Bottom() - 1 - (ticks.front().IsLong() ? 0 : m_look.shortTicksShorterBy);
        QVector<QLineF> lines;
        for (const Tick& tick : ticks) {
            const double x = m_canvas.mapping.X(tick.time) + shift;
            lines.append(QLineF(x, m_look.longTicks.top, x, bottom));
        }
        m_painter.setPen(pen);
        m_painter.drawLines(lines);
    }

    QPainter& m_painter;
    const RulerLook& m_look;
    const Canvas& m_canvas;
};

} // namespace

QFont ApplicationFont(int pixelSize)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

// A style without a valid reflection colour turns reflections off. The short ticks copy
// longColors, which must therefore stay declared before shortColors.
RulerLook::RulerLook(const AxisStyle& style, const AxisLayout& layout, const Band& labels, qint64 anchor)
    : dayAnchor(anchor)
    , longTicks{layout.tickTop, style.graduLabelHeight}
    , reflects(style.timeGraduReflectionColor.isValid())
    , longColors{style.timeGraduColor, style.timeGraduReflectionColor}
    , shortColors(longColors)
    , labelBand(labels)
    , labelColor(style.timeFontColor)
{
}

void RulerLook::CountDaysFrom(const Span& window, const QFont& labelFont)
{
    dayAnchor = window.start;
    font = labelFont;
    alignment = Qt::AlignCenter;
}

Labels PlaceLabels(const Ticks& ticks, const QString& format, const RulerLook& look, const Canvas& canvas)
{
    if (look.labelBand.height <= 0)
        return {};

    const QString sample = QDateTime::fromSecsSinceEpoch(kSampleSeconds).toString(format);
    // Two pixels are added to the measured text, and this one width then serves for the whole
    // list.
    const double width = QFontMetricsF(look.font).horizontalAdvance(sample) + 2;
    Labels labels;
    for (const Tick& tick : ticks) {
        const double x = canvas.mapping.X(tick.time);
        // A label must fit as if centred on its tick, whatever the lead and stretch are. With a
        // width of 40 on a canvas of 400, ticks from 20 to 380 get one.
        if (tick.HasLabel() && x >= width / 2 && x + width / 2 <= canvas.width) {
            // With the default lead of 0.5 and stretch of 1, a label 40 wide at x 100 gets a box
            // from 80 to 120.
            const double left = x - width * look.labelLead;
            labels.push_back({tick.time, tick.kind, look.labelBand.Between(left, left + width * look.labelStretch)});
        }
    }
    return labels;
}

Labels ThinLabels(const Labels& labels)
{
    Labels kept;
    for (const GraduationLabel& label : labels) {
        // Compares with the last label kept, not the last one seen, so a dropped label cannot push
        // out the next. For boxes 40 wide starting at 0, 30, 60 and 90, the first two stay, 60
        // goes as it lies before 70, and 90 stays.
        if (kept.size() < kLabelsNeverThinned || !Crowds(label, kept.back()))
            kept.push_back(label);
    }
    return kept;
}

void DrawGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& gear)
{
    const RulerPainter ruler(painter, look, canvas);
    const Ticks ticks = ruler.Walk(gear);
    for (const bool isLong : {true, false})
        ruler.DrawTicks(OfLength(ticks, isLong), 1, RulerPainter::WithReflection);

    const Labels labels = PlaceLabels(ticks, gear.format, look, canvas);
    ruler.DrawLabels(look.thins ? ThinLabels(labels) : labels, gear.format, 1);
}

void DrawScalingGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& from,
                           const ScaleGear& to, double progress)
{
    const RulerPainter ruler(painter, look, canvas);
    const Ticks fromTicks = ruler.Walk(from);
    const Ticks toTicks = ruler.Walk(to);
    for (const bool isLong : {true, false}) {
        // Lengths are faded separately, so a tick that is long in one gear and short in the other
        // fades out at its old length while it fades in at its new one.
        CrossFade(OfLength(fromTicks, isLong), OfLength(toTicks, isLong), progress,
                  [&](const Ticks& ticks, double strength, bool) {
                      ruler.DrawTicks(ticks, strength, RulerPainter::WithoutReflection);
                  });
    }
    CrossFade(PlaceLabels(fromTicks, from.format, look, canvas), PlaceLabels(toTicks, to.format, look, canvas),
              progress, [&](const Labels& labels, double strength, bool coming) {
                  // Labels that both gears have keep the old format until the scaling is over.
                  // Only the coming ones use the new format.
                  ruler.DrawLabels(labels, coming ? to.format : from.format, strength);
              });
}

void DrawStripGraduation(QPainter& painter, const RulerLook& look, const Canvas& canvas, const ScaleGear& gear,
                         double fadeStart, double fadeWidth)
{
    const RulerPainter ruler(painter, look, canvas);
    const Ticks ticks = ruler.Walk(gear);
    const Labels labels = PlaceLabels(ticks, gear.format, look, canvas);

    // The labels are a subset of the ticks in the same order, so one iterator that moves along
    // with the ticks finds them all.
    auto nextLabel = labels.begin();
    const GraduationLabel* previous = nullptr;
    for (const Tick& tick : ticks) {
        // This must run before faded-out ticks are skipped. Otherwise a label left of the fade
        // would hold the iterator back, and no later label would match its tick.
        const GraduationLabel* label =
            nextLabel != labels.end() && nextLabel->time == tick.time ? &*nextLabel++ : nullptr;
        // With a start of 100 and a width of 50, a tick at 125 is drawn at 0.5, one at 150 or
        // beyond in full, and one at 100 or before not at all.
        const double strength = std::min(1.0, (canvas.mapping.X(tick.time) - fadeStart) / fadeWidth);
        if (strength <= 0)
            continue;

        ruler.DrawTicks({tick}, strength, RulerPainter::WithReflection);
        // Here only the label of the very last tick can crowd one out.
        previous = label && previous && Crowds(*label, *previous) ? nullptr : label;
        // By now previous stands for the current tick: its label, or null if it has none or was
        // crowded out.
        if (previous)
            ruler.DrawLabels({*previous}, gear.format, strength);
    }
}

} // namespace YVGUI::Axis
