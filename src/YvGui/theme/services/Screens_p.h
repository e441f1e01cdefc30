#pragma once

#include <QRect>

class QScreen;

namespace YVGUI {

/// The screen that holds \a point, or else the one nearest to it, so that a point beyond the edge of
/// the desktop still has a screen. Null only while there is no screen at all.
QScreen* ScreenNearest(const QPoint& point);

/// The available area of the screen that holds the global \a point, or else of the one nearest to it:
/// the room of a pop-up or window that belongs at the point. Empty only while there is no screen.
QRect ScreenAreaAt(const QPoint& point);

} // namespace YVGUI
