/*
 * Repeats a text over an area as a turned lattice, and can turn the drawn letters into a region of
 * pixels. PaintTiles() measures the text as one block, asks CellsMeeting() which places touch the
 * area and draws the text at each. LetterPixels::Of() paints the same tiles into a one-bit bitmap
 * and keeps the resulting region under a key, so that an equal request skips the drawing.
 */
#include <YvGui/dialogs/status/WaterMarkTiles_p.h>

#include <QBitmap>
#include <QPainter>

#include <cmath>

namespace YVGUI {

namespace {

using Mark = YvWaterMarkManager::WaterMarkData;

/// Copies of a block in rows and columns that run on in every direction from \a origin.
struct Lattice
{
    QPointF origin;
    QSizeF block;
    QSizeF step;
};

/// The cells of \a lattice that meet \a area once \a turn has been applied to them.
QVector<QRectF> CellsMeeting(const Lattice& lattice, const QTransform& turn, const QRectF& area)
{
    QVector<QRectF> cells;
    // A step of zero or less, which a large negative gap would give, would keep the loops below
    // from ending.
    if (lattice.block.isEmpty() || lattice.step.isEmpty())
        return cells;

    // This upright rectangle encloses the turned area, so the loops also visit cells beyond its
    // slanted edges; the test on the mapped cell drops those.
    const QRectF bounds = turn.inverted().mapRect(area);
    const auto first = [](qreal origin, qreal step, qreal from) {
        return origin + std::ceil((from - origin) / step) * step;
    };
    // Starting up to one block early catches a cell cut by the left edge: with origin 0, step 150,
    // block 100 and left edge 320, ceil(220 / 150) * 150 gives 300, and that cell reaches 400.
    const qreal left = first(lattice.origin.x(), lattice.step.width(), bounds.left() - lattice.block.width());
    const qreal top = first(lattice.origin.y(), lattice.step.height(), bounds.top() - lattice.block.height());
    for (qreal x = left; x < bounds.right(); x += lattice.step.width()) {
        for (qreal y = top; y < bounds.bottom(); y += lattice.step.height()) {
            const QRectF cell({x, y}, lattice.block);
            if (turn.mapRect(cell).intersects(area))
                cells << cell;
        }
    }
    return cells;
}

QSizeF BlockSize(const QString& text, const QFontMetrics& metrics)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return QSize(width, metrics.height() * lines.size());
}

QFont FontOf(const Mark& mark)
{
    QFont font;
    if (mark.nFontSize > 0)
        font.setPixelSize(mark.nFontSize);
    return font;
}

} // namespace

void PaintTiles(QPainter& painter, const Mark& mark, const QRect& area, const QPointF& origin)
{
    const QFont font = FontOf(mark);
    const QSizeF block = BlockSize(mark.strText, QFontMetrics(font));
    const Lattice lattice{origin, block, block + QSizeF(mark.nHSpace, mark.nVSpace)};

    painter.setFont(font);
    // QPainter turns clockwise for a positive angle, so a positive mark angle turns the text
    // counterclockwise. The painter keeps this turn and the font after the call.
    painter.rotate(-qreal(mark.nAngle));
    const QVector<QRectF> cells = CellsMeeting(lattice, painter.transform(), area);
    for (const QRectF& cell : cells)
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, mark.strText);
}

QRegion LetterPixels::Of(const Mark& mark, const QSize& size, qreal ratio)
{
    const Key key(mark.strText, mark.nFontSize, mark.nAngle, mark.nHSpace, mark.nVSpace, FontOf(mark), size, ratio);
    if (key == m_key)
        return m_region;
    // A window that opens mostly takes the shape that the last one made, as dialogs of one size do.
    static LetterPixels last;
    if (key == last.m_key) {
        m_key = key;
        m_region = last.m_region;
        return m_region;
    }

    // The bitmap is sized in device pixels but painted in logical ones: 200 x 100 at a ratio of
    // 1.5 makes 300 x 150.
    QBitmap letters(size * ratio);
    letters.setDevicePixelRatio(ratio);
    letters.clear();
    QPainter painter(&letters);
    painter.setPen(Qt::color1);
    PaintTiles(painter, mark, QRect({}, size), {});
    painter.end();
    m_key = key;
    m_region = QRegion(letters);
    last.m_key = key;
    last.m_region = m_region;
    return m_region;
}

} // namespace YVGUI
