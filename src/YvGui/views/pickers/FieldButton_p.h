#pragma once

class QLineEdit;
class QWidget;

namespace YVGUI {

/// How far beside a picker's button or field a press still counts as one on it.
constexpr int kPressSlack = 7;

/// Moves \a button, a sibling of \a edit, \a inset pixels from that edit's right edge, half-way down.
void PlaceAtRightEnd(QWidget* button, const QWidget* edit, int inset);

/// How wide a text \a edit shows whole when it is \a width pixels wide and a button covers the
/// last \a covered of them. Its own width may be out of date before it is laid out.
int TextRoom(const QLineEdit* edit, int width, int covered);

/// Whether the pointer is on \a widget or within kPressSlack of it.
bool IsPointerNear(const QWidget* widget);

} // namespace YVGUI
