/*
 * Offers two ways to bring a point back onto the desktop, both based on the work areas of the
 * screens. The loose one, for dragged windows, uses the outermost right and bottom edges of all
 * screens together; the strict one clamps to a single screen.
 */
#include <YvGui/theme/services/YvPoint.h>

#include <YvGui/theme/services/Screens_p.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kReachableStrip = 20;

QPoint Clamped(const QPoint& point, const QRect& area)
{
    // QRect's right() and bottom() are the last pixels inside, so they are valid results.
    return {std::min(std::max(point.x(), area.left()), area.right()),
            std::min(std::max(point.y(), area.top()), area.bottom())};
}

} // namespace

YvPoint::YvPoint(int x, int y)
    : x(x)
    , y(y)
{
}

YvPoint& YvPoint::operator=(const QPoint& point)
{
    x = point.x();
    y = point.y();
    return *this;
}

QPoint YvPoint::GetDesktopAvailableMovePoint(const QPoint& point, QWidget* window)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty() || !window)
        return point;

    int right = 0;
    int bottom = 0;
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        if (area.contains(point))
            return point;
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
    }

    QPoint reachable(point.x(), std::max(point.y(), 0));
    // For a window 300 wide, x = -400 becomes 20 - 300 = -280, which leaves its last 20 pixels at
    // x >= 0. Past the right edge, its left side is put 20 pixels before that edge.
    if (point.x() < 0)
        reachable.setX(std::max(point.x(), kReachableStrip - window->width()));
    else if (point.x() > right)
        reachable.setX(right - kReachableStrip);
    if (reachable.y() > bottom)
        reachable.setY(bottom - kReachableStrip);
    return reachable;
}

QPoint YvPoint::GetDesktopAvailablePoint(const QPoint& point)
{
    const QScreen* nearest = ScreenNearest(point);
    return nearest ? Clamped(point, nearest->availableGeometry()) : point;
}

} // namespace YVGUI
