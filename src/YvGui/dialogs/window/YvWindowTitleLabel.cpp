/*
 * Paints a title, or the label's pixmap if it has one, in place of QLabel's own painting. The full
 * text is kept apart from QLabel::text() and shortened only while painting, so GetFullText()
 * returns it uncut. Centred content is aimed at the middle of the parent, not of the label.
 */
#include <YvGui/dialogs/window/YvWindowTitleLabel.h>

#include <YvGui/theme/ResourceCache_p.h>

#include <QStylePainter>

namespace YVGUI {

namespace {

constexpr int kSpareWidth = 12;

struct Placement
{
    QRect rect;
    Qt::Alignment alignment;
};

/// Puts the middle of something \a width wide at \a centre, or as near to it as \a room allows.
Placement CentredAt(int centre, int width, Placement room)
{
    // In a room from 0 to 199, something 120 wide centred at 100 gets 40 to 160. Centred at 150 it
    // would reach 210, so it keeps the whole room and is aligned right instead.
    const int half = width / 2;
    const Qt::Alignment vertical = room.alignment & ~Qt::AlignHCenter;
    if (centre + half > room.rect.right())
        return {room.rect, vertical | Qt::AlignRight};
    if (centre - half < room.rect.left())
        return {room.rect, vertical | Qt::AlignLeft};

    room.rect.setLeft(centre - half);
    room.rect.setRight(centre + half);
    return room;
}

} // namespace

YvWindowTitleLabel::YvWindowTitleLabel(QWidget* parent)
    : QLabel(parent)
{
}

void YvWindowTitleLabel::SetFullText(const QString& text)
{
    m_fullText = text;
    // QLabel does not know this text, so its size hint does not follow it; only a repaint is
    // needed.
    update();
}

QString YvWindowTitleLabel::GetFullText() const
{
    return m_fullText;
}

void YvWindowTitleLabel::SetTextColor(const QString& color)
{
    if (!color.isEmpty())
        setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(color));
    update();
}

void YvWindowTitleLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull() && m_fullText.isEmpty())
        return;

    QString text = m_fullText;
    // Taken from the full text, before any shortening, so the cut text keeps the same direction.
    const bool rightToLeft = text.isRightToLeft();
    const int width = picture.isNull() ? fontMetrics().horizontalAdvance(text) : LogicalSize(picture).width();
    Placement place{contentsRect() - (QMargins() + margin()),
                    QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment())};
    if (!(place.alignment & Qt::AlignHCenter)) {
        // In 200 pixels, a text 190 wide exceeds the limit with its 12 spare and is cut to 188.
        if (width + kSpareWidth > place.rect.width())
            text = fontMetrics().elidedText(text, Qt::ElideRight, place.rect.width() - kSpareWidth);
    } else if (width < place.rect.width() && parentWidget()) {
        // The parent's centre is mapped into the label's coordinates: 199 in the parent is 183 for
        // a label at x 16.
        place = CentredAt(mapFromParent(parentWidget()->rect().center()).x(), width, place);
    }

    QStylePainter painter(this);
    drawFrame(&painter);
    const int flags = int(place.alignment) | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    if (picture.isNull())
        painter.drawItemText(place.rect, flags, palette(), isEnabled(), text, foregroundRole());
    else
        painter.drawItemPixmap(place.rect, flags, picture);
}

} // namespace YVGUI

#include "moc_YvWindowTitleLabel.cpp"
