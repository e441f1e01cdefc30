/*
 * A tile keeps a list of entries and paints them through a TilePainter made for each paint. Its
 * offset from its layout cell is shared with TabPanelItemAnimation: StartAnimation() runs from the
 * present offset to zero, and each step writes the offset back and moves the tile. The hover and
 * release handlers change the tile's own state before they emit, so slots see the new state.
 */
#include <YvGui/tabs/panel/YvTabPanelItem_p.h>

#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>
#include <YvGui/tabs/panel/TilePainter_p.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/HostSettings.h>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr QColor kTitleOnLight(35, 38, 41);
constexpr QColor kDetailOnLight(74, 74, 74);
constexpr QColor kRuTitleOnDark(254, 254, 254);
constexpr QColor kDetailOnDark(171, 178, 189);
constexpr QPoint kRuIconPosition(35, 11);
constexpr QSize kRuLargeIcon(70, 70);

constexpr int kFavouriteSide = 20;
constexpr int kFavouriteMargin = 4;

} // namespace

TabPanelItemAnimation::TabPanelItemAnimation(YvTabPanelItem* tile, YvGraphicsPageLayout* layout)
    : m_tile(tile)
    , m_layout(layout)
{
    setEasingCurve(QEasingCurve::InOutQuad);
}

void TabPanelItemAnimation::updateCurrentValue(const QVariant& value)
{
    // Setting the start and end values calls this too.
    if (state() == Stopped || !m_layout)
        return;
    // Looked up at each step, so a tile whose index changes during the glide heads for its new
    // cell.
    const int index = m_layout->IndexOfItem(m_tile);
    if (index < 0)
        return;
    // Stored so that a StartAnimation() in mid-glide goes on from here instead of jumping.
    m_tile->SetOffset(value.toPoint());
    m_tile->setPos(m_layout->ActualItemRect(index).topLeft() + value.toPoint());
}

// A Ru skin is light by its style type, another skin by "White" in its version, whatever the case.
// Fields not set here keep the defaults of TileLook.
TileLook TileLook::ForSkin()
{
    const YvStyleConfigMgr& theme = YvStyleConfigMgr::Instance();
    const QString version = GetSkinVersion();
    const bool ru = theme.IsRuStyleType();
    const bool light =
        ru ? theme.GetStyleType() == GuiStyleRuWhiteBlue : version.contains("White", Qt::CaseInsensitive);

    TileLook look;
    look.unchecked = QStringLiteral(":/%1/Image/%2/TabPanel/Unchecked.svg").arg(version, version);
    look.checked = QStringLiteral(":/%1/Image/%2/TabPanel/Checked.svg").arg(version, version);
    look.title = light ? kTitleOnLight : theme.GetNeutralFg2NormalColor();
    look.grayTitle = theme.GetNeutralFgDisabledColor();
    look.detail = light ? kDetailOnLight : kDetailOnDark;
    if (ru) {
        look.title = light ? kTitleOnLight : kRuTitleOnDark;
        look.iconPosition = kRuIconPosition;
        look.largeIcon = kRuLargeIcon;
    }
    return look;
}

YvTabPanelItem::YvTabPanelItem(QGraphicsItem* parent, int style)
    : QGraphicsWidget(parent)
    , m_groupName(QCoreApplication::translate("YvTabPanelItem", "New Folder"))
    , m_style(style)
    , m_look(TileLook::ForSkin())
{
    // The default press handler ignores the press of an item that is neither selectable nor
    // movable, and mouseReleaseEvent() would then not be called.
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
}

YvTabPanelItem::~YvTabPanelItem() = default;

YvTabPanelItem* YvTabPanelItem::From(QGraphicsItem* item)
{
    return item ? qobject_cast<YvTabPanelItem*>(item->toGraphicsObject()) : nullptr;
}

void YvTabPanelItem::SetFirstEntry(const TabItemInfo& entry)
{
    // Does nothing on an empty tile; the other entries of a folder keep their places.
    RemoveItem(0);
    InsertItem(0, entry);
}

void YvTabPanelItem::InsertItem(int index, const TabItemInfo& entry)
{
    // With 3 entries, index 7 becomes 3 and appends, and -1 becomes 0.
    m_entries.insert(qBound(0, index, m_entries.size()), entry);
    update();
}

void YvTabPanelItem::RemoveItem(int index)
{
    if (index >= 0 && index < m_entries.size())
        m_entries.removeAt(index);
    update();
}

void YvTabPanelItem::SwapItem(int first, int second)
{
    if (qMin(first, second) >= 0 && qMax(first, second) < m_entries.size())
        m_entries.swapItemsAt(first, second);
    update();
}

void YvTabPanelItem::SetGroupName(const QString& name)
{
    m_groupName = name;
    update();
}

// In the tile's own coordinates, at the top right: a tile 130 wide has its box at x 106, y 4.
QRect YvTabPanelItem::FavouriteBox() const
{
    const int width = boundingRect().toRect().width();
    return {width - kFavouriteSide - kFavouriteMargin, kFavouriteMargin, kFavouriteSide, kFavouriteSide};
}

bool YvTabPanelItem::IsFavouriteHit(const QPointF& point) const
{
    return FavouriteBox().contains(mapFromParent(point).toPoint());
}

// Without an animation the tile stays where it is. From an offset of (60, 0), the tile is at (30,
// 0) from its cell after half the time.
void YvTabPanelItem::StartAnimation(int durationMs)
{
    if (!m_animation)
        return;
    // Must come before the new values: setting them on a running animation would call
    // updateCurrentValue(), which moves the tile and overwrites the offset.
    m_animation->stop();
    m_animation->setStartValue(m_offset);
    m_animation->setEndValue(QPoint());
    m_animation->setDuration(durationMs);
    m_animation->start();
}

void YvTabPanelItem::ComeToRest()
{
    // Stopped before the offset is cleared, as a later step would set it again.
    if (m_animation)
        m_animation->stop();
    m_offset = {};
    m_hovered = false;
    setSelected(false);
}

void YvTabPanelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_entries.isEmpty())
        return QGraphicsWidget::paint(painter, option, widget);

    painter->save();
    // In a graphics view the widget is the viewport, so its parent is the view itself. It is null
    // when the scene is painted without a widget.
    TilePainter(*this, *painter, *option, widget ? widget->parentWidget() : nullptr).Paint();
    painter->restore();
}

void YvTabPanelItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsWidget::hoverEnterEvent(event);
    m_hovered = true;
    emit SignalBtnEnter(Entry().strPluginID, IsCombine());
}

void YvTabPanelItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsWidget::hoverLeaveEvent(event);
    m_hovered = false;
    update();
    emit SignalBtnLeave();
}

void YvTabPanelItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!FavouriteBox().contains(event->pos().toPoint()))
        return;

    // A tile with NoFavourite matches neither branch and keeps its state.
    if (m_favourite == YvTabPanel::Favourite)
        m_favourite = YvTabPanel::NotFavourite;
    else if (m_favourite == YvTabPanel::NotFavourite)
        m_favourite = YvTabPanel::Favourite;
    update();
    // Last, because the host's slot may remove the tile.
    emit SignalCheckStateChanged(Entry().strPluginID, data(kUserDataKey).toString(), m_favourite);
}

} // namespace YVGUI

#include "moc_YvTabPanelItem_p.cpp"
