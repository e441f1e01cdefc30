#pragma once

class QComboBox;
class QEvent;
class QPoint;
class QWidget;

namespace YVGUI {

/// Whether \a position is on the arrow of \a box while \a dropDown, which may be null, is showing.
bool IsArrowOfOpenBox(const QComboBox* box, const QWidget* dropDown, const QPoint& position);

/// Whether a press at \a position would open \a box.
bool OpensAt(const QComboBox* box, const QPoint& position);

/// Whether \a event is a press of Escape, Return or Enter, the keys that close a drop-down.
bool IsClosingKey(const QEvent* event);

/// Whether the pointer is on the arrow of \a box while the box is in use and has a text, so that
/// the arrow can act as a clear button.
bool IsPointerOnClearButton(const QComboBox* box);

} // namespace YVGUI
