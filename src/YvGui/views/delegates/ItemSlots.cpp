/*
 * Works out where a slot lies, which state it is in and how it looks, and handles the pointer over
 * it, for delegates that draw small buttons inside items. For painting, SlotState turns role data
 * and the pointer position into a state flag, which StateColor and StatePixmap turn into a colour
 * and an image. The pointer functions only set the cursor or the caller's pressed flag and ask for
 * a repaint; the new look appears when that repaint asks SlotState again. Nothing is stored here,
 * so the pressed flag must live in the delegate.
 */
#include <YvGui/views/delegates/ItemSlots_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHoverEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace YVGUI {

namespace {

QPixmap ToPixmap(const QVariant& image, qreal ratio)
{
    return image.userType() == QMetaType::QPixmap ? image.value<QPixmap>() : SkinPixmap(image.toString(), ratio);
}

bool WantsHand(const QModelIndex& index, ItemRole slot)
{
    // EnabledRoleOf is reached only for a pixmap role that holds data. HandCursorRole counts by
    // its presence: even a stored false gives the hand.
    const bool onSlot = slot >= Roles::PixmapRole1 && slot <= Roles::PixmapRole6 && index.data(slot).isValid();
    return (onSlot && FlagOr(index.data(EnabledRoleOf(slot)), true)) || index.data(Roles::HandCursorRole).isValid();
}

} // namespace

const QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

const QAbstractItemView* ViewOf(const QStyleOptionViewItem& option)
{
    return qobject_cast<const QAbstractItemView*>(option.widget);
}

QRect VisibleItemRect(const QStyleOptionViewItem& option)
{
    QRect rect = option.rect;
    // Slots are placed from the right edge, so in a list that scrolls sideways they would
    // otherwise lie out of sight. An item reaching to 499 in a viewport 300 wide ends at 299.
    if (const QAbstractItemView* view = ViewOf(option))
        rect.setRight(std::min(rect.right(), view->viewport()->rect().right()));
    return rect;
}

QRect CenteredIn(const QRect& area, const QSize& size)
{
    // A 20 pixel icon in a 32 pixel slot starts 6 pixels in; in 25 pixels it starts at 2 and
    // leaves 3 on the far side.
    return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

ItemPixmapValue::StateFlag SlotState(const QStyleOptionViewItem& option, const QModelIndex& index, int role,
                                     const QRect& rect, bool pressed)
{
    const QAbstractItemView* view = ViewOf(option);
    if (!view)
        return ItemPixmapValue::Normal;
    // Tested before the pointer, so a disabled slot never looks hovered. Without data of its own
    // the slot follows the view.
    if (!FlagOr(index.data(EnabledRoleOf(role)), view->isEnabled()))
        return ItemPixmapValue::Disabled;
    if (!rect.contains(view->viewport()->mapFromGlobal(QCursor::pos())))
        return ItemPixmapValue::Normal;
    // Only the slot under the pointer gets this far, so one pressed flag can serve all the slots
    // of a delegate.
    return pressed ? ItemPixmapValue::Pressed : ItemPixmapValue::Hover;
}

QColor StateColor(int colorRole, ItemPixmapValue::StateFlag state)
{
    const QVector<QString> tokens = GetBackgroundImageColorMap().value(colorRole);
    if (tokens.isEmpty())
        return {};
    // The state is the index into the tokens; a list too short for it falls back to its first
    // token.
    return YvStyleConfigMgr::Instance().GetColor(tokens.value(state, tokens.first()));
}

QPixmap StatePixmap(const ItemPixmapValue& value, ItemPixmapValue::StateFlag state, const QColor& color, qreal ratio)
{
    // An image given for the state itself is drawn in its own colours.
    if (const QVariant own = value.value(state); own.isValid())
        return ToPixmap(own, ratio);

    const QVariant normal = value.value(ItemPixmapValue::Normal);
    // A pixmap converts to an empty path, so it skips the recolouring and is used as it is.
    const QString path = normal.toString();
    const QPixmap recolored =
        path.isEmpty() ? QPixmap() : PixmapColorChange(color, path, QStringLiteral("path"), ratio);
    return recolored.isNull() ? ToPixmap(normal, ratio) : recolored;
}

void DrawSlotFace(QPainter* painter, const QRect& rect, const QColor& border, const QColor& fill, qreal radius)
{
    // Half a pixel puts the outline on whole pixels.
    const qreal inset = border.isValid() ? 0.5 : 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    // With a border, a face 32 wide at x = 10 is outlined from 10.5 to 41.5, so a pen one pixel
    // wide covers exactly the columns 10 and 41.
    painter->drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

QColor SlotFillColor(ItemPixmapValue::StateFlag state)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    if (state == ItemPixmapValue::Pressed)
        return theme.GetNeutralBg2Active();
    return state == ItemPixmapValue::Hover ? theme.GetNeutralBg2Hover() : theme.GetNeutralBg2Normal();
}

QColor SlotHighlightColor(bool pressed)
{
    return YvStyleConfigMgr::Instance().GetColor(pressed ? QStringLiteral("neutral-bg-1-active-2")
                                                         : QStringLiteral("neutral-bg-1-hover-2"));
}

bool TrackSlotPress(bool& pressed, const QMouseEvent* event, QAbstractItemView* view, const QModelIndex& index)
{
    if (!event || !view)
        return false;

    // Handled before the index is looked at, so that a release over empty space also ends the
    // press. A move leaves the flag as it was.
    if (event->type() == QEvent::MouseButtonRelease)
        pressed = false;
    else if (event->type() != QEvent::MouseMove && index.isValid())
        pressed = true;
    view->update(index);
    return index.isValid();
}

void TrackSlotHover(const QHoverEvent* event, QAbstractItemView* view, const QModelIndex& index,
                    const std::function<ItemRole()>& slotUnderPointer)
{
    if (!event || !view)
        return;

    // Entering and leaving give the arrow, which also takes back a hand set by an earlier move.
    const bool hand = event->type() == QEvent::HoverMove && index.isValid() && WantsHand(index, slotUnderPointer());
    view->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    view->update(index);
}

bool ShowSlotToolTip(const QHelpEvent* event, QAbstractItemView* view, const QModelIndex& index, int role, int slotLeft,
                     const QRect& itemRect)
{
    const QVariant text = index.data(ToolTipRoleOf(role));
    if (!text.canConvert<QString>())
        return false;

    const QRect area(slotLeft, itemRect.top(), itemRect.right() - slotLeft, itemRect.height());
    QToolTip::showText(event->globalPos(), text.toString(), view, area);
    return true;
}

} // namespace YVGUI
