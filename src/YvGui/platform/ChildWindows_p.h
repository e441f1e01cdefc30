#pragma once

#include <QtGlobal>

class QByteArray;

namespace YVGUI {

/// Watches the children of one native window in the X server: the native windows that Qt makes in
/// it, and those that another party makes there without Qt's knowing, as a decoder makes a window
/// of its own inside the window whose id a host gave it. A child made later lies above the others.
///
/// While it watches, the application's connection takes SubstructureNotify on the window, and the
/// events that tell of its children come through Read(). Qt reads a notice of geometry by the
/// window that it was sent to, not by the window that it tells of (the xcb plugin's
/// QXcbConnection::handleXcbEvent(), as of Qt 5.15.8), and would take a child's new geometry for
/// the watched window's own: so the notices that only a watch asked for are to be kept from Qt.
/// Qt sets a window's events anew in QWindow::setFlags(), and so ends the watch without telling; the
/// watch takes its events again when Qt then writes the window's type.
class ChildWindows
{
public:
    /// What a native event told of the watched window's children.
    struct Notice
    {
        enum class Change {
            None,
            /// \a child came above its siblings: made, mapped, moved into the window or put on top.
            Came,
            /// \a child has a new geometry, or now lies just above \a below (0 for the bottom).
            Configured,
            /// \a child went: unmapped, destroyed or moved into another window.
            Went,
            /// The watch was taken up again after Qt had ended it; children may have come meanwhile,
            /// untold. \a child is 0.
            Renewed,
        };
        Change change = Change::None;
        quintptr child = 0;
        quintptr below = 0;
        /// Whether the event is one that only a watch asked for, which Qt must not see.
        bool keepFromQt = false;
    };

    ChildWindows() = default;
    ~ChildWindows();
    ChildWindows(const ChildWindows&) = delete;
    ChildWindows& operator=(const ChildWindows&) = delete;

    /// Watches the children of the native window \a window from now on; 0 for none.
    void Watch(quintptr window);
    quintptr Watched() const { return m_window; }

    /// Reads \a message, a native event as Qt hands it to a QAbstractNativeEventFilter.
    Notice Read(const QByteArray& eventType, const void* message) const;

private:
    quintptr m_window = 0;
};

} // namespace YVGUI
