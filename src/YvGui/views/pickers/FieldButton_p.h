#pragma once

class QWidget;

namespace YVGUI {

/// How far beside a picker's button or field a press still counts as one on it.
constexpr int kPressSlack = 7;

/// Moves \a button, a sibling of \a edit, \a inset pixels from that edit's right edge, half-way down.
void PlaceAtRightEnd(QWidget* button, const QWidget* edit, int inset);

/// Whether the pointer is on \a widget or within kPressSlack of it.
bool IsPointerNear(const QWidget* widget);

} // namespace YVGUI
