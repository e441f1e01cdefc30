// Keys and clicks through the X server, as a user gives them. Qt's test events go straight to a
// widget, past grabs, pop-ups and the window manager.

#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <qpa/qplatformscreen.h>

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

/// Where the global point \a global of \a screen lies in the X server's pixels. Qt scales each
/// screen about its own top-left corner, which stands where the server has it; on a desktop of
/// screens with different scales the two origins part.
inline QPoint NativePoint(const QScreen* screen, const QPoint& global)
{
    const QPoint native = screen->handle()->geometry().topLeft();
    return native + (global - screen->geometry().topLeft()) * screen->devicePixelRatio();
}

/// The same on the screen that holds \a global.
inline QPoint NativePoint(const QPoint& global)
{
    const QScreen* screen = QGuiApplication::screenAt(global);
    return NativePoint(screen ? screen : QGuiApplication::primaryScreen(), global);
}

/// Where \a local of \a widget lies in the X server's pixels, on the screen by which Qt maps its
/// window, even where the window reaches onto another.
inline QPoint NativePoint(const QWidget* widget, const QPoint& local)
{
    return NativePoint(widget->screen(), widget->mapToGlobal(local));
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

/// A real click at the global point \a global, which the window manager sees and answers by
/// raising the window under the pointer.
inline void ClickAt(const QPoint& global)
{
    PointAtNative(NativePoint(global), {"click", "1"});
}

/// Asks the window manager to move the top-level \a window to \a nativePoint, in the X server's pixels.
inline void RealMove(const QWidget& window, const QPoint& nativePoint)
{
    Xdotool({"windowmove", QString::number(window.winId()), QString::number(nativePoint.x()),
             QString::number(nativePoint.y())});
}

/// Shows \a window and waits until it has the keyboard of the X server.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace Test
