#pragma once

#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QFont>
#include <QPointF>
#include <QRegion>
#include <QSize>

#include <optional>
#include <tuple>

class QPainter;
class QRect;

namespace YVGUI {

/// Draws the tiled text of \a mark where it meets \a area, in the painter's pen, turned by the
/// mark's angle, with the lattice's corner at \a origin.
void PaintTiles(QPainter& painter, const YvWaterMarkManager::WaterMarkData& mark, const QRect& area,
                const QPointF& origin);

/// The pixels of the letters of a watermark, made anew only for another shape than the last.
/// Making the region takes longer than opening a window, and an overlay lays its letters again at
/// each move or resize of what it covers, mostly in the same shape: each overlay keeps its own,
/// because the overlays of a wall of cells of different sizes each ask for a shape of their own,
/// and a new one first takes the shape that was made last in the process, as windows of one size
/// that open one after another ask for the same.
class LetterPixels
{
public:
    /// The device pixels, at \a ratio to a pixel, of the letters of \a mark over \a size, with the
    /// lattice's corner at the top left.
    QRegion Of(const YvWaterMarkManager::WaterMarkData& mark, const QSize& size, qreal ratio);

private:
    /// What decides the shape: the mark's text, font size, angle and gaps, its font, the size and the ratio.
    using Key = std::tuple<QString, int, int, int, int, QFont, QSize, qreal>;

    std::optional<Key> m_key;
    QRegion m_region;
};

} // namespace YVGUI
