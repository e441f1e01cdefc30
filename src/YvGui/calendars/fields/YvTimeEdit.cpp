#include <YvGui/calendars/fields/YvTimeEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>

namespace YVGUI {

YvTimeEdit::YvTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    ShowArrowsOnHover(this);
}

void YvTimeEdit::setEnabled(bool enabled)
{
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QTimeEdit::setEnabled(enabled);
}

void YvTimeEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QTimeEdit::setReadOnly(readOnly);
}

} // namespace YVGUI

#include "moc_YvTimeEdit.cpp"
