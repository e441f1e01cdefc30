#pragma once

#include <YvGui/views/model/ItemRoles_p.h>

#include <QPixmap>
#include <QStyleOptionViewItem>

#include <functional>

class QAbstractItemView;
class QHelpEvent;
class QHoverEvent;
class QMouseEvent;

// What the delegates share that draw slots, the small buttons inside an item. Where the slots lie
// is each delegate's own business.
namespace YVGUI {

constexpr qreal kSlotRadius = 4;

/// The style that draws \a option.
const QStyle* StyleOf(const QStyleOptionViewItem& option);

/// The view that \a option belongs to, or null.
const QAbstractItemView* ViewOf(const QStyleOptionViewItem& option);

/// The item's rectangle, cut at the right edge of the viewport.
QRect VisibleItemRect(const QStyleOptionViewItem& option);

/// A rectangle of \a size in the middle of \a area; odd remainders go to the right and the bottom.
QRect CenteredIn(const QRect& area, const QSize& size);

/// The look of the slot \a role at \a rect, from its enabled role, the pointer and whether a button
/// is \a pressed. Always Normal outside a view.
ItemPixmapValue::StateFlag SlotState(const QStyleOptionViewItem& option, const QModelIndex& index, int role,
                                     const QRect& rect, bool pressed);

/// The image table's colour for \a colorRole (a YvBgImageType) in \a state, or else in the normal state.
QColor StateColor(int colorRole, ItemPixmapValue::StateFlag state);

/// The image of \a value for \a state, given as a path or a pixmap. Failing that, the normal image,
/// in \a color if it is an SVG file. A path is drawn for the device pixel ratio \a ratio; resources
/// are cached, so this may be called while painting.
QPixmap StatePixmap(const ItemPixmapValue& value, ItemPixmapValue::StateFlag state, const QColor& color, qreal ratio);

/// The rounded face of a slot. An invalid \a border leaves the fill without an outline.
void DrawSlotFace(QPainter* painter, const QRect& rect, const QColor& border, const QColor& fill,
                  qreal radius = kSlotRadius);

/// The fill of a framed slot that is at rest, hovered or pressed.
QColor SlotFillColor(ItemPixmapValue::StateFlag state);

/// The fill that marks an unframed slot under the pointer.
QColor SlotHighlightColor(bool pressed);

/// Keeps \a pressed true from a press on an item until the next release anywhere, and repaints the
/// item. Returns false if there is no event, view or item to hit.
bool TrackSlotPress(bool& pressed, const QMouseEvent* event, QAbstractItemView* view, const QModelIndex& index);

/// Shows the pointing hand over an enabled slot or an item with HandCursorRole, else the arrow, and
/// repaints the item. \a slotUnderPointer is asked only for a move over an item.
void TrackSlotHover(const QHoverEvent* event, QAbstractItemView* view, const QModelIndex& index,
                    const std::function<ItemRole()>& slotUnderPointer);

/// Shows the tool tip of the slot \a role, which lasts from \a slotLeft to the end of \a itemRect.
/// Returns false if the slot has none.
bool ShowSlotToolTip(const QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index, int role, int slotLeft,
                     const QRect& itemRect);

} // namespace YVGUI
