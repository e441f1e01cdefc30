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

/// A screen in Qt's coordinates. Its top-left corner is where its first pixel stands in the X server's
/// pixels; from there on, each of its coordinates counts \a ratio of those pixels. Between screens of
/// other ratios Qt's coordinates therefore name no place, or two, and a window takes the ratio of
/// the screen that holds its middle.
struct Screen
{
    QRect geometry;
    qreal ratio = 1;
};

/// \a target, which the coordinates of \a from name, in the coordinates of \a to.
Target SeenFrom(const Target& target, const Screen& from, const Screen& to);

/// The top-left corner of a bubble of \a size at \a position.
QPoint GetShowPoint(const Target& target, const QSize& size, Position position);

/// The first position at which the bubble lies wholly on one of \a screens, tried screen by screen
/// in their order and each in its own coordinates; Top if there is none. \a target is named in the
/// coordinates of the screen \a own, an index into \a screens.
Position FittingPosition(const Target& target, int own, const QSize& size, const QVector<Screen>& screens);

/// Where a bubble goes on a desktop of several screens: the top-left corner, in the coordinates of
/// the screen at \a screen.
struct Place
{
    QPoint corner;
    int screen = 0;
};

/// Where a bubble of \a size goes at \a position beside \a target, which the screen \a own of
/// \a screens names. A bubble that would lie across screens of other ratios than that one goes wholly
/// onto one of them: Qt gives a window the size in the server's pixels that the ratio of the screen
/// under its middle gives it, and the bubble, placed again at its new size, would cross back. It
/// takes a screen where it leaves its target uncovered, if one has room for that, and of those the
/// one where it moves least; one larger than the screen is centred on it that way.
Place PlaceBeside(const Target& target, int own, const QSize& size, Position position, const QVector<Screen>& screens);

/// \a margin on every side, plus the arrow's depth on its side. None for the two custom positions.
std::optional<QMargins> ContentMargins(Position position, int margin);

/// The outline of a bubble with an arrow on \a edge, \a arrowAxis pixels from the left or the top.
QPainterPath BubblePath(const QSizeF& size, double radius, Qt::Edge edge, double arrowAxis);

/// The outline of a bubble at \a position; empty if that is none.
QPainterPath BubblePathAt(const QSizeF& size, double radius, Position position, double customRatio);

} // namespace YVGUI::PopOverGeometry
