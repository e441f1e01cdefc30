#pragma once

#include <YvGui/views/model/ItemRoles_p.h>

#include <QRect>

#include <array>
#include <bitset>

// Where the slots of a table cell lie. Slots are numbered from 0 here. Each starts a space after
// the last pixel of the one before, so the gaps are one pixel narrower than the space.
namespace YVGUI {

constexpr int kSlotCount = Roles::PixmapRole6 - Roles::PixmapRole1 + 1;

using SlotSet = std::bitset<kSlotCount>;
/// Null for a slot that has no place.
using SlotRects = std::array<QRect, kSlotCount>;

constexpr ItemRole SlotRole(int slot)
{
    return ItemRole(Roles::PixmapRole1 + slot);
}

struct SlotMetrics
{
    QSize size;
    int space;
    int margin;
    int leftInset; ///< Before the first slot of the left layout.
};

enum class SlotLayout { Left, Right, Centered };

SlotLayout LayoutFor(Qt::Alignment alignment);

/// The top of a slot of \a size in \a cell.
int SlotTop(const QRect& cell, const QSize& size);

SlotRects LayOutSlots(const QRect& cell, SlotLayout layout, SlotSet present, const SlotMetrics& metrics);

/// Puts a picture of \a size after the first slot of a left layout, and moves the others out of its way.
QRect InsertExtraPicture(SlotRects& rects, const QRect& cell, const QSize& size);

/// The entry of \a rects for \a role; null if that is not the role of a slot.
QRect RectOfRole(const SlotRects& rects, int role);

/// The right end of \a cell that slots of \a width in all take, leaving at least \a space before it.
QRect SlotStrip(const QRect& cell, int width, int space);

} // namespace YVGUI
