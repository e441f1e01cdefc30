// The X server's pixels, which are the screens' device pixels, and Qt's coordinates.

#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>

namespace Test {

/// The screen whose device pixels hold \a point of the X server; the primary one if none does.
inline const QScreen* ScreenOfServerPoint(const QPoint& point)
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect logical = screen->geometry();
        if (QRect(logical.topLeft(), logical.size() * screen->devicePixelRatio()).contains(point))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

/// \a point of the X server in Qt's coordinates. Each screen keeps its top-left corner, and the rest
/// of it shrinks towards that corner by the screen's own factor.
inline QPoint FromServerPixels(const QPoint& point)
{
    const QScreen* screen = ScreenOfServerPoint(point);
    const QPoint corner = screen->geometry().topLeft();
    return corner + (point - corner) / screen->devicePixelRatio();
}

/// \a point in Qt's coordinates as the X server counts it.
inline QPoint ToServerPixels(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint corner = screen->geometry().topLeft();
    return corner + (point - corner) * screen->devicePixelRatio();
}

/// What the X server shows of \a rect, in Qt's coordinates on the primary screen, composed by the
/// compositing manager where one runs.
inline QImage ShownOnScreen(const QRect& rect)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace Test
