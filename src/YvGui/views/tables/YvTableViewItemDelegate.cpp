#include <YvGui/views/tables/YvTableViewItemDelegate.h>

#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/controls/edits/YvLineEdit.h>
#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/delegates/ItemSlots_p.h>
#include <YvGui/views/tables/CellEditors_p.h>
#include <YvGui/views/tables/CellSlots_p.h>

#include <QPainter>
#include <QPointer>

namespace YVGUI {

namespace {

constexpr QSize kSlotSize(40, 32);
constexpr int kGap = 6;
constexpr int kRuGap = 12;
constexpr int kEditorInset = 4;
/// A line edit no wider than this has no room for its clear button.
constexpr int kNarrowEditor = 60;

QPixmap NormalPixmap(const QModelIndex& index, int role)
{
    return index.data(role).value<ItemPixmapValue>().value(ItemPixmapValue::Normal).value<QPixmap>();
}

void DrawSlot(QPainter* painter, const QRect& rect, const ItemPixmapValue& images, ItemPixmapValue::StateFlag state)
{
    if (!images.contains(ItemPixmapValue::Hover))
        state = ItemPixmapValue::Normal;
    else if (state == ItemPixmapValue::Pressed && !images.contains(state))
        state = ItemPixmapValue::Hover;

    DrawSlotFace(painter, rect, YvStyleConfigMgr::Instance().GetNeutralStroke1Normal(), SlotFillColor(state));
    painter->drawPixmap(CenteredIn(rect, images.value(ItemPixmapValue::IconSizeKey).toSize()),
                        images.value(state).value<QPixmap>());
}

} // namespace

class YvTableViewItemDelegatePrivate
{
public:
    explicit YvTableViewItemDelegatePrivate(bool ruSkin)
        : m_iPixmapSpace(ruSkin ? kRuGap : kGap)
        , m_iPixmapMargin(m_iPixmapSpace)
        , m_bIsDrawBtnBgColor(!ruSkin)
    {
    }

    bool m_bMousePressed = false;
    int m_iPixmapSpace;
    int m_iPixmapMargin;
    bool m_bIsDrawBtnBgColor;
    int m_iComboxLeftMargin = 0;
    int m_iComboxRightMargin = 0;
    bool m_bLineEditClearBtnVisible = true;
};

YvTableViewItemDelegate::YvTableViewItemDelegate(QObject* parent)
    : YvBaseViewItemDelegate(parent)
    , m_d(std::make_unique<YvTableViewItemDelegatePrivate>(YvStyleConfigMgr::Instance().IsRuStyleType()))
{
}

YvTableViewItemDelegate::~YvTableViewItemDelegate() = default;

int YvTableViewItemDelegate::GetPixmapSpace() const
{
    return m_d->m_iPixmapSpace;
}

void YvTableViewItemDelegate::SetPixmapSpace(int space)
{
    m_d->m_iPixmapSpace = space;
}

int YvTableViewItemDelegate::GetPixmapMargin() const
{
    return m_d->m_iPixmapMargin;
}

void YvTableViewItemDelegate::SetPixmapMargin(int margin)
{
    m_d->m_iPixmapMargin = margin;
}

bool YvTableViewItemDelegate::IsMousePressed() const
{
    return m_d->m_bMousePressed;
}

void YvTableViewItemDelegate::SetIsDrawBtnBgColor(bool draw)
{
    m_d->m_bIsDrawBtnBgColor = draw;
}

bool YvTableViewItemDelegate::IsDrawBtnBgColor() const
{
    return m_d->m_bIsDrawBtnBgColor;
}

void YvTableViewItemDelegate::SetComboxLeftMargin(int margin)
{
    m_d->m_iComboxLeftMargin = margin;
}

void YvTableViewItemDelegate::SetComboxRightMargin(int margin)
{
    m_d->m_iComboxRightMargin = margin;
}

void YvTableViewItemDelegate::SetLineEditClearBtnVisible(bool visible)
{
    m_d->m_bLineEditClearBtnVisible = visible;
}

void YvTableViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const Qt::Alignment alignment = GetMousePixmapAlignment(option, index);
    PaintCell(painter, option, index, alignment);

    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ItemRole role = SlotRole(slot);
        const QVariant value = index.data(role);
        const QRect rect = value.isValid() ? GetItemPixmapRect(role, option, index, alignment) : QRect();
        if (!rect.isEmpty())
            DrawSlot(painter, rect, value.value<ItemPixmapValue>(),
                     SlotState(option, index, role, rect, IsMousePressed()));
    }

    if (const QPixmap extra = NormalPixmap(index, Roles::ExtraPixmapRole); !extra.isNull())
        painter->drawPixmap(GetItemPixmapRect(Roles::ExtraPixmapRole, option, index, alignment), extra);
}

void YvTableViewItemDelegate::PaintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                        Qt::Alignment alignment) const
{
    if (alignment != Qt::AlignRight) {
        YvBaseViewItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem text = option;
    text.rect.adjust(0, 0, -GetAllItemPixmapRect(option, index, alignment).width(), 0);
    YvBaseViewItemDelegate::paint(painter, text, index);

    QStyleOptionViewItem strip = option;
    strip.rect.setLeft(text.rect.right() + 1);
    StyleOf(option)->drawControl(QStyle::CE_ItemViewItem, &strip, painter, option.widget);
}

QSize YvTableViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = YvBaseViewItemDelegate::sizeHint(option, index);
    if (const int height = index.data(Roles::RowHeightRole).toInt(); height > 0)
        size.setHeight(height);
    return size;
}

QWidget* YvTableViewItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    if (index.data(Roles::ComboEditorRole).isValid())
        return MakeComboEditor(parent, index, option.rect.size());
    if (index.data(Roles::DateTimeValueRole).isValid())
        return MakeDateTimeEditor(parent, index);
    return MakeLineEditor(parent, index, m_d->m_bLineEditClearBtnVisible);
}

void YvTableViewItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<YvComboBox*>(editor))
        box->setCurrentIndex(EntryOfCell(*box, index));
    else if (auto* edit = qobject_cast<YvDateTimeEdit*>(editor))
        edit->setDateTime(index.data(Roles::DateTimeValueRole).toDateTime());
    else
        YvBaseViewItemDelegate::setEditorData(editor, index);
}

void YvTableViewItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A sorting model moves the row as soon as one of its roles is written.
    const QPersistentModelIndex cell = index;
    const QPointer<const YvTableViewItemDelegate> alive = this;

    if (const auto* box = qobject_cast<YvComboBox*>(editor))
        WriteCell(model, cell, EditedValues(*box));
    else if (const auto* edit = qobject_cast<YvDateTimeEdit*>(editor))
        WriteCell(model, cell, EditedValues(*edit));
    else
        YvBaseViewItemDelegate::setModelData(editor, model, index);

    if (alive)
        emit SignalEditorDataChanged(cell);
}

void YvTableViewItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const
{
    const QRect& cell = option.rect;
    if (qobject_cast<QLineEdit*>(editor) && index.flags().testFlag(Qt::ItemIsUserCheckable)) {
        editor->setGeometry(
            cell.adjusted(option.decorationSize.width() + kEditorInset, kEditorInset, 0, -kEditorInset));
    } else if (qobject_cast<QComboBox*>(editor)) {
        editor->setGeometry(cell.adjusted(m_d->m_iComboxLeftMargin, kEditorInset, -m_d->m_iComboxRightMargin, 0));
        editor->setFixedWidth(std::max(0, cell.width() - 2 * m_d->m_iComboxRightMargin));
    } else {
        YvBaseViewItemDelegate::updateEditorGeometry(editor, option, index);
    }

    auto* line = qobject_cast<YvLineEdit*>(editor);
    if (line && !line->text().isEmpty() && m_d->m_bLineEditClearBtnVisible)
        line->setClearBtnVisible(line->width() > kNarrowEditor);
}

bool YvTableViewItemDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                        const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pEvent || !pView)
        return false;

    if (pEvent->type() == QEvent::ToolTip) {
        const Qt::Alignment alignment = GetMousePixmapAlignment(optionItem, miItem);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const ItemRole role = SlotRole(slot);
            if (!miItem.data(role).isValid())
                continue;
            const QRect rect = GetItemPixmapRect(role, optionItem, miItem, alignment);
            const bool inColumns = pEvent->x() >= rect.left() && pEvent->x() <= rect.right();
            if (inColumns && ShowSlotToolTip(pEvent, pView, miItem, role, rect.left(), optionItem.rect))
                return true;
        }
    }
    return YvBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
}

void YvTableViewItemDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                         const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    TrackSlotHover(pHoverEvent, pView, miItem, [&] { return CheckMouse(pHoverEvent->pos(), optionItem, miItem); });
}

struTreeViewData::YvItemDataRole YvTableViewItemDelegate::mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                                                     const QStyleOptionViewItem& optionItem,
                                                                     const QModelIndex& miItem)
{
    const bool onCell = TrackSlotPress(m_d->m_bMousePressed, pMouseEvent, pView, miItem);
    return onCell ? CheckMouse(pMouseEvent->pos(), optionItem, miItem) : Roles::NoPixmapRole;
}

Qt::Alignment YvTableViewItemDelegate::GetMousePixmapAlignment(const QStyleOptionViewItem&,
                                                               const QModelIndex& index) const
{
    const QVariant alignment = index.data(Roles::PixmapAlignmentRole);
    return alignment.isValid() ? Qt::Alignment(alignment.toUInt()) : Qt::AlignLeft;
}

struTreeViewData::YvItemDataRole YvTableViewItemDelegate::CheckMouse(const QPoint& position,
                                                                     const QStyleOptionViewItem& option,
                                                                     const QModelIndex& index) const
{
    const Qt::Alignment alignment = GetMousePixmapAlignment(option, index);
    for (const ItemRole role : {Roles::PixmapRole1, Roles::PixmapRole2, Roles::PixmapRole3, Roles::PixmapRole4,
                                Roles::PixmapRole5, Roles::PixmapRole6, Roles::ExtraPixmapRole}) {
        if (GetItemPixmapRect(role, option, index, alignment).contains(position))
            return role;
    }
    return Roles::NoPixmapRole;
}

QRect YvTableViewItemDelegate::GetItemPixmapRect(struTreeViewData::YvItemDataRole role,
                                                 const QStyleOptionViewItem& option, const QModelIndex& index,
                                                 Qt::Alignment alignment) const
{
    const SlotLayout layout = LayoutFor(alignment);
    const bool left = layout == SlotLayout::Left;
    SlotSet present;
    for (int slot = 0; slot < kSlotCount; ++slot)
        present[slot] = left ? index.data(SlotRole(slot)).isValid() : !NormalPixmap(index, SlotRole(slot)).isNull();

    const QRect cell = VisibleItemRect(option);
    SlotRects rects =
        LayOutSlots(cell, layout, present, {kSlotSize, GetPixmapSpace(), GetPixmapMargin(), GetPixmapSpace()});
    QRect extra;
    if (left && index.data(Roles::ExtraPixmapRole).isValid())
        extra = InsertExtraPicture(rects, cell, LogicalSize(NormalPixmap(index, Roles::ExtraPixmapRole)));
    return role == Roles::ExtraPixmapRole ? extra : RectOfRole(rects, role);
}

QRect YvTableViewItemDelegate::GetAllItemPixmapRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                                    Qt::Alignment alignment) const
{
    if (LayoutFor(alignment) != SlotLayout::Right)
        return {};

    int width = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const QPixmap pixmap = NormalPixmap(index, SlotRole(slot)); !pixmap.isNull())
            width += LogicalSize(pixmap).width() + GetPixmapSpace();
    }
    return SlotStrip(VisibleItemRect(option), width, GetPixmapSpace());
}

} // namespace YVGUI

#include "moc_YvTableViewItemDelegate.cpp"
