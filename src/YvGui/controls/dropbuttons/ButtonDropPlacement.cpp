#include <YvGui/controls/dropbuttons/ButtonDropPlacement_p.h>

#include <QScreen>
#include <QWidget>

namespace YVGUI {

QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QPoint& corner, const QSize& size, const QSize& desktop)
{
    const bool fitsRight = corner.x() + size.width() <= desktop.width();
    const bool fitsBelow = corner.y() + rule.gap + size.height() <= desktop.height();
    return corner + QPoint(fitsRight ? 0 : -size.width(), fitsBelow ? rule.gap : -size.height() - rule.rise);
}

QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QWidget* button, const QSize& size)
{
    return PlaceButtonDrop(rule, button->mapToGlobal(button->rect().bottomLeft()), size,
                           button->screen()->virtualSize());
}

} // namespace YVGUI
