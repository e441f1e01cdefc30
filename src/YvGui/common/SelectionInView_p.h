#pragma once

class QLineEdit;
class QWidget;

namespace YVGUI {

/// Keeps what is selected in \a text, or its caret, in view in each scroll area that holds \a field, whenever the
/// keys move them while the field has the focus. A scroll area brings into view only the caret of a widget that
/// takes the focus, so that the sections that Tab goes on to inside a wide date field may lie outside it.
void KeepSelectionInView(QWidget* field, QLineEdit* text);

} // namespace YVGUI
