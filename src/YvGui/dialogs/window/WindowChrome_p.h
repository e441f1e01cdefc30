#pragma once

class QDialog;
class QRect;
class QWidget;

namespace YVGUI {

class YvGhostButton;

constexpr char kCloseIcon[] = ":/Style/Dialog/20_general_cross_gs-n.svg";

/// A button for a title bar, in the look of the current style type.
YvGhostButton* MakeWindowButton(const char* objectName, const char* icon, QWidget* parent);
void SetWindowButtonIcon(YvGhostButton* button, const char* icon);

/// Paints a dividing line at \a y across \a area of \a widget, sparing the border on either side.
void PaintSeparator(QWidget* widget, const QRect& area, int y);

/// QDialog::setVisible() for a frameless \a dialog, except that one that nobody placed is centred over
/// its parent's window by CentreDialogOverParentWindow() before it is shown (SetVisiblePlacedFirst()).
/// QDialog would place it only once its native window is made, and by a frame that it has not.
void SetFramelessVisible(QDialog* dialog, bool visible);

} // namespace YVGUI
