/*
 * Paints a table cell and lays icon buttons over it, plus one plain picture that can follow the
 * text. The paint pass lets PaintCell draw the cell first, then asks GetItemPixmapRect where a
 * slot with data belongs and draws it there, so layout and drawing stay apart. One alignment,
 * found at the start, serves both the cell and its slots. The model supplies pictures, sizes and
 * frame flags through item roles, while the theme supplies the colours.
 */
#include <YvGui/views/tables/YvTableViewItemDelegateSvg.h>

#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>
#include <YvGui/views/delegates/ItemSlots_p.h>
#include <YvGui/views/tables/CellSlots_p.h>

#include <QApplication>
#include <QPainter>

namespace YVGUI {

namespace {

/// The last slot is not a button but a badge after the text.
constexpr int kButtonCount = kSlotCount - 1;
constexpr ItemRole kBadgeRole = Roles::PixmapRole6;

constexpr QSize kSlotSize(32, 32);
constexpr QSize kRuSlotSize(20, 20);
constexpr QSize kDefaultIconSize(20, 20);
constexpr int kBadgeGap = 16;
constexpr int kDecorationRoom = 28;

// Without an IconSizeKey the result is an invalid QSize, and callers use isValid() to tell such a
// slot from a declared one.
QSize DeclaredSize(const QModelIndex& index, int slot)
{
    return index.data(SlotRole(slot)).value<ItemPixmapValue>().value(ItemPixmapValue::IconSizeKey).toSize();
}

// Without text, or without a view, the cell's left edge stands in for the end of the text. Text
// that ends at x = 100 puts the badge at 100 + 16 = 116, or at 100 + 28 + 16 = 144 if the cell
// also has a decoration.
int BadgeLeft(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    int textEnd = option.rect.left();
    if (const QVariant text = index.data(); text.isValid() && ViewOf(option)) {
        const QRect area = QApplication::style()->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
        const QRect bounds = option.fontMetrics.boundingRect(area, Qt::TextSingleLine, text.toString());
        textEnd = bounds.x() + bounds.width();
    }
    return textEnd + (index.data(Qt::DecorationRole).isValid() ? kDecorationRoom : 0) + kBadgeGap;
}

// The style type overrules the model here: under GuiStyleWhiteBlue even a frame flag that is set
// has no effect.
bool IsFramed(const QModelIndex& index, int role)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    return theme.GetStyleType() != GuiStyleWhiteBlue && FlagOr(index.data(FrameRoleOf(role)), !theme.IsRuStyleType());
}

void DrawFrame(QPainter* painter, const QRect& rect, ItemPixmapValue::StateFlag state)
{
    const auto& theme = YvStyleConfigMgr::Instance();
    if (state == ItemPixmapValue::Disabled) {
        DrawSlotFace(painter, rect, theme.GetColor(QStringLiteral("neutral-stroke-disabled")),
                     theme.GetColor(QStringLiteral("neutral-bg-disabled")));
    } else {
        DrawSlotFace(painter, rect, theme.GetNeutralStroke1Normal(), SlotFillColor(state));
    }
}

} // namespace

// m_iconSize is the size of a slot, not of the picture in it, which comes from the model. It is
// const, so the skin in force at construction decides it.
YvTableViewItemDelegateSvg::YvTableViewItemDelegateSvg(QObject* parent)
    : YvTableViewItemDelegate(parent)
    , m_iconSize(YvStyleConfigMgr::Instance().IsRuStyleType() ? kRuSlotSize : kSlotSize)
{
}

void YvTableViewItemDelegateSvg::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const Qt::Alignment alignment = GetMousePixmapAlignment(option, index);
    PaintCell(painter, option, index, alignment);

    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ItemRole role = SlotRole(slot);
        // A role without data gets an empty rectangle, which makes the loop pass over the slot.
        const QRect rect = index.data(role).isValid() ? GetItemPixmapRect(role, option, index, alignment) : QRect();
        if (rect.isEmpty())
            continue;
        if (role != kBadgeRole)
            DrawSlot(painter, option, index, role, rect);
        else if (ViewOf(option))
            painter->drawPixmap(CenteredIn(rect, m_iconSize), index.data(role).value<QPixmap>());
    }
}

QRect YvTableViewItemDelegateSvg::GetItemPixmapRect(struTreeViewData::YvItemDataRole role,
                                                    const QStyleOptionViewItem& option, const QModelIndex& index,
                                                    Qt::Alignment alignment) const
{
    const SlotLayout layout = LayoutFor(alignment);
    const bool left = layout == SlotLayout::Left;
    const QRect cell = VisibleItemRect(option);
    // The badge bypasses the slot layout because its place depends on how far the text reaches.
    if (role == kBadgeRole && left && index.data(role).isValid())
        return {QPoint(BadgeLeft(option, index), SlotTop(cell, m_iconSize)), m_iconSize};

    // Only the buttons are marked as present, so the badge takes no room among them.
    SlotSet present;
    for (int slot = 0; slot < kButtonCount; ++slot)
        present[slot] = left ? index.data(SlotRole(slot)).isValid() : DeclaredSize(index, slot).isValid();
    const SlotMetrics metrics{m_iconSize, GetPixmapSpace(), GetPixmapMargin(), GetPixmapMargin()};
    return RectOfRole(LayOutSlots(cell, layout, present, metrics), role);
}

QRect YvTableViewItemDelegateSvg::GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                                       Qt::Alignment alignment) const
{
    // A button without a declared size adds neither width nor spacing, and the badge is not
    // counted.
    int width = 0;
    for (int slot = 0; slot < kButtonCount; ++slot) {
        if (const QSize size = DeclaredSize(index, slot); size.isValid())
            width += size.width() + GetPixmapSpace();
    }
    const bool right = LayoutFor(alignment) == SlotLayout::Right;
    return right ? SlotStrip(VisibleItemRect(option), width, GetPixmapSpace()) : QRect();
}

void YvTableViewItemDelegateSvg::DrawSlot(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index, int role, const QRect& rect) const
{
    const ItemPixmapValue::StateFlag state = SlotState(option, index, role, rect, IsMousePressed());
    const bool pressed = state == ItemPixmapValue::Pressed;
    // The icon has to be drawn last, or the highlight and the frame would be painted over it.
    if (IsDrawBtnBgColor() && (pressed || state == ItemPixmapValue::Hover))
        DrawSlotFace(painter, rect, {}, SlotHighlightColor(pressed));
    if (IsFramed(index, role))
        DrawFrame(painter, rect, state);

    const auto images = index.data(role).value<ItemPixmapValue>();
    // A left layout admits slots that declare no size. Their picture is taken as 20 pixels square,
    // which leaves 6 pixels on each side of a 32 pixel slot.
    const QSize iconSize = images.value(ItemPixmapValue::IconSizeKey, kDefaultIconSize).toSize();
    painter->drawPixmap(CenteredIn(rect, iconSize), StatePixmap(images, state, GetColor(state), RatioOf(*painter)));
}

QColor YvTableViewItemDelegateSvg::GetColor(ItemPixmapValue::StateFlag state) const
{
    return StateColor(BgImageSub, state);
}

} // namespace YVGUI

#include "moc_YvTableViewItemDelegateSvg.cpp"
