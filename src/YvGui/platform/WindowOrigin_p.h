#pragma once

#include <QPoint>

#include <optional>

class QWindow;

namespace YVGUI {

/// Where the X server has the top-left corner of the inside of \a window, in global coordinates;
/// nothing for a window with no native window yet, and on other platforms.
std::optional<QPoint> NativeWindowOrigin(const QWindow* window);

} // namespace YVGUI
