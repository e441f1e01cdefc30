#pragma once

#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QImage>
#include <QPainter>

namespace Test {

/// Paints \a mark the plain way, over nine times the area of \a image: the yardstick of the overlay.
inline void PaintWholeLattice(QImage& image, const YVGUI::YvWaterMarkManager::WaterMarkData& mark)
{
    QFont font;
    font.setPixelSize(mark.nFontSize);
    const QFontMetrics metrics(font);
    QSize block(0, 0);
    for (const QString& line : mark.strText.split('\n'))
        block = {qMax(block.width(), metrics.horizontalAdvance(line)), block.height() + metrics.height()};

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(mark.nRed, mark.nGreen, mark.nBlue));
    painter.setOpacity(mark.nOpacity / 100.0);
    painter.rotate(-mark.nAngle);
    for (int x = -image.width(); x < 2 * image.width(); x += block.width() + mark.nHSpace) {
        for (int y = -image.height(); y < 2 * image.height(); y += block.height() + mark.nVSpace)
            painter.drawText(QRect({x, y}, block), Qt::AlignLeft | Qt::AlignVCenter, mark.strText);
    }
}

} // namespace Test
