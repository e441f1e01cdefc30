/*
 * A QTimeEdit without spin buttons that tells SetReadOnlyStatus and ShowSpinArrows about each
 * change of state or pointer before the base class handles it.
 */
#include <YvGui/calendars/fields/YvTimeEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>

namespace YVGUI {

YvTimeEdit::YvTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    setButtonSymbols(NoButtons);
}

void YvTimeEdit::setEnabled(bool enabled)
{
    // Disabling passes false even for a read-only field; enabling passes its read-only state
    // again.
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QTimeEdit::setEnabled(enabled);
}

void YvTimeEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QTimeEdit::setReadOnly(readOnly);
}

void YvTimeEdit::enterEvent(QEvent* event)
{
    ShowSpinArrows(this, true);
    QTimeEdit::enterEvent(event);
}

void YvTimeEdit::leaveEvent(QEvent* event)
{
    ShowSpinArrows(this, false);
    QTimeEdit::leaveEvent(event);
}

} // namespace YVGUI

#include "moc_YvTimeEdit.cpp"
