#include <YvGui/views/header/YvHeaderView_p.h>

#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>
#include <YvGui/views/delegates/ItemSlots_p.h>

#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kIconGap = 8; ///< Before the info icon, the hover box, and the custom icon beside them.
constexpr int kAfterInfoIcon = 4;
constexpr QSize kBoxSize(24, 24);
constexpr int kBoxPadding = 4;
constexpr qreal kBoxRadius = 3;
constexpr int kCustomIconDrop = 2;
constexpr int kSeparatorInset = 8;
/// How far left of a label without any room its icons start.
constexpr int kNoRoomShift = 12;

/// \name What each mark takes from the label
///@{
constexpr int kBoxReserve = 34;
constexpr int kInfoReserve = 10;       ///< Besides the icon's width.
constexpr int kInfoAndBoxReserve = 38; ///< Likewise.
constexpr int kSettingReserve = 40;
///@}
/// Beside a box, the info icon is dropped unless the section has this much room more than it needs.
constexpr int kInfoBesideBox = 28;

int LabelReserve(const SectionMarks& marks, int infoWidth)
{
    const bool box = marks.arrows || marks.filter;
    const int icons = marks.info ? infoWidth + (box ? kInfoAndBoxReserve : kInfoReserve) : (box ? kBoxReserve : 0);
    return icons + (marks.setting ? kSettingReserve : 0);
}

QRect AtMidHeight(int left, int height, const QSize& size)
{
    return {QPoint(left, (height - size.height()) / 2), size};
}

bool HasCheckBox(const QStyleOptionViewItem& item)
{
    return item.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
}

QIcon ToIcon(const QVariant& decoration)
{
    const auto icon = decoration.value<QIcon>();
    return icon.isNull() ? QIcon(decoration.value<QPixmap>()) : icon;
}

} // namespace

bool YvHeaderViewPrivate::IsUnderPointer(const QRect& rect) const
{
    return rect.contains(m_header->viewport()->mapFromGlobal(QCursor::pos()));
}

SectionMarks YvHeaderViewPrivate::MarksOf(int section) const
{
    SectionMarks marks;
    marks.arrows =
        m_header->isSortIndicatorShown()
        && (section == m_header->sortIndicatorSection() || Data(section, Roles::HeaderSortableRole).toBool());
    marks.filter = m_filters.contains(section);
    marks.info = !Data(section, Roles::HeaderInfoTipRole).toString().isEmpty();
    marks.setting = section == SettingSection();
    return marks;
}

/// What QHeaderView keeps free beside a title.
int YvHeaderViewPrivate::LabelMargin(int section, bool hasIcon) const
{
    const QStyle* style = m_header->style();
    const auto metric = [&](QStyle::PixelMetric which) { return style->pixelMetric(which, nullptr, m_header); };
    const bool sorts = m_header->isSortIndicatorShown() && section == m_header->sortIndicatorSection();

    int margin = 2 * metric(QStyle::PM_HeaderMargin);
    if (sorts && (style->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, m_header) & Qt::AlignVCenter))
        margin += metric(QStyle::PM_HeaderMarkSize);
    if (hasIcon)
        margin += metric(QStyle::PM_SmallIconSize) + metric(QStyle::PM_HeaderMargin);
    return margin;
}

int YvHeaderViewPrivate::TitleEnd(const QRect& label, const QStyleOptionViewItem& item, int section) const
{
    int start = label.left();
    if (HasCheckBox(item) && !item.text.isEmpty())
        start = m_header->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, m_header).left();

    const int end = start + m_header->fontMetrics().horizontalAdvance(Data(section, Qt::DisplayRole).toString());
    if (end < label.right())
        return end;
    return label.right() < label.left() ? label.left() - kNoRoomShift : label.right();
}

void YvHeaderViewPrivate::DrawCheckItem(QPainter* painter, QStyleOptionViewItem item) const
{
    item.state.setFlag(QStyle::State_MouseOver, false);
    m_header->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, m_header);
}

int YvHeaderViewPrivate::PaintPlain(QPainter* painter, const QStyleOptionHeader& option) const
{
    const QStyle* style = m_header->style();
    QStyleOptionViewItem item;
    InitViewItemOption(&item, option.section);
    if (HasCheckBox(item)) {
        style->drawControl(QStyle::CE_Header, &option, painter, m_header);
        DrawCheckItem(painter, item);
    }
    return TitleEnd(style->subElementRect(QStyle::SE_HeaderLabel, &option, m_header), item, option.section);
}

int YvHeaderViewPrivate::PaintDecorated(QPainter* painter, QStyleOptionHeader option, SectionMarks marks) const
{
    const QStyle* style = m_header->style();
    const int section = option.section;
    const QRect rect = option.rect;
    QStyleOptionViewItem item;
    InitViewItemOption(&item, section);

    option.text = item.text;
    option.textAlignment = item.displayAlignment;
    option.icon = ToIcon(Data(section, Qt::DecorationRole));
    option.iconAlignment = Qt::AlignVCenter;
    const int margin = LabelMargin(section, !option.icon.isNull());
    QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, m_header);
    option.text = option.fontMetrics.elidedText(option.text, m_header->textElideMode(), label.width() - margin);

    if (const QVariant ink = Data(section, Qt::ForegroundRole); ink.canConvert<QBrush>())
        option.palette.setBrush(QPalette::ButtonText, ink.value<QBrush>());
    if (const QVariant fill = Data(section, Qt::BackgroundRole); fill.canConvert<QBrush>()) {
        option.palette.setBrush(QPalette::Button, fill.value<QBrush>());
        option.palette.setBrush(QPalette::Window, fill.value<QBrush>());
        painter->setBrushOrigin(rect.topLeft());
    }
    style->drawControl(QStyle::CE_HeaderSection, &option, painter, m_header);

    const int infoWidth = LogicalSize(InfoIcon(RatioOf(*painter))).width();
    if ((marks.arrows || marks.filter) && rect.width() - margin < infoWidth + kInfoBesideBox)
        marks.info = false;
    if (HasCheckBox(item)) {
        DrawCheckItem(painter, item);
    } else if (label.isValid()) {
        label.adjust(0, 0, -LabelReserve(marks, infoWidth), 0);
        option.rect = label;
        if (label.isValid())
            style->drawControl(QStyle::CE_HeaderLabel, &option, painter, m_header);
    }

    const int x = TitleEnd(label, item, section);
    return marks.info ? DrawInfoIcon(painter, x, rect.height(), section) : x;
}

int YvHeaderViewPrivate::DrawInfoIcon(QPainter* painter, int x, int height, int section) const
{
    const QPixmap pixmap = InfoIcon(RatioOf(*painter));
    const QRect icon = AtMidHeight(x + kIconGap, height, LogicalSize(pixmap));
    // The write asks for another paint, so it must not be repeated.
    if (Data(section, Roles::HeaderInfoIconRectRole) != icon)
        m_header->model()->setHeaderData(section, Qt::Horizontal, icon, Roles::HeaderInfoIconRectRole);
    painter->drawPixmap(icon, pixmap);
    return x + icon.width() + kAfterInfoIcon;
}

QRect YvHeaderViewPrivate::DrawBoxedIcon(QPainter* painter, int x, int height, const BoxedIcon& icon,
                                         const QSize& size) const
{
    const QRect box = AtMidHeight(x + kIconGap, height, kBoxSize);
    const bool hovered = IsUnderPointer(box);
    if (hovered) {
        DrawSlotFace(painter, box, YvStyleConfigMgr::Instance().GetNeutralStroke1Normal(),
                     SlotHighlightColor(m_pressed), kBoxRadius);
    }
    painter->drawPixmap(AtMidHeight(box.left() + kBoxPadding, height, size), hovered ? icon.hover : icon.rest);
    return box;
}

const BoxedIcon& YvHeaderViewPrivate::ArrowsOf(int section) const
{
    if (section != m_header->sortIndicatorSection())
        return m_unsorted;
    return m_header->sortIndicatorOrder() == Qt::AscendingOrder ? m_ascending : m_descending;
}

void YvHeaderViewPrivate::DrawSettingArea(QPainter* painter) const
{
    const QRect area = SettingArea();
    painter->setPen(m_borderColor);
    painter->drawLine(area.topLeft(), area.bottomLeft());

    QString path = QStringLiteral(":/Style/public/20_general_setting_gm_n.svg");
    if (IsUnderPointer(area)) {
        path = m_pressed ? QStringLiteral(":/Style/public/20_general_setting_gm_p.svg")
                         : QStringLiteral(":/Style/public/20_general_setting_gm_h.svg");
    }
    const QPixmap icon = SkinPixmap(path, RatioOf(*painter));
    painter->drawPixmap(CenteredIn(area, LogicalSize(icon)), icon);
}

void YvHeaderView::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (QWidget* separator = m_d->m_pSetWidget) {
        separator->setGeometry(width() - 1, kSeparatorInset, 1, height() - 2 * kSeparatorInset);
        separator->show();
    }
}

void YvHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!painter || !rect.isValid())
        return;

    // Sections are opaque outside the Ru skins, so there the standard one goes beneath all else.
    const bool ruSkin = YvStyleConfigMgr::Instance().IsRuStyleType();
    if (!ruSkin) {
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
    }

    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;

    const SectionMarks marks = m_d->MarksOf(logicalIndex);
    if (!marks.Any()) {
        DrawCustomIcon(m_d->PaintPlain(painter, option), painter, rect, logicalIndex, rect.height(), 0);
        if (ruSkin && !m_d->Data(logicalIndex, Qt::CheckStateRole).isValid())
            QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }

    painter->save();
    const int x = m_d->PaintDecorated(painter, option, marks);
    if (marks.filter) {
        const QRect funnel =
            m_d->DrawBoxedIcon(painter, x, rect.height(), m_d->m_filterIcon, LogicalSize(m_d->m_filterIcon.rest));
        m_d->m_filters[logicalIndex].funnel = funnel.translated(-rect.left(), 0);
    } else if (marks.arrows)
        m_d->DrawBoxedIcon(painter, x, rect.height(), m_d->ArrowsOf(logicalIndex), LogicalSize(m_d->m_unsorted.rest));
    if (marks.setting)
        m_d->DrawSettingArea(painter);
    DrawCustomIcon(x, painter, rect, logicalIndex, rect.height(), kIconGap);
    painter->restore();
}

void YvHeaderView::DrawCustomIcon(int x, QPainter* painter, const QRect& sectionRect, int column, int height,
                                  int offset) const
{
    const auto icon = m_d->m_customIcons.find(column);
    if (icon == m_d->m_customIcons.end())
        return;

    const auto inState = [&](ItemPixmapValue::StateFlag state) {
        return PixmapColorChange(GetColor(state), icon->path, QStringLiteral("path"), RatioOf(*painter));
    };
    const int left = x + offset;
    QPixmap pixmap = inState(icon->active ? ItemPixmapValue::Pressed : ItemPixmapValue::Normal);
    if (m_d->IsUnderPointer({left, 0, LogicalSize(pixmap).width(), height}))
        pixmap = inState(m_d->m_pressed ? ItemPixmapValue::Pressed : ItemPixmapValue::Hover);

    const QRect rect = AtMidHeight(left, sectionRect.height(), LogicalSize(pixmap)).translated(0, kCustomIconDrop);
    painter->drawPixmap(rect, pixmap);
    icon->lastDrawn = rect.translated(-sectionRect.left(), 0);
}

QColor YvHeaderView::GetColor(ItemPixmapValue::StateFlag state) const
{
    return StateColor(BgImageSub, state);
}

QPixmap YvHeaderView::GetSortNormal() const
{
    return m_d->m_unsorted.rest;
}

void YvHeaderView::SetSortNormal(const QPixmap& pixmap)
{
    m_d->m_unsorted.rest = pixmap;
}

QPixmap YvHeaderView::GetSortAscend() const
{
    return m_d->m_ascending.rest;
}

void YvHeaderView::SetSortAscend(const QPixmap& pixmap)
{
    m_d->m_ascending.rest = pixmap;
}

QPixmap YvHeaderView::GetSortDscend() const
{
    return m_d->m_descending.rest;
}

void YvHeaderView::SetSortDscend(const QPixmap& pixmap)
{
    m_d->m_descending.rest = pixmap;
}

QPixmap YvHeaderView::GetSortNormalHover() const
{
    return m_d->m_unsorted.hover;
}

void YvHeaderView::SetSortNormalHover(const QPixmap& pixmap)
{
    m_d->m_unsorted.hover = pixmap;
}

QPixmap YvHeaderView::GetSortAscendHover() const
{
    return m_d->m_ascending.hover;
}

void YvHeaderView::SetSortAscendHover(const QPixmap& pixmap)
{
    m_d->m_ascending.hover = pixmap;
}

QPixmap YvHeaderView::GetSortDscendHover() const
{
    return m_d->m_descending.hover;
}

void YvHeaderView::SetSortDscendHover(const QPixmap& pixmap)
{
    m_d->m_descending.hover = pixmap;
}

QPixmap YvHeaderView::GetFilterExpand() const
{
    return m_d->m_filterIcon.rest;
}

void YvHeaderView::SetFilterExpand(const QPixmap& pixmap)
{
    m_d->m_filterIcon.rest = pixmap;
}

QPixmap YvHeaderView::GetFilterRetract() const
{
    return m_d->m_filterIcon.hover;
}

void YvHeaderView::SetFilterRetract(const QPixmap& pixmap)
{
    m_d->m_filterIcon.hover = pixmap;
}

QColor YvHeaderView::GetBorderColor() const
{
    return m_d->m_borderColor;
}

void YvHeaderView::SetBorderColor(const QColor& color)
{
    m_d->m_borderColor = color;
}

} // namespace YVGUI
