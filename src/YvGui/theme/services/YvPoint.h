#pragma once

#include <YvGui/Export.h>

#include <QPoint>

class QWidget;

namespace YVGUI {

/// A point, and two ways to keep one on the desktop.
class YVGUI_EXPORT YvPoint
{
public:
    YvPoint() = default;
    YvPoint(int x, int y);
    YvPoint& operator=(const QPoint& point);

    /// Where \a window may go when dragged to \a point, so that a strip of it stays within reach.
    static QPoint GetDesktopAvailableMovePoint(const QPoint& point, QWidget* window);

    /// \a point, moved into the work area of the nearest screen.
    static QPoint GetDesktopAvailablePoint(const QPoint& point);

    int x = 0;
    int y = 0;
};

} // namespace YVGUI
