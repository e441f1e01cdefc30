/*
 * Turns a focus request into a property that style sheets can match; a null widget is ignored.
 */
#include <YvGui/theme/TabFocusProperty.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QVariant>
#include <QWidget>

namespace YVGUI {

void SetTabFocusProPerty(QWidget* widget, bool tabFocus)
{
    if (!widget)
        return;
    const bool shown = tabFocus && YvStyleConfigMgr::Instance().IsSupportTabFocus();
    widget->setProperty("TabType", shown ? QStringLiteral("True") : QString());
}

} // namespace YVGUI
