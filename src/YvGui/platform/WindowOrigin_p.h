#pragma once

#include <QtGlobal>

class QByteArray;

namespace YVGUI {

/// Makes Qt take the X server's word for where a top-level native window stands whenever the window
/// lies on the root window, as the native events of that window tell.
///
/// The server's notice of a window's new geometry gives its place within its parent. The xcb plugin
/// of Qt 5.15 (QXcbWindow::handleConfigureNotifyEvent() in qxcbwindow.cpp, as of Qt 5.15.8) trusts
/// that place, for a window without a parent in Qt, only in a notice that another client sent; for
/// any other it asks the server where the window stands by the time it reads the notice. A hidden
/// window lies on the root, where the notice gives its place on the screen; but a window that is
/// placed and shown again at once may by then have been put into a new frame by a reparenting window
/// manager (openbox), which moves that frame where the window asked only a moment later. Qt then
/// takes the place of the frame before its move, mostly (0, 0), for the window's, and keeps it: the
/// manager, which only did what the window asked, reports no move. Such a notice is marked as one
/// that another client sent, which Qt trusts. Without the mark, tst_ReshownWindows finds such
/// windows believed where they are not.
class WindowOriginNotices
{
public:
    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, for the
    /// native window \a window; marks it where it is a notice to trust. Call it before Qt handles it.
    void Read(quintptr window, const QByteArray& eventType, void* message);

    /// Starts again with a new native window, which lies on the root.
    void Restart() { m_onRoot = true; }

private:
    bool m_onRoot = true;
};

} // namespace YVGUI
