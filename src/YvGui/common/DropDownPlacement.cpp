#include <YvGui/common/DropDownPlacement_p.h>

#include <YvGui/theme/services/Screens_p.h>

#include <QWidget>

#include <algorithm>

namespace YVGUI {

namespace {

/// \a start moved as little as it takes for \a length to fit between \a low and \a high; where it
/// cannot, it starts at \a low.
int Within(int start, int length, int low, int high)
{
    return std::max(std::min(start, high - length), low);
}

/// Whether a pop-up of \a height that opens on one side of its control, with \a room there, takes
/// the other side, with \a otherRoom: where it does not fit, and fits there or has more room there.
bool TakesOtherSide(int height, int room, int otherRoom)
{
    return height > room && (height <= otherRoom || otherRoom > room);
}

} // namespace

DropDownPlace PlaceDropDown(const DropDownRule& rule, const QRect& field, const QRect& screen, int height,
                            int previousY, const QSize& least)
{
    const int width = std::max(std::min(field.width(), screen.width()), least.width());
    const int x = Within(field.x(), width, screen.x(), screen.x() + screen.width());

    int y = field.y() + field.height() + rule.anchor;
    const int roomAbove = field.top() - screen.top();
    const int roomBelow = screen.bottom() - y;
    const bool fitsBelow = height <= roomBelow;
    const bool above = !fitsBelow && roomAbove > roomBelow;

    bool tooHigh = false;
    if (fitsBelow) {
        y += previousY < y ? rule.nudgeIfHigher : rule.nudgeIfLower;
    } else if (rule.shrinks) {
        const int cut = std::min(height, std::max(roomAbove, roomBelow));
        tooHigh = cut < least.height();
        height = std::max(cut, least.height());
    }
    if (above)
        y -= height + field.height() + rule.gapAbove;

    y += rule.offset;
    if (tooHigh)
        y = Within(y, height, screen.y(), screen.y() + screen.height());
    return {QRect(x, y, width, height), above};
}

DropDownPlace PlaceDropDown(const DropDownRule& rule, const QWidget* field, int height, int previousY, int shiftX,
                            const QSize& least)
{
    const QRect area(field->mapToGlobal(QPoint(0, 0)), field->size());
    // The anchor, not the middle: a wide field may reach onto the next screen.
    const QRect screen = ScreenAreaAt(
        field->mapToGlobal(QPoint(std::clamp(shiftX, 0, std::max(field->width() - 1, 0)), field->height() - 1)));
    return PlaceDropDown(rule, area.translated(shiftX, 0), screen, height, previousY, least);
}

DropDownPlace PlaceDropDown(const DropDownRule& rule, const QWidget* field, const QWidget* popup, int height)
{
    // Its layout's minimum holds from its first show, its own limits from its first polish.
    popup->ensurePolished();
    const QSize least = popup->minimumSize().expandedTo(popup->minimumSizeHint()).boundedTo(popup->maximumSize());
    return PlaceDropDown(rule, field, height, popup->y(), 0, least);
}

QPoint PlaceUnder(const QPoint& below, int aboveBottom, const QSize& size, const QRect& screen)
{
    const int bottom = screen.y() + screen.height();
    const int roomBelow = bottom - below.y();
    const int roomAbove = aboveBottom - screen.y();
    const bool above = TakesOtherSide(size.height(), roomBelow, roomAbove);
    return MovedWithin({QPoint(below.x(), above ? aboveBottom - size.height() : below.y()), size}, screen);
}

QPoint PlaceOver(const QPoint& above, int belowTop, const QSize& size, const QRect& screen)
{
    const int roomAbove = above.y() - screen.y();
    const int roomBelow = screen.y() + screen.height() - belowTop;
    const bool below = TakesOtherSide(size.height(), roomAbove, roomBelow);
    return MovedWithin({QPoint(above.x(), below ? belowTop : above.y() - size.height()), size}, screen);
}

QPoint PlaceUnder(const QWidget* control, int x, int gap, const QSize& size)
{
    return PlaceUnder(control, x, gap, size, x);
}

QPoint PlaceUnder(const QWidget* control, int x, int gap, const QSize& size, int screenX)
{
    const QPoint below = control->mapToGlobal(QPoint(x, control->height() + gap));
    const int aboveBottom = control->mapToGlobal(QPoint(0, -gap)).y();
    const QPoint anchor(std::clamp(screenX, 0, std::max(control->width() - 1, 0)), control->height() - 1);
    return PlaceUnder(below, aboveBottom, size, ScreenAreaAt(control->mapToGlobal(anchor)));
}

QPoint MovedWithin(const QRect& popup, const QRect& screen)
{
    return {Within(popup.x(), popup.width(), screen.x(), screen.x() + screen.width()),
            Within(popup.y(), popup.height(), screen.y(), screen.y() + screen.height())};
}

} // namespace YVGUI
