#pragma once

#include <YvGui/controls/edits/YvLineEdit.h>

namespace YVGUI {

/// The text field inside a picker. It has no clear button, a double click is just another
/// clicked(), and its text cannot be selected by dragging, selected whole, copied or pasted over.
class YVGUI_EXPORT YvComboBoxLineEdit : public YvLineEdit
{
    Q_OBJECT

public:
    explicit YvComboBoxLineEdit(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace YVGUI
