/*
 * Lays out, paints and hit-tests the buttons at the right end of a list row. No layout is stored:
 * painting, tool tips, hovering and clicks each ask Buttons() again, so they agree only while they
 * are given the same rectangle and the same selected and mouse-over states. The base class paints
 * the row first and the buttons go on top. A single pressed flag serves all rows: mouseEvent()
 * sets it, and painting applies it to the button under the pointer.
 */
#include <YvGui/views/delegates/YvListViewDelegate.h>

#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>
#include <YvGui/views/delegates/ItemSlots_p.h>

#include <QPainter>

#include <optional>

namespace YVGUI {

namespace {

struct ButtonMetrics
{
    int size;
    int gap;
    int inset; ///< From the row's top and right edges.
};

// In a row whose right edge is 299, the first permanent button starts at 299 - 0 - 32 = 267 and
// the next at 267 - 40 = 227. Hover buttons start at 299 - 4 - 24 = 271 and then at 247, touching
// each other.
constexpr ButtonMetrics kPermanentMetrics{32, 8, 0};
constexpr ButtonMetrics kHoverMetrics{24, 0, 4};

struct RowButton
{
    ItemRole role;
    QRect rect;
};

/// From right to left.
using RowButtons = QVarLengthArray<RowButton, 5>;

RowButtons LayOutButtons(const QRect& row, const QModelIndex& index, const ButtonMetrics& metrics)
{
    RowButtons buttons;
    QRect rect(row.right() - metrics.inset - metrics.size, row.top() + metrics.inset, metrics.size, metrics.size);
    for (int role = Roles::PixmapRole5; role >= Roles::PixmapRole1; --role) {
        // A role without data takes no space: if only PixmapRole1 and PixmapRole5 are held, their
        // buttons are neighbours, with PixmapRole5 on the right.
        if (index.data(role).isValid()) {
            buttons.append({ItemRole(role), rect});
            rect.translate(-metrics.size - metrics.gap, 0);
        }
    }
    return buttons;
}

std::optional<RowButton> ButtonAt(const RowButtons& buttons, int x)
{
    for (const RowButton& button : buttons) {
        // Only the columns count, so a click above or below a button still hits it. In the gap
        // between two permanent buttons, such as 259 to 266 in a row ending at 299, nothing is
        // hit.
        if (x >= button.rect.left() && x <= button.rect.right())
            return button;
    }
    return {};
}

} // namespace

class YvListViewDelegatePrivate
{
public:
    RowButtons Buttons(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    YvListViewDelegate::DelegateBtnType_e m_type = YvListViewDelegate::PermanentButtons;
    bool m_showOnHover = true;
    bool m_pressed = false;
};

RowButtons YvListViewDelegatePrivate::Buttons(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Hidden buttons leave the layout altogether, so they can be neither drawn nor clicked and the
    // text may use their space.
    if (!FlagOr(index.data(Roles::ItemButtonsVisibleRole), true))
        return {};
    if (m_type == YvListViewDelegate::PermanentButtons)
        return LayOutButtons(VisibleItemRect(option), index, kPermanentMetrics);

    // A selected row keeps its hover buttons even when m_showOnHover is off.
    const bool singledOut = option.state.testFlag(QStyle::State_Selected)
                            || (m_showOnHover && option.state.testFlag(QStyle::State_MouseOver));
    if (m_type == YvListViewDelegate::HoverButtons && singledOut)
        return LayOutButtons(VisibleItemRect(option), index, kHoverMetrics);
    return {};
}

YvListViewDelegate::YvListViewDelegate(QObject* parent, DelegateBtnType_e type)
    : YvBaseViewItemDelegate(parent)
    , m_d(std::make_unique<YvListViewDelegatePrivate>())
{
    m_d->m_type = type;
}

YvListViewDelegate::~YvListViewDelegate() = default;

void YvListViewDelegate::ShowBtnByHover(bool show)
{
    // Nothing is repainted here; the next paint or pointer event picks the value up.
    m_d->m_showOnHover = show;
}

void YvListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    // Taken from the untouched option, as the pointer functions do, before the row is altered for
    // the text.
    const RowButtons buttons = m_d->Buttons(option, index);
    QStyleOptionViewItem row = option;
    if (!buttons.isEmpty()) {
        // An empty decoration in the place of the buttons keeps the text clear of them.
        row.rect = VisibleItemRect(option);
        row.features |= QStyleOptionViewItem::HasDecoration;
        row.decorationPosition = QStyleOptionViewItem::Right;
        // The first button is the rightmost and the last the leftmost, so the two together span
        // them all: three permanent buttons need 3 * 32 + 2 * 8 = 112 pixels.
        row.decorationSize = buttons.first().rect.united(buttons.last().rect).size();
    }
    YvBaseViewItemDelegate::paint(painter, row, index);

    for (const RowButton& button : buttons)
        DrawPixmap(painter, option, button.rect, index, button.role);
}

bool YvListViewDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                                   const QModelIndex& miItem)
{
    if (!pEvent || !pView || !miItem.isValid())
        return false;

    if (pEvent->type() == QEvent::ToolTip) {
        const auto button = ButtonAt(m_d->Buttons(optionItem, miItem), pEvent->x());
        // A button without a tool tip of its own falls through to the tip of the row.
        if (button && ShowSlotToolTip(pEvent, pView, miItem, button->role, button->rect.left(), optionItem.rect))
            return true;
    }
    return YvBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
}

void YvListViewDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                    const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    // The lambda may capture by reference and read the event, because TrackSlotHover checks the
    // event for null first and calls the lambda before it returns. The base class is not called,
    // so this delegate announces no entered items.
    TrackSlotHover(pHoverEvent, pView, miItem, [&] { return CheckMouse(pHoverEvent->pos(), optionItem, miItem); });
}

struTreeViewData::YvItemDataRole YvListViewDelegate::mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                                const QStyleOptionViewItem& optionItem,
                                                                const QModelIndex& miItem)
{
    // Must come before the hit test: it records a release over empty space, and its false result
    // keeps a null event from being read below.
    if (!TrackSlotPress(m_d->m_pressed, pMouseEvent, pView, miItem))
        return Roles::NoPixmapRole;
    return CheckMouse(pMouseEvent->pos(), optionItem, miItem);
}

struTreeViewData::YvItemDataRole YvListViewDelegate::CheckMouse(const QPoint& position,
                                                                const QStyleOptionViewItem& option,
                                                                const QModelIndex& index) const
{
    // Hovering and clicks both come through this virtual method, so an override changes the two
    // together. Painting and tool tips use the layout directly and do not follow it.
    const auto button = ButtonAt(m_d->Buttons(option, index), position.x());
    return button ? button->role : Roles::NoPixmapRole;
}

void YvListViewDelegate::DrawPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QRect& slot,
                                    const QModelIndex& index, int role) const
{
    const ItemPixmapValue::StateFlag state = SlotState(option, index, role, slot, m_d->m_pressed);
    // At rest or disabled, a button is just its icon on the row's background.
    if (state == ItemPixmapValue::Hover || state == ItemPixmapValue::Pressed)
        DrawSlotFace(painter, slot, YvStyleConfigMgr::Instance().GetNeutralStroke1Normal(), SlotFillColor(state));

    const auto images = index.data(role).value<ItemPixmapValue>();
    const QSize iconSize = images.value(ItemPixmapValue::IconSizeKey).toSize();
    // The image is scaled into the icon size, centred in the slot: 20 pixels in a 32 pixel button
    // start 6 pixels in. The painter's ratio keeps it sharp on scaled screens.
    painter->drawPixmap(CenteredIn(slot, iconSize), StatePixmap(images, state, GetColor(state), RatioOf(*painter)));
}

QColor YvListViewDelegate::GetColor(ItemPixmapValue::StateFlag state) const
{
    return StateColor(m_d->m_type == PermanentButtons ? BgImageGhost : BgImageGhostSub, state);
}

} // namespace YVGUI

#include "moc_YvListViewDelegate.cpp"
