#pragma once

#include <YvGui/tabs/panel/TabItemInfo.h>
#include <YvGui/tabs/panel/TileText_p.h>

#include <QGraphicsWidget>
#include <QPointer>
#include <QVariantAnimation>

#include <memory>

namespace YVGUI {

class YvGraphicsPageLayout;
class YvTabPanelItem;

/// Glides a tile from its offset into its cell.
class TabPanelItemAnimation : public QVariantAnimation
{
public:
    TabPanelItemAnimation(YvTabPanelItem* tile, YvGraphicsPageLayout* layout);

protected:
    void updateCurrentValue(const QVariant& value) override;

private:
    YvTabPanelItem* const m_tile;
    const QPointer<YvGraphicsPageLayout> m_layout;
};

/// What a tile is painted with, besides its entries.
struct TileLook
{
    /// The colours, sizes and favourite marks for the host's skin version and style type.
    static TileLook ForSkin();

    QColor title;
    QColor grayTitle;
    QColor detail;
    /// The favourite marks, drawn for the device painted on.
    QString unchecked;
    QString checked;
    bool gray = false;
    QPoint iconPosition{28, 16};
    QSize smallIcon{20, 20};
    QSize largeIcon{80, 80};
};

/// One tile of a YvTabPanel: a tab or, with more than one entry, a folder.
class YvTabPanelItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    /// The key of the tab's user data in QGraphicsItem::data().
    static constexpr int kUserDataKey = 256;

    /// \a style is a YvTabPanel::PanelStyle_e.
    YvTabPanelItem(QGraphicsItem* parent, int style);
    ~YvTabPanelItem() override;

    /// Null unless \a item is a tile.
    static YvTabPanelItem* From(QGraphicsItem* item);

    /// \name Entries
    /// Entry 0 is what a single tile shows. An index outside the entries reads as empty and changes nothing.
    ///@{
    const QList<TabItemInfo>& Entries() const { return m_entries; }
    TabItemInfo Entry(int index = 0) const { return m_entries.value(index); }
    bool IsCombine() const { return m_entries.size() > 1; }
    /// Replaces entry 0, or makes it.
    void SetFirstEntry(const TabItemInfo& entry);
    /// An index past the end appends.
    void InsertItem(int index, const TabItemInfo& entry);
    void RemoveItem(int index);
    void SwapItem(int first, int second);
    ///@}

    void SetGroupName(const QString& name);
    QString GetGroupName() const { return m_groupName; }

    /// A YvTabPanel::Favoutite_e.
    void SetFavourite(int state) { m_favourite = state; }
    int GetFavourite() const { return m_favourite; }
    QRect FavouriteBox() const;
    /// \a point is in the coordinates of the tile's parent, or of the scene.
    bool IsFavouriteHit(const QPointF& point) const;

    void SetTextGray(bool gray) { m_look.gray = gray; }
    void SetIconPosition(const QPoint& position) { m_look.iconPosition = position; }
    void SetIconSize(const QSize& size) { m_look.smallIcon = size; }

    void SetAnimation(std::unique_ptr<TabPanelItemAnimation> animation) { m_animation = std::move(animation); }
    TabPanelItemAnimation* GetAnimation() const { return m_animation.get(); }
    /// How far the tile is from its cell while it glides.
    void SetOffset(const QPoint& offset) { m_offset = offset; }
    QPoint GetOffset() const { return m_offset; }
    void StartAnimation(int durationMs);

    /// For a tile that has left its scene, which will not tell it that the pointer is gone.
    void ComeToRest();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalBtnEnter(QString pluginId, bool isFolder);
    void SignalBtnLeave();
    /// The favourite box was clicked, even that of a tile without a mark.
    void SignalCheckStateChanged(QString pluginId, QString userData, int favourite);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    friend class TilePainter;

    QList<TabItemInfo> m_entries;
    std::unique_ptr<TabPanelItemAnimation> m_animation;
    QPoint m_offset;
    QString m_groupName;
    bool m_hovered = false;
    const int m_style;
    int m_favourite = 0;
    TileLook m_look;
    TileText::Cache m_fittedText;
};

} // namespace YVGUI
