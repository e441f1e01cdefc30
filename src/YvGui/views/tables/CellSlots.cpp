/*
 * Computes where the picture slots of a table cell lie, by plain arithmetic on rectangles and
 * without any state. LayOutSlots() finds the left edge of the first slot from the layout and then
 * places the present ones in a row; InsertExtraPicture() can afterwards shift that result, and
 * RectOfRole() reads it by role.
 */
#include <YvGui/views/tables/CellSlots_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// In the right layout these reserve a space each, and the later slots a margin.
constexpr int kSpacedSlots = 2;

int FirstSlotLeft(const QRect& cell, SlotLayout layout, SlotSet present, const SlotMetrics& metrics)
{
    if (layout == SlotLayout::Left)
        return cell.left() + metrics.leftInset;

    const int count = int(present.count());
    const int slotsWidth = count * metrics.size.width();
    if (layout == SlotLayout::Right) {
        // The shift drops slots 0 and 1, so this counts the present slots from 2 on. For a cell
        // from 0 to 199, slots 0 to 2 of width 16, space 4 and margin 8, the first starts at 199 -
        // 48 - 8 - 8 = 135.
        const int later = int((present >> kSpacedSlots).count());
        return cell.right() - slotsWidth - (count - later) * metrics.space - later * metrics.margin;
    }
    const int block = slotsWidth + (count - 1) * metrics.space + 2 * metrics.margin;
    return cell.left() + (cell.width() - block) / 2;
}

} // namespace

// Left is tested first and wins if both flags are set. With neither, the slots are centred.
SlotLayout LayoutFor(Qt::Alignment alignment)
{
    if (alignment.testFlag(Qt::AlignLeft))
        return SlotLayout::Left;
    return alignment.testFlag(Qt::AlignRight) ? SlotLayout::Right : SlotLayout::Centered;
}

int SlotTop(const QRect& cell, const QSize& size)
{
    return cell.top() + (cell.height() - size.height()) / 2;
}

SlotRects LayOutSlots(const QRect& cell, SlotLayout layout, SlotSet present, const SlotMetrics& metrics)
{
    SlotRects rects;
    QRect next({FirstSlotLeft(cell, layout, present, metrics), SlotTop(cell, metrics.size)}, metrics.size);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // An absent slot keeps its null rectangle and takes no room, so the next present one moves
        // up.
        if (present[slot]) {
            rects[slot] = next;
            next.moveLeft(next.right() + metrics.space);
        }
    }
    return rects;
}

// Changes the rectangles in place, so a second call would shift them again. With slot 0 at 10 to
// 25 and slot 1 at 29, a picture 16 wide covers 25 to 40 and slot 1 moves by 15 to 44, as far from
// the picture as it was from slot 0. Without slot 0 the picture starts at the cell's left edge.
QRect InsertExtraPicture(SlotRects& rects, const QRect& cell, const QSize& size)
{
    const QRect picture({rects.front().isNull() ? cell.left() : rects.front().right(), cell.top()}, size);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (!rects[slot].isNull())
            rects[slot].translate(picture.right() - picture.left(), 0);
    }
    return picture;
}

QRect RectOfRole(const SlotRects& rects, int role)
{
    return role >= Roles::PixmapRole1 && role <= Roles::PixmapRole6 ? rects[role - Roles::PixmapRole1] : QRect();
}

QRect SlotStrip(const QRect& cell, int width, int space)
{
    QRect strip = cell;
    // In a cell from 0 to 199 with space 8, a width of 60 starts the strip at 139; a width of 300
    // would start it at -101 and is cut to 8.
    strip.setLeft(std::max(cell.right() - width, cell.left() + space));
    return strip;
}

} // namespace YVGUI
