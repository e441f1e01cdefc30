/*
 * Picks the side of a button's corner where a drop-down has room, then lets MovedWithin() correct
 * the result.
 */
#include <YvGui/controls/dropbuttons/ButtonDropPlacement_p.h>

#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/theme/services/Screens_p.h>

#include <QWidget>

namespace YVGUI {

QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QPoint& corner, const QSize& size, const QRect& screen)
{
    // QRect::right() would be one pixel less.
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    const bool fitsRight = corner.x() + size.width() <= right;
    const bool fitsBelow = corner.y() + rule.gap + size.height() <= bottom;
    // With a gap of 4, a rise of 36, a corner at y 1000, a height of 200 and a bottom of 1080,
    // 1204 is too low, so the top goes to 764.
    const QPoint place =
        corner + QPoint(fitsRight ? 0 : -size.width(), fitsBelow ? rule.gap : -size.height() - rule.rise);
    return MovedWithin({place, size}, screen);
}

QPoint PlaceButtonDrop(const ButtonDropRule& rule, const QWidget* button, const QSize& size)
{
    const QPoint corner = button->mapToGlobal(button->rect().bottomLeft());
    return PlaceButtonDrop(rule, corner, size, ScreenAreaAt(corner));
}

} // namespace YVGUI
