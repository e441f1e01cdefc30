/*
 * Passes the parent to QWidget; the slot's body is empty.
 */
#include <YvGui/tabs/bars/YvTabTitle.h>

namespace YVGUI {

YvTabTitle::YvTabTitle(QWidget* parent)
    : QWidget(parent)
{
}

void YvTabTitle::OnSetCurrentIndex(int) {}

} // namespace YVGUI

#include "moc_YvTabTitle.cpp"
