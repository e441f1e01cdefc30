/*
 * Picks the screen for a point, even one that lies on no screen. ScreenAreaAt() relies on
 * ScreenNearest() for the choice and then takes that screen's available area, whereas the
 * distances are measured to the full geometry.
 */
#include <YvGui/theme/services/Screens_p.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace YVGUI {

namespace {

int DistanceTo(const QRect& area, const QPoint& point)
{
    // The nearest pixel of the area: for x from 0 to 1919, a point at 2000 is moved to 1919 and so
    // is 81 away. A point inside has distance 0.
    const QPoint within(std::clamp(point.x(), area.left(), area.right()),
                        std::clamp(point.y(), area.top(), area.bottom()));
    return (within - point).manhattanLength();
}

} // namespace

QScreen* ScreenNearest(const QPoint& point)
{
    if (QScreen* holder = QGuiApplication::screenAt(point))
        return holder;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    return *std::min_element(screens.begin(), screens.end(), [&point](const QScreen* a, const QScreen* b) {
        return DistanceTo(a->geometry(), point) < DistanceTo(b->geometry(), point);
    });
}

QRect ScreenAreaAt(const QPoint& point)
{
    const QScreen* screen = ScreenNearest(point);
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace YVGUI
