// Keys and clicks through the X server, as a user gives them. Qt's test events go straight to a
// widget, past grabs, pop-ups and the window manager.

#pragma once

#include "ServerPixels.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

namespace Test {

/// Runs xdotool with \a arguments, and ends the test if it fails.
inline void Xdotool(const QStringList& arguments)
{
    if (QProcess::execute("xdotool", arguments) != 0)
        qFatal("xdotool %s failed", qPrintable(arguments.join(' ')));
}

/// Presses and releases each of \a keys in turn, in xdotool's names ("Return", "shift+Tab", "ctrl+a").
inline void RealKeys(const QString& keys)
{
    Xdotool(QStringList{"key", "--delay", "30"} + keys.split(' ', Qt::SkipEmptyParts));
}

/// Types \a text on the keyboard.
inline void RealType(const QString& text)
{
    Xdotool({"type", "--delay", "30", text});
}

/// Where \a local of \a widget lies in the X server's pixels.
inline QPoint NativePoint(const QWidget* widget, const QPoint& local)
{
    return ToServerPixels(widget->mapToGlobal(local));
}

/// Moves the pointer to the X server's point \a native, then does \a then ("click 1").
inline void PointAtNative(const QPoint& native, const QStringList& then = {})
{
    Xdotool(QStringList{"mousemove", QString::number(native.x()), QString::number(native.y())} + then);
}

/// Moves the pointer to \a local of \a widget and clicks the left button there.
inline void RealClick(const QWidget* widget, const QPoint& local)
{
    PointAtNative(NativePoint(widget, local), {"click", "1"});
}

/// Asks the window manager to move the top-level \a window to \a nativePoint, in the X server's pixels.
inline void RealMove(const QWidget& window, const QPoint& nativePoint)
{
    Xdotool({"windowmove", QString::number(window.winId()), QString::number(nativePoint.x()),
             QString::number(nativePoint.y())});
}

} // namespace Test
