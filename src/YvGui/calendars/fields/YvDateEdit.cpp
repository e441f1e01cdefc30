#include <YvGui/calendars/fields/YvDateEdit.h>

#include <YvGui/calendars/fields/FieldLook_p.h>

namespace YVGUI {

YvDateEdit::YvDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    ShowArrowsOnHover(this);
}

void YvDateEdit::setEnabled(bool enabled)
{
    SetReadOnlyStatus(this, enabled && isReadOnly());
    QDateEdit::setEnabled(enabled);
}

void YvDateEdit::setReadOnly(bool readOnly)
{
    SetReadOnlyStatus(this, readOnly);
    QDateEdit::setReadOnly(readOnly);
}

} // namespace YVGUI

#include "moc_YvDateEdit.cpp"
