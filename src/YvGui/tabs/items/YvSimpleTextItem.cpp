/*
 * Paints a line or block of text over an optional background, all within boundingRect(). That box
 * is the rectangle from SetRect() if valid, and the base class's text bounds otherwise; drawing,
 * shape and hit tests all start from it. The setters mostly just store values for the next
 * paint().
 */
#include <YvGui/tabs/items/YvSimpleTextItem.h>

#include <QPainter>
#include <QPainterPath>

namespace YVGUI {

namespace {

qreal PercentOf(qreal length, int percent)
{
    return length * percent / 100;
}

} // namespace

class YvSimpleTextItemPrivate
{
public:
    void PaintBackground(QPainter& painter, const QRectF& box) const;

    QRectF m_rect;
    QColor m_color;
    QColor m_secondColor;
    int m_percent = 0;
    bool m_twoColors = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double m_radius = 0;
    bool m_wordWrap = false;
};

void YvSimpleTextItemPrivate::PaintBackground(QPainter& painter, const QRectF& box) const
{
    // A 100 x 20 box limits a radius of 15 to 10, and a negative radius gives square corners.
    const qreal radius = qBound(0.0, m_radius, qMin(box.width(), box.height()) / 2);
    const auto fill = [&](const QRectF& part, const QColor& color) {
        painter.save();
        // Each colour draws the whole rounded box, cut to its own part. So only the outer corners
        // are round, and the line between the colours is straight.
        painter.setClipRect(part, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(box, radius, radius);
        painter.restore();
    };

    // With two colours, a box 200 wide and 30 percent split at 60. With one colour the split is
    // the full width, which leaves no second part to fill.
    const qreal split = m_twoColors ? PercentOf(box.width(), qBound(0, m_percent, 100)) : box.width();
    if (split > 0)
        fill(QRectF(box.topLeft(), QSizeF(split, box.height())), m_color);
    if (split < box.width() && m_secondColor.isValid())
        fill(box.adjusted(split, 0, 0, 0), m_secondColor);
}

YvSimpleTextItem::YvSimpleTextItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsSimpleTextItem(text, parent)
    , m_d(std::make_unique<YvSimpleTextItemPrivate>())
{
    // The base class starts with no pen, and paint() draws the text with pen(), so it would be
    // invisible without this.
    setPen(QPen(Qt::black));
}

YvSimpleTextItem::~YvSimpleTextItem() = default;

void YvSimpleTextItem::SetRect(const QRectF& rect)
{
    // Has to come before the change, because the scene still needs the old bounds, which
    // boundingRect() reads from m_rect.
    prepareGeometryChange();
    m_d->m_rect = rect;
}

void YvSimpleTextItem::SetBackgroundColor(const QColor& color)
{
    m_d->m_color = color;
}

void YvSimpleTextItem::SetBackgroundColor(bool twoColors, const QColor& color, const QColor& secondColor, int percent)
{
    m_d->m_twoColors = twoColors;
    m_d->m_color = color;
    m_d->m_secondColor = secondColor;
    m_d->m_percent = percent;
}

void YvSimpleTextItem::SetRectRadius(const double& radius)
{
    m_d->m_radius = radius;
}

void YvSimpleTextItem::SetTextPen(const QPen& pen)
{
    setPen(pen);
}

void YvSimpleTextItem::SetWordWrap(bool wrap)
{
    m_d->m_wordWrap = wrap;
}

void YvSimpleTextItem::SetAlignment(Qt::Alignment alignment)
{
    // The value later goes to drawText() as flags, so bits other than alignment are dropped.
    m_d->m_alignment = alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
}

QRectF YvSimpleTextItem::boundingRect() const
{
    return m_d->m_rect.isValid() ? m_d->m_rect : QGraphicsSimpleTextItem::boundingRect();
}

QRectF YvSimpleTextItem::boundingRect(bool left, int percent) const
{
    QRectF part = boundingRect();
    if (!m_d->m_rect.isValid())
        return part;

    if (left)
        part.setWidth(PercentOf(part.width(), percent));
    else
        part.setLeft(PercentOf(part.width(), percent));
    return part;
}

// The whole box takes part in hit tests and collisions, even where neither text nor background is
// drawn.
QPainterPath YvSimpleTextItem::shape() const
{
    QPainterPath outline;
    outline.addRect(boundingRect());
    return outline;
}

bool YvSimpleTextItem::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void YvSimpleTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = boundingRect();
    // The background goes first so that the text lies on top of it.
    if (m_d->m_color.isValid() && box.isValid())
        m_d->PaintBackground(*painter, box);

    painter->setFont(font());
    painter->setPen(pen());
    if (m_d->m_wordWrap) {
        painter->drawText(box, int(m_d->m_alignment) | Qt::TextWordWrap, text());
        return;
    }
    // The text's own bounds hold it, though cutting them to whole pixels may suggest otherwise.
    const QString shown = m_d->m_rect.isValid() ? painter->fontMetrics().elidedText(
                              text(), Qt::ElideRight, int(box.width()), Qt::TextSingleLine | Qt::TextShowMnemonic)
                                                : text();
    painter->drawText(box, int(m_d->m_alignment), shown);
}

} // namespace YVGUI
