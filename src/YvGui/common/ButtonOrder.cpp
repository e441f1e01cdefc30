#include <YvGui/common/ButtonOrder_p.h>

#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QBoxLayout>
#include <QWidget>

namespace YVGUI {

void AddInOkCancelOrder(QBoxLayout* row, QList<QWidget*> accepting, QWidget* rejecting)
{
    QList<QWidget*> buttons = std::move(accepting);
    buttons.insert(YvStyleConfigMgr::Instance().IsOkShowRight() ? 0 : buttons.size(), rejecting);
    // Tab walks the buttons as they read, whatever order they were made in.
    QWidget* previous = nullptr;
    for (QWidget* button : qAsConst(buttons)) {
        if (!button)
            continue;
        row->addWidget(button);
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

} // namespace YVGUI
