#pragma once

#include <YvGui/timeaxis/core/AxisCore_p.h>
#include <YvGui/timeaxis/paint/AxisStyle_p.h>

#include <QPainter>

namespace YVGUI::Axis {

/// The pen of the lines and texts that are drawn over an axis.
QPen BorderPen(const QColor& color);

/// The left of a box \a boxWidth wide around \a x, moved to lie within \a axisWidth.
int CentredInside(double x, int boxWidth, int axisWidth);

/// The middle of the first of \a ranges whose icon, of \a size, is at \a position, or 0.
qint64 MarkAt(const QPoint& position, const Spans& ranges, const QSize& size, const TimeMapping& mapping,
              const AxisLayout& layout);

/// Where the icon of a border at \a x stands, on the lower edge of \a bars.
enum class IconPlace { LeftOfBorder, OnBorder, RightOfBorder };
QRect BorderIconRect(const QPixmap& icon, double x, IconPlace place, const Band& bars);

/// Paints one frame on an axis: what changes too often to be cached.
class OverlayPainter : public QPainter
{
public:
    static constexpr char kBubbleTextToken[] = "neutral-fg-oncolor";

    enum class BorderIcons { Outside, Centred };

    struct BubbleLook
    {
        /// Otherwise a marker's left edge is on its time.
        bool centred;
        /// The token of the number on a hovered or selected marker.
        const char* activeTextToken = kBubbleTextToken;
    };

    OverlayPainter(QWidget* axis, const AxisCore& core, const AxisStyle& style, const AxisLayout& layout);

    const AxisLayout& Layout() const { return m_layout; }
    double X(qint64 time) const { return NearScreen(m_mapping.X(time)); }
    /// Whether \a range, or an icon on it, may be in view.
    bool IsInSight(const Span& range) const { return range.end >= m_sight.start && range.start <= m_sight.end; }

    void FillRange(const Span& range, const Band& band, const QColor& color);
    /// Fills \a ranges over the bars. One of no length is drawn a second long.
    void FillRanges(const SpanList& ranges, const QColor& color);
    void DrawLine(double x, const Band& band, const QColor& color);

    /// Draws the shown tag and lock ranges, and their icons.
    void DrawMarkLayers();

    /// Fills the locked ranges in ModeLock, and the linked ones in ModeLink.
    void DrawStoredRanges();
    /// Fills the picked range over \a band. Without one, draws a line at the first click, or else at the pointer.
    void DrawPick(const Band& band);
    void DrawBorderedRange(const Span& range, BorderIcons icons);
    void DrawBubbles(const BubbleLook& look);

    /// Writes \a text into \a band, near the pointer, if the pointer is over the axis.
    void DrawPointerText(const QString& text, const Band& band);
    /// Points down at the pointer from the upper edge, while it hovers in ModeNone.
    void DrawHoverTriangle(const QPen& outline);

private:
    void DrawMarks(const MarkLayer& layer, const QPixmap& icon, const QPixmap& hoverIcon);

    const QWidget* const m_axis;
    const AxisCore& m_core;
    const AxisStyle& m_style;
    const AxisLayout m_layout;
    const TimeMapping m_mapping;
    const Span m_sight;
};

} // namespace YVGUI::Axis
