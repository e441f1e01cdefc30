#pragma once

#include <QStyle>

class QComboBox;

namespace YVGUI {

/// The part of \a box at \a position, as its style sees it.
QStyle::SubControl ComboPartAt(const QComboBox* box, const QPoint& position);

/// Whether the pointer is on the arrow of \a box while the box has a text, so that the arrow can
/// act as a clear button.
bool IsPointerOnClearButton(const QComboBox* box);

} // namespace YVGUI
