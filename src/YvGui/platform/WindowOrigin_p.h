#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <optional>

class QByteArray;
struct xcb_configure_notify_event_t;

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
///
/// Within a frame, the place that Qt asks for may also be out of date. A manager that moves and
/// enlarges a window at once (openbox, for a move that Qt's rounding at a scale of 1.5 makes one
/// device pixel larger) resizes the window before it moves the frame, and then sends no notice of
/// its own: the window's new size is the server's notice. Qt, reading it before the frame moves,
/// keeps the frame's old place. So the frame's own notices are asked for too, and each that tells of
/// a frame that holds the whole window is handed to Qt as a window manager's notice to the window,
/// with its place on the screen. The window's place within the frame is asked for once, when it is
/// put in the frame, and kept from the window's own notices after; its size is the one that its last
/// notice told, which came before the frame's move.
class WindowOriginNotices
{
public:
    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, for the
    /// native window \a window; marks it where it is a notice to trust, and turns a notice of its
    /// frame into such a notice. Call it before Qt handles it.
    void Read(quintptr window, const QByteArray& eventType, void* message);

    /// Starts again with a new native window, which lies on the root.
    void Restart() { *this = WindowOriginNotices(); }

private:
    /// Asks for the notices of the frame that \a parent, the new parent of \a window, belongs to,
    /// unless the window lies on the root, and where the window stands in it.
    void FollowFrame(quint32 window, quint32 parent);
    /// Whether the frame, as \a notice of it tells, holds the whole window. A manager makes a frame
    /// before it fits it around the window it takes in: openbox makes it 1 x 1 at (0, 0) and stacks
    /// it there before it moves and sizes it. What such a frame tells is not where the window stands,
    /// and Qt, believing it, would take the window to the screen there, where the dialogs' size
    /// keeper would resize it and so move it to that place.
    bool HoldsWindow(const xcb_configure_notify_event_t& notice) const;
    /// Keeps the window's size, and its place within the frame, from \a notice, the window's own.
    void ReadOwnNotice(const xcb_configure_notify_event_t& notice);

    bool m_onRoot = true;
    /// The child of the root that holds the window while it lies in a frame; 0 while it does not.
    quint32 m_frame = 0;
    /// The window's parent, which may be the frame or lie within it.
    quint32 m_parent = 0;
    /// Where the inside of the window stands within the inside of the frame.
    QPoint m_inFrame;
    /// The size and border of the window, as the server last told.
    QSize m_size;
    quint16 m_border = 0;
};

/// Keeps where the X server last said that a top-level native window stands on the screen, in its
/// pixels, from the native events of that window. Qt keeps that place only in its own coordinates,
/// which at a scale that is no whole number cannot name every pixel of the server.
///
/// Within a frame of the window manager the server's own notice gives the place within the frame;
/// the manager's notice, which another client sent, and the notice of a window on the root give the
/// place on the screen.
class ServerOriginNotices
{
public:
    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter, as the
    /// server sent it, for the native window \a window; true if it tells of a new place.
    bool Read(quintptr window, const QByteArray& eventType, void* message);

    /// Forgets the place, for a new native window, which lies on the root.
    void Restart();

    /// The last place told, if any has been.
    std::optional<QPoint> Origin() const { return m_origin; }

private:
    std::optional<QPoint> m_origin;
    bool m_onRoot = true;
};

/// Asks that the top-level native window \a window stand with its top-left corner at \a origin, in
/// the X server's pixels; a window manager that frames it moves the frame to match. Nothing on
/// another platform.
void MoveNativeWindow(quintptr window, const QPoint& origin);

/// Asks that the top-level native window \a window take \a rect, in the X server's pixels, which
/// Qt's coordinates may not name at a scale that is no whole number, nor across the bezel of
/// monitors of different scales; Qt takes the new geometry from the server's notice. A window
/// manager that frames it moves and resizes the frame to match. Nothing on another platform.
void PlaceNativeWindow(quintptr window, const QRect& rect);

} // namespace YVGUI
