#pragma once

#include <QStyle>

class QComboBox;
class QEvent;

namespace YVGUI {

/// The part of \a box at \a position, as its style sees it.
QStyle::SubControl ComboPartAt(const QComboBox* box, const QPoint& position);

/// Whether a press at \a position would open \a box.
bool OpensAt(const QComboBox* box, const QPoint& position);

/// Whether \a event is a press of Escape, Return or Enter, the keys that close a drop-down.
bool IsClosingKey(const QEvent* event);

/// Whether the pointer is on the arrow of \a box while the box has a text, so that the arrow can
/// act as a clear button.
bool IsPointerOnClearButton(const QComboBox* box);

} // namespace YVGUI
