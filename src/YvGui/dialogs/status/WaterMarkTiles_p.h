#pragma once

#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QPointF>
#include <QRegion>

class QPainter;
class QRect;
class QSize;

namespace YVGUI {

/// Draws the tiled text of \a mark where it meets \a area, in the painter's pen, turned by the
/// mark's angle, with the lattice's corner at \a origin.
void PaintTiles(QPainter& painter, const YvWaterMarkManager::WaterMarkData& mark, const QRect& area,
                const QPointF& origin);

/// The device pixels, at \a ratio to a pixel, of the letters of \a mark over \a size, with the
/// lattice's corner at the top left. The last one is kept: every overlay of a process shows the
/// same watermark, and making the region takes longer than opening a window.
QRegion LetterPixels(const YvWaterMarkManager::WaterMarkData& mark, const QSize& size, qreal ratio);

} // namespace YVGUI
