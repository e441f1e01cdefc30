/*
 * Limits selection and clipboard use in a line edit: a double click acts as a plain press, and
 * mouse moves do nothing.
 */
#include <YvGui/controls/edits/YvComboBoxLineEdit.h>

#include <YvGui/controls/edits/EditKeys_p.h>

namespace YVGUI {

YvComboBoxLineEdit::YvComboBoxLineEdit(QWidget* parent)
    : YvLineEdit(parent)
{
    setClearBtnVisible(false);
}

void YvComboBoxLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    YvLineEdit::mousePressEvent(event);
}

void YvComboBoxLineEdit::mouseMoveEvent(QMouseEvent*) {}

void YvComboBoxLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The event stays accepted, so the shortcut does not travel on to the parent.
    if (IsClipboardShortcut(*event))
        return;

    // Passing false moves the cursor without selecting, even with Shift held.
    if (event->key() == Qt::Key_Home)
        home(false);
    else if (event->key() == Qt::Key_End)
        end(false);
    else
        YvLineEdit::keyPressEvent(event);
}

} // namespace YVGUI

#include "moc_YvComboBoxLineEdit.cpp"
