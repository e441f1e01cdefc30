#pragma once

#include <YvGui/controls/popups/YvPopOver.h>

#include <QPainterPath>

#include <optional>

namespace YVGUI::PopOverGeometry {

using Position = YvPopOver::ShowPosition;

/// What a bubble points at, in global coordinates.
struct Target
{
    QPoint center;
    QSize size;
};

/// The top-left corner of a bubble of \a size at \a position.
QPoint GetShowPoint(const Target& target, const QSize& size, Position position);

/// The first position at which the bubble lies wholly on one of \a screens; Top if there is none.
Position FittingPosition(const Target& target, const QSize& size, const QVector<QRect>& screens);

/// \a margin on every side, plus the arrow's depth on its side. None for the two custom positions.
std::optional<QMargins> ContentMargins(Position position, int margin);

/// The outline of a bubble with an arrow on \a edge, \a arrowAxis pixels from the left or the top.
QPainterPath BubblePath(const QSizeF& size, double radius, Qt::Edge edge, double arrowAxis);

/// The outline of a bubble at \a position; empty if that is none.
QPainterPath BubblePathAt(const QSizeF& size, double radius, Position position, double customRatio);

} // namespace YVGUI::PopOverGeometry
