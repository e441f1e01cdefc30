#include <YvGui/views/combos/YvGroupComboxDelegate.h>

#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/views/combos/YvGroupModel.h>
#include <YvGui/views/delegates/ItemSlots_p.h>

#include <QPainter>
#include <QToolTip>

namespace YVGUI {

namespace {

constexpr int kHeaderIndent = 10;
constexpr int kRowIndent = 38;
constexpr int kDeleteIconRoom = 20;

bool IsKind(const QModelIndex& index, YvGroupModel::ItemKind kind)
{
    const QVariant value = index.data(Roles::GroupItemKindRole);
    return value.isValid() && value.toInt() == kind;
}

void DrawText(QPainter* painter, const QRect& area, const QModelIndex& index, const QColor& color)
{
    const QString text = index.data(Roles::GroupItemTextRole).toString();
    painter->save();
    painter->setPen(color);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, area.width(), Qt::TextSingleLine));
    painter->restore();
}

} // namespace

class YvGroupComboxDelegatePrivate
{
public:
    /// Empty without an icon.
    QRect DeleteRect(const QRect& row) const
    {
        const int top = row.top() + (row.height() - m_pixDelete.height()) / 2;
        return {QPoint(row.left() + row.width() - kDeleteIconRoom, top), m_pixDelete.size()};
    }

    bool IsOnDeleteIcon(const QPoint& position, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return IsKind(index, YvGroupModel::ServerItem) && DeleteRect(option.rect).contains(position);
    }

    const QPixmap m_pixDelete;
    const QColor m_colorText = YvStyleConfigMgr::Instance().GetNeutralFg2NormalColor();
};

YvGroupComboxDelegate::YvGroupComboxDelegate(QObject* parent)
    : YvBaseViewItemDelegate(parent)
    , m_d(std::make_unique<YvGroupComboxDelegatePrivate>())
{
}

YvGroupComboxDelegate::~YvGroupComboxDelegate() = default;

void YvGroupComboxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    const QRect row = option.rect;
    const bool server = IsKind(index, YvGroupModel::ServerItem);
    if (server || IsKind(index, YvGroupModel::PlaceholderItem)) {
        QStyleOptionViewItem background = option;
        background.rect.adjust(1, 0, 0, 0);
        StyleOf(option)->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

        const bool deletable = server && option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        const int width = row.width() - kRowIndent - (deletable ? kDeleteIconRoom : 0);
        DrawText(painter, QRect(kRowIndent, row.top(), width, row.height()), index, m_d->m_colorText);
        if (deletable)
            painter->drawPixmap(m_d->DeleteRect(row), m_d->m_pixDelete);
    } else if (IsKind(index, YvGroupModel::HeaderItem)) {
        const int width = row.width() - kHeaderIndent;
        DrawText(painter, QRect(kHeaderIndent, row.top(), width, row.height()), index, m_d->m_colorText);
    } else {
        YvBaseViewItemDelegate::paint(painter, option, index);
    }
}

bool YvGroupComboxDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                      const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pEvent || !pView || !miItem.isValid())
        return false;
    if (pEvent->type() != QEvent::ToolTip || !m_d->IsOnDeleteIcon(pEvent->pos(), optionItem, miItem))
        return YvBaseViewItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);

    QToolTip::showText(pEvent->globalPos(), tr("Delete"));
    return true;
}

void YvGroupComboxDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                       const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pHoverEvent || !pView || !miItem.isValid())
        return;

    const bool moved = pHoverEvent->type() == QEvent::HoverMove;
    const bool otherServer = moved && IsKind(miItem, YvGroupModel::ServerItem) && pView->currentIndex() != miItem;
    const bool hand = moved && !otherServer && m_d->IsOnDeleteIcon(pHoverEvent->pos(), optionItem, miItem);
    pView->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!otherServer)
        YvBaseViewItemDelegate::hoverEvent(pHoverEvent, pView, optionItem, miItem);
}

bool YvGroupComboxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                        const QModelIndex& index)
{
    if (!event || !model || !index.isValid())
        return false;

    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (event->type() == QEvent::MouseButtonPress
        && m_d->IsOnDeleteIcon(static_cast<QMouseEvent*>(event)->pos(), option, index))
        emit SignalDeleteClicked(index.data(Roles::GroupItemIdRole));
    return handled;
}

} // namespace YVGUI

#include "moc_YvGroupComboxDelegate.cpp"
