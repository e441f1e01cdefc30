#pragma once

#include <QSize>

class QByteArray;

namespace YVGUI {

/// Keeps a window manager from rounding the sizes that Qt asks for a top-level native window to steps
/// of more than one of the X server's pixels.
///
/// Qt 5.15 asks in the window's size hints for steps of one of its own pixels where it scales
/// (QPlatformWindow::windowSizeIncrement() in qplatformwindow.cpp, as of Qt 5.15.8), and rounds them
/// to the server's: two at a scale of 1.5. A window manager that keeps to the steps, as openbox does,
/// then rounds each size that the window asks for down to them, counted from its least size: a window
/// of 650 of Qt's pixels gets 974 of the server's for 975, and a maximised one may fall a pixel short
/// of the screen. Qt writes the hints again at each show and at each change of the least or greatest
/// size; the manager may read them before they are set to one.
class SizeStepNotices
{
public:
    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, for the native
    /// window \a window, which Qt now means to be \a wanted of the server's pixels. Where the window's size
    /// hints now ask for steps of more than one pixel, asks for steps of one instead; where the window
    /// has, or then gets, a size that such a step rounded from the size wanted then, asks for that again.
    void Read(quintptr window, const QSize& wanted, const QByteArray& eventType, void* message);

private:
    /// The steps that the hints asked for before they were last set to one; none while they asked for no more.
    QSize m_step;
    /// The size that Qt wanted when it last wrote the hints.
    QSize m_wanted;
};

} // namespace YVGUI
