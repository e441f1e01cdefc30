#pragma once

class QPoint;
class QScreen;

namespace YVGUI {

/// The screen that holds \a point, or else the one nearest to it, so that a point beyond the edge of
/// the desktop still has a screen. Null only while there is no screen at all.
QScreen* ScreenNearest(const QPoint& point);

} // namespace YVGUI
