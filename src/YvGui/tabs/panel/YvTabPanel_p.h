#pragma once

#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>
#include <YvGui/tabs/panel/TileDrag_p.h>
#include <YvGui/tabs/panel/YvTabPanel.h>
#include <YvGui/tabs/panel/YvTabPanelItem_p.h>

#include <QToolButton>

namespace YVGUI {

class YvTabPanelPrivate
{
public:
    /// Whether clicks on a tile's favourite box reach the host.
    enum class Favourites { Reported, Silent };
    using Tile = std::unique_ptr<YvTabPanelItem>;

    explicit YvTabPanelPrivate(YvTabPanel* owner);

    int Count() const { return m_layout ? m_layout->GetItemCount() : 0; }
    QGraphicsItem* ItemAt(int index) const { return m_layout ? m_layout->ItemAt(index) : nullptr; }
    YvTabPanelItem* TileAt(int index) const { return YvTabPanelItem::From(ItemAt(index)); }
    TabItemInfo EntryAt(int index) const;
    template<typename Value>
    void SetField(int index, Value TabItemInfo::*field, const Value& value);

    Tile MakeTile(const TabItemInfo& tab, const QVariant& userData, Favourites favourites = Favourites::Reported) const;
    /// Null without entries.
    Tile MakeFolder(const QList<TabGroup>& entries, const QString& name) const;
    /// Hands \a tile, which may be null, to the layout.
    int Insert(int index, Tile tile);
    int InsertAndTell(int index, Tile tile);
    /// Takes the tile at \a index out of the layout, and tells the host, whose slots may delete the panel.
    Tile Remove(int index);
    void ShowFolder(YvTabPanelItem* folder);

    YvTabPanel* const m_owner;
    const QPointer<YvGraphicsPageLayout> m_layout;
    QToolButton* const m_previous;
    QToolButton* const m_next;
    bool m_turningBack = false;

    QSize m_gridSize{130, 140};
    int m_style = YvTabPanel::LauncherStyle;
    QPoint m_iconPosition;
    QSize m_iconSize{20, 20};
    int m_clickType = YvTabPanel::ClickedWidgetID;
    YvTabPanel::DragDropModes m_modes;

    QPointer<YvTabPanel> m_floatPanel;
    QPointer<YvTabPanelItem> m_floatItem;
    TileDrag m_drag;
};

} // namespace YVGUI
