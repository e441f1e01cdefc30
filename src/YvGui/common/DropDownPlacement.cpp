#include <YvGui/common/DropDownPlacement_p.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace YVGUI {

DropDownPlace PlaceDropDown(const DropDownRule& rule, const QRect& field, const QRect& screen, int height,
                            int previousY)
{
    const int width = std::min(field.width(), screen.width());
    const int x = std::clamp(field.x(), screen.x(), screen.x() + screen.width() - width);

    int y = field.y() + field.height() + rule.anchor;
    const int roomAbove = field.top() - screen.top();
    const int roomBelow = screen.bottom() - y;
    const bool fitsBelow = height <= roomBelow;
    const bool above = !fitsBelow && roomAbove > roomBelow;

    if (fitsBelow)
        y += previousY < y ? rule.nudgeIfHigher : rule.nudgeIfLower;
    else if (rule.shrinks)
        height = std::min(height, std::max(roomAbove, roomBelow));
    if (above)
        y -= height + field.height() + rule.gapAbove;

    return {QRect(x, y + rule.offset, width, height), above};
}

DropDownPlace PlaceDropDown(const DropDownRule& rule, const QWidget* field, int height, int previousY, int shiftX)
{
    const QRect area(field->mapToGlobal(QPoint(0, 0)), field->size());
    // A window may span several screens, so its own screen is only the fallback.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = field->screen();
    return PlaceDropDown(rule, area.translated(shiftX, 0), screen->availableGeometry(), height, previousY);
}

} // namespace YVGUI
