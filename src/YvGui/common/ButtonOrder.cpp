#include <YvGui/common/ButtonOrder_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QBoxLayout>

namespace YVGUI {

void AddInOkCancelOrder(QBoxLayout* row, QList<QWidget*> accepting, QWidget* rejecting)
{
    QList<QWidget*> buttons = std::move(accepting);
    buttons.insert(YvStyleConfigMgr::Instance().IsOkShowRight() ? 0 : buttons.size(), rejecting);
    for (QWidget* button : qAsConst(buttons)) {
        if (button)
            row->addWidget(button);
    }
}

} // namespace YVGUI
