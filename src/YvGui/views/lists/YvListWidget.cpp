/*
 * Gives a QListWidget the library's scroll bars and tab focus tracking when it is built, and
 * switches to the multi-select look through a style property.
 */
#include <YvGui/views/lists/YvListWidget.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/containers/ScrollBars_p.h>

namespace YVGUI {

YvListWidget::YvListWidget(QWidget* parent)
    : QListWidget(parent)
{
    InstallScrollBars(this);
    ensurePolished();
    TrackTabFocus(this, OnPress::KeepLook);
}

void YvListWidget::SetSupportMultiSelect()
{
    SetStyleProperty(this, "MultiSelect", "True");
}

} // namespace YVGUI

#include "moc_YvListWidget.cpp"
