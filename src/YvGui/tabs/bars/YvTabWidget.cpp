/*
 * Gives a QTabWidget its own tab bar and draws a line along that bar's foot.
 */
#include <YvGui/tabs/bars/YvTabWidget.h>

#include <YvGui/tabs/bars/TabLevel_p.h>
#include <YvGui/tabs/bars/YvTabBar.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>

namespace YVGUI {

YvTabWidget::YvTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    // QTabWidget wants its bar set before the first tab is added.
    setTabBar(new YvTabBar(this));
}

void YvTabWidget::paintEvent(QPaintEvent* event)
{
    QTabWidget::paintEvent(event);

    const QTabBar* bar = tabBar();
    if (bar && bar->isVisible() && IsSecondLevel(*bar)) {
        // Leaves out one pixel at either end.
        const QRect line(1, bar->height() - 1, width() - 2, 1);
        QPainter(this).fillRect(line, YvStyleConfigMgr::Instance().GetNeutralStroke2Normal());
    }
}

} // namespace YVGUI

#include "moc_YvTabWidget.cpp"
