/*
 * Polishes a widget again with its current style, then schedules a repaint.
 */
#include <YvGui/common/Polish_p.h>

#include <QStyle>
#include <QWidget>

namespace YVGUI {

void Repolish(QWidget* widget)
{
    widget->style()->polish(widget);
    widget->update();
}

void SetStyleProperty(QWidget* widget, const char* name, const QVariant& value)
{
    // Set first, so that polishing sees the new value.
    widget->setProperty(name, value);
    Repolish(widget);
}

} // namespace YVGUI
