#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace YVGUI {

/// Where a window of \a size stands centred over \a host, moved as little as it takes to lie within
/// \a screen. A window larger than the screen is cut down to it. All coordinates are global.
QRect CentredWithin(const QSize& size, const QRect& host, const QRect& screen);

/// Sizes and places the top-level \a window by CentredWithin(), over the window of its parent with
/// its frame, or over the screen if it has none, within the room that the parent's screen leaves to
/// windows. \a size is what the window would have were the screen large enough.
void CentreOverParentWindow(QWidget* window, const QSize& size);

/// Places the frameless top-level \a window by CentredWithin() over what the window of its parent
/// shows, or over the screen if it has none, at its own size. QDialog would move it up and left by
/// the frame that other windows have, which this one has not, and which differs with the scale.
void CentreDialogOverParentWindow(QWidget* window);

/// Shows or hides the top-level \a window by \a setVisible, the setVisible() of its base class. One
/// that nobody placed is polished, laid out and placed by \a place first, before its native window
/// is shown: left to itself, a window manager may put it anywhere. So placed, it counts as not moved,
/// and is placed anew at its next opening, unless it was moved elsewhere while it was being shown.
void SetVisiblePlacedFirst(QWidget* window, bool visible, const std::function<void()>& place,
                           const std::function<void(bool)>& setVisible);

} // namespace YVGUI
