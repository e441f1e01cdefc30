#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>

class QGraphicsWidget;
class QPainter;

namespace YVGUI {

class YvCheckBoxItem;

/// What the two kinds of card share: the frame in its states, and the check box.
class CardCore
{
public:
    /// The height of a card's band of buttons, and so the least height of any card.
    static constexpr int kBandHeight = 56;

    explicit CardCore(QGraphicsWidget* card);

    /// Lets the card be hovered and selected. Call it once the card is fully built.
    void SetUpCard();

    /// Makes a check box, which from now on is the card's.
    YvCheckBoxItem* AddCheckBox(const QPointF& position);
    void SetChecked(bool checked);
    bool IsChecked() const;
    void SetPressed(bool pressed);

    void PaintFrame(QPainter& painter, bool hovered) const;

private:
    QColor BorderColor(bool hovered) const;

    QGraphicsWidget* const m_card;
    const QColor m_selectedBorder;
    const QColor m_hoverBorder;
    const QColor m_pressedBorder;
    const QColor m_background;
    bool m_pressed = false;
    QPointer<YvCheckBoxItem> m_checkBox;
};

} // namespace YVGUI
