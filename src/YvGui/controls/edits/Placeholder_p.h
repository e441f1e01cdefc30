#pragma once

class QColor;
class QWidget;

namespace YVGUI {

/// Gives the placeholder text of \a edit the same \a color in every state.
void ApplyPlaceholderColor(QWidget* edit, const QColor& color);

} // namespace YVGUI
