#pragma once

#include <YvGui/Export.h>

#include <QGraphicsSimpleTextItem>

#include <memory>

namespace YVGUI {

/// Plain text in a box, elided or wrapped, on an optional rounded background of one or two colours.
///
/// Set it up before it is shown, or call update() afterwards.
class YVGUI_EXPORT YvSimpleTextItem : public QGraphicsSimpleTextItem
{
public:
    explicit YvSimpleTextItem(const QString& text, QGraphicsItem* parent = nullptr);
    ~YvSimpleTextItem() override;

    /// The box. While it is not valid, the item is as large as its text.
    void SetRect(const QRectF& rect);

    /// An invalid colour, as at first, means no background.
    void SetBackgroundColor(const QColor& color);
    /// With \a twoColors, \a color fills the left \a percent of the box and \a secondColor the rest.
    void SetBackgroundColor(bool twoColors, const QColor& color, const QColor& secondColor, int percent);
    /// The background's corner radius, used up to half the shorter side.
    void SetRectRadius(const double& radius);

    /// The colour of the text; black at first.
    void SetTextPen(const QPen& pen);
    /// Wraps a long text instead of eliding it.
    void SetWordWrap(bool wrap);
    /// Left and vertically centred at first.
    void SetAlignment(Qt::Alignment alignment);

    QRectF boundingRect() const override;
    /// The box cut off at \a percent of its width if \a left; else the box with its left edge moved
    /// to that x. Without a box, the bounds of the text.
    virtual QRectF boundingRect(bool left, int percent) const;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const std::unique_ptr<class YvSimpleTextItemPrivate> m_d;
};

} // namespace YVGUI
