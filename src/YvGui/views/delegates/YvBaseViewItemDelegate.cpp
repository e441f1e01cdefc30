/*
 * Paints an item in its normal, disabled or inactive look, chosen by role data, and answers the
 * tool-tip and hover events that a view passes on. Outside host mode the text goes to QToolTip; in
 * host mode it goes out through SignalShowToolTip, which also reports each newly entered item. The
 * setters only store values that the next paint or event reads. The last announced item is shared
 * by all delegates, so a pointer resting on one item is not reported again and again.
 */
#include <YvGui/views/delegates/YvBaseViewItemDelegate.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/theme/services/TextConversion.h>
#include <YvGui/views/delegates/ItemSlots_p.h>

#include <QPainter>
#include <QToolTip>

namespace YVGUI {

namespace {

constexpr int kToolTipWidth = 500;
constexpr QRgb kInactiveTextColor = qRgba(225, 255, 225, 76);

/// Signals and slots spell the role type with and without the namespace.
void RegisterRoleType()
{
    qRegisterMetaType<ItemRole>();
    qRegisterMetaType<ItemRole>("struTreeViewData::YvItemDataRole");
}
// Runs during static initialisation, so no user of the delegates has to register the type.
Q_CONSTRUCTOR_FUNCTION(RegisterRoleType)

/// The item that the pointer was last reported to have entered, in any view. Only ever compared.
QModelIndex g_announcedItem;

void FillIfValid(QPainter* painter, const QRect& rect, const QColor& color)
{
    // Colours that were never set are invalid and paint nothing; fillRect would take an invalid
    // colour for black.
    if (color.isValid())
        painter->fillRect(rect, color);
}

void PaintInactive(QPainter* painter, const QStyleOptionViewItem& item)
{
    const QStyle* style = StyleOf(item);
    // The style draws everything but the text, which follows by hand in a translucent colour. The
    // text area is still measured with the full item, because without its text the style would lay
    // the item out differently.
    QStyleOptionViewItem withoutText = item;
    withoutText.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &withoutText, painter, item.widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // In an area 32 high, a font 16 high gets a margin of 8 above and below. A font taller than
    // the area makes the margin negative, which enlarges the rectangle instead of cutting the
    // text.
    const int margin = (area.height() - item.fontMetrics.height()) / 2;
    painter->save();
    painter->setFont(item.font);
    // fromRgba keeps the alpha of 76, about 30 percent; building a QColor straight from the QRgb
    // would make it opaque.
    painter->setPen(QColor::fromRgba(kInactiveTextColor));
    painter->drawText(area.adjusted(0, margin, 0, -margin), int(item.displayAlignment), item.text);
    painter->restore();
}

} // namespace

class YvBaseViewItemDelegatePrivate
{
public:
    bool IsHostMode() const { return !m_toolTipVisible && m_supportsThumbnails; }

    bool m_toolTipVisible = true;
    bool m_supportsThumbnails = false;
    QColor m_disabledItemHoverColor;
    QColor m_hoverColor;
    QColor m_selectedColor;
};

YvBaseViewItemDelegate::YvBaseViewItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_d(std::make_unique<YvBaseViewItemDelegatePrivate>())
{
}

YvBaseViewItemDelegate::~YvBaseViewItemDelegate() = default;

void YvBaseViewItemDelegate::setToolTipVisible(bool visible)
{
    m_d->m_toolTipVisible = visible;
}

void YvBaseViewItemDelegate::setIsSupportVideoThumbnai(bool supported)
{
    m_d->m_supportsThumbnails = supported;
}

void YvBaseViewItemDelegate::SetHoverItemEnabledColor(const QColor& color)
{
    m_d->m_disabledItemHoverColor = color;
}

void YvBaseViewItemDelegate::SetItemHoverColor(QColor color)
{
    m_d->m_hoverColor = color;
}

void YvBaseViewItemDelegate::SetItemSelectedColor(QColor color)
{
    m_d->m_selectedColor = color;
}

void YvBaseViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    // Drawn first, so that the fills and the content below land on top of it.
    if (hovered && !index.flags().testFlag(Qt::ItemIsEnabled))
        FillIfValid(painter, option.rect, m_d->m_disabledItemHoverColor);

    if (LooksDisabled(index.data(Roles::ItemFlagsRole))) {
        if (option.state.testFlag(QStyle::State_Selected))
            FillIfValid(painter, option.rect, m_d->m_selectedColor);
        else if (hovered)
            FillIfValid(painter, option.rect, m_d->m_hoverColor);
        // Without the selected and mouse-over states the style adds no highlight of its own over
        // the fill just painted. Selection wins over hovering when both apply.
        QStyleOptionViewItem atRest = option;
        atRest.state = QStyle::State_Enabled;
        QStyledItemDelegate::paint(painter, atRest, index);
    } else if (!FlagOr(index.data(Roles::ItemActiveRole), true)) {
        QStyleOptionViewItem item = option;
        // PaintInactive calls the style directly, so the text, font and icon must be fetched from
        // the model here.
        initStyleOption(&item, index);
        PaintInactive(painter, item);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
}

bool YvBaseViewItemDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                       const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);

    // An item without a tool tip shows its display text; if that is no text either, the event
    // counts as unhandled.
    const bool hasToolTip = miItem.data(Qt::ToolTipRole).canConvert<QString>();
    const QVariant value = miItem.data(hasToolTip ? Qt::ToolTipRole : Qt::DisplayRole);
    if (!value.canConvert<QString>())
        return false;

    const QString text = ConvertWarpText(optionItem.fontMetrics, value.toString(), kToolTipWidth);
    // A tool tip set by the model goes to QToolTip unchanged and so may hold rich text, while
    // display text passes through PlainToolTip first. A host gets the wrapped text without that
    // step.
    if (m_d->IsHostMode())
        emit SignalShowToolTip(miItem, pEvent->globalPos(), text, pView, optionItem.rect);
    else
        QToolTip::showText(pEvent->globalPos(), hasToolTip ? text : PlainToolTip(text), pView, optionItem.rect);
    return true;
}

void YvBaseViewItemDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                        const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pHoverEvent || !pView)
        return;
    // Forgetting the item lets it be announced again when the pointer comes back to it. This
    // happens before the host mode test, so a delegate outside host mode clears it as well.
    if (pHoverEvent->type() == QEvent::HoverLeave)
        g_announcedItem = {};
    if (pHoverEvent->type() != QEvent::HoverMove || !m_d->IsHostMode() || miItem == g_announcedItem)
        return;

    // Item rectangles are in the viewport's coordinates, which a header shifts against the view's.
    const QRect row(0, optionItem.rect.top(), pView->width(), optionItem.rect.height());
    // The cursor is read afresh, so an item that the pointer has left since the event is not
    // announced. The row spans the full width of the view, whatever the item's own left and right
    // edges.
    const bool inRow = row.contains(pView->viewport()->mapFromGlobal(QCursor::pos()));
    // Stored before the signal, so that a further move over the item during the receiver's work is
    // not announced twice. A pointer outside the row stores an invalid index, and the next move
    // tries again.
    g_announcedItem = inRow ? miItem : QModelIndex();
    if (inRow)
        emit SignalShowToolTip(miItem, pHoverEvent->pos(), {}, pView, optionItem.rect);
}

struTreeViewData::YvItemDataRole YvBaseViewItemDelegate::mouseEvent(QMouseEvent*, QAbstractItemView*,
                                                                    const QStyleOptionViewItem&, const QModelIndex&)
{
    // No argument is read, so null pointers do no harm here.
    return Roles::NoPixmapRole;
}

} // namespace YVGUI

#include "moc_YvBaseViewItemDelegate.cpp"
