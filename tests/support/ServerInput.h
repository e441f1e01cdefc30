// Input through the X server, which the window manager sees and answers. Qt's test events go
// straight to a widget instead.

#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>

namespace Test {

/// Runs xdotool with \a arguments; a failure ends the test.
inline void Xdotool(const QStringList& arguments)
{
    if (QProcess::execute("xdotool", arguments) != 0)
        qFatal("xdotool %s failed", qPrintable(arguments.join(' ')));
}

/// Where the X server has the global point \a global, on a desktop of one screen: Qt's coordinates
/// are the server's divided by the scale factor.
inline QPoint ServerPoint(const QPoint& global)
{
    return global * QGuiApplication::primaryScreen()->devicePixelRatio();
}

/// A real click at the global point \a global.
inline void ClickAt(const QPoint& global)
{
    const QPoint point = ServerPoint(global);
    Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

/// A real press and release of \a key, as xdotool names it.
inline void PressKey(const char* key)
{
    Xdotool({"key", key});
}

/// Asks the window manager to move the top-level \a window to \a serverPoint, in the server's pixels.
inline void MoveWindow(const QWidget& window, const QPoint& serverPoint)
{
    Xdotool({"windowmove", QString::number(window.winId()), QString::number(serverPoint.x()),
             QString::number(serverPoint.y())});
}

} // namespace Test
