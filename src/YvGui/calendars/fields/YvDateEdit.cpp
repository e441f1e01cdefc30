/*
 * Sets the skin's status or the spin arrows just before the matching QDateEdit call or event
 * handler runs.
 */
#include <YvGui/calendars/fields/YvDateEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>
#include <YvGui/common/SelectionInView_p.h>

namespace YVGUI {

YvDateEdit::YvDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setButtonSymbols(NoButtons);
    KeepSelectionInView(this, lineEdit());
}

void YvDateEdit::setEnabled(bool enabled)
{
    // Goes by the argument because isEnabled() still holds the old state here; enabling a
    // read-only field again brings its look back.
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QDateEdit::setEnabled(enabled);
}

void YvDateEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QDateEdit::setReadOnly(readOnly);
}

void YvDateEdit::enterEvent(QEvent* event)
{
    ShowSpinArrows(this, true);
    QDateEdit::enterEvent(event);
}

void YvDateEdit::leaveEvent(QEvent* event)
{
    ShowSpinArrows(this, false);
    QDateEdit::leaveEvent(event);
}

} // namespace YVGUI

#include "moc_YvDateEdit.cpp"
