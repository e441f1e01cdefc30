#pragma once

#include <YvGui/tabs/browser/YvPictureBrowser.h>
#include <YvGui/tabs/panel/TabItemInfo.h>

#include <QVariant>

#include <memory>

namespace YVGUI {

/// A launcher of the host's modules: pages of tiles, each a tab or a folder of tabs.
///
/// The user can mark favourites, reorder tiles and drag them to another panel; see DragDropMode. A
/// click on a folder fills a second panel with its entries; see SetFloatPanel().
///
/// A tab's index is its place among all pages. For an index without a tab, getters return an empty
/// value and setters do nothing. Set the skin version and the language before you add tabs.
///
/// The skin draws a tile's background as the panel's \c tab sub-control. Its \c icon-size sizes the
/// folder preview, the icons of the centred styles and the picture of a drag.
class YVGUI_EXPORT YvTabPanel : public YvPictureBrowser
{
    Q_OBJECT

public:
    /// The mark that LauncherStyle shows under the pointer, and that a click toggles.
    enum Favoutite_e : int {
        NoFavourite = 0, ///< The tile has no mark.
        Favourite = 1,
        NotFavourite = 2,
    };

    /// The second argument of SignalClickedTab().
    enum ClickedTabType_e : int {
        ClickedWidgetID = 0, ///< The user data as text.
        ClickedModuleName = 1,
    };

    /// How tiles are painted. Other values paint nothing.
    enum PanelStyle_e : int {
        LauncherStyle = 0,   ///< A large icon, or a folder's first nine, over a title of two lines.
        RowStyle = 1,        ///< An icon with the title beside it.
        DetailStyle = 2,     ///< An icon with a bold title and three lines of detail beside it.
        CenteredStyle = 3,   ///< An icon of the skin's size over a title of one line.
        CenteredStyleEx = 4, ///< Looks the same.
        SmallIconStyle = 5,  ///< An icon of SetIconSize() over a title of one line.
    };

    enum DragDropMode {
        /// A tile pulled out of the panel becomes a drag with TabMimeData, and returns unchanged if
        /// nobody takes it. The panel accepts drops too.
        DragOut = 1,
        /// The panel accepts drops. A dropped tab has neither user data nor a favourite mark.
        DropIn = 2,
        /// Tiles can be reordered. Dragging one over a page button turns the page.
        InternalMove = 4,
    };
    Q_DECLARE_FLAGS(DragDropModes, DragDropMode)

    explicit YvTabPanel(QWidget* parent = nullptr);
    ~YvTabPanel() override;

    /// \name Adding tabs
    /// Each returns the new tile's index, or -1 if it made none.
    ///@{
    /// This tile never emits SignalFavoutiteChanged().
    int AddTab(const TabItemInfo& tab, const QVariant& userData = {});
    /// \a detail becomes the tool tip too.
    int AddTab(const QIcon& icon, const QString& text, const QString& pluginId, const QString& detail,
               const QVariant& userData);
    int AddTab(const QIcon& icon, const QString& text, const QString& pluginId, const QVariant& userData,
               Favoutite_e favourite = NoFavourite, bool grayText = false);
    int AddTab(const QString& text, const QString& pluginId, const QVariant& userData = {});
    /// Adds a folder. With one entry it is a single tab; with none, nothing.
    int AddTabGroup(const QList<TabGroup>& entries, const QString& name);

    /// Emits SignalInsertTab(). This tile never emits SignalFavoutiteChanged().
    int InsertTab(int index, const QIcon& icon, const QString& text, const QString& pluginId,
                  const QVariant& userData = {}, const QString& moduleName = {}, const QString& detail = {});
    int InsertTab(int index, const QString& text, const QString& pluginId, const QVariant& userData = {},
                  const QString& moduleName = {});
    /// Emits SignalInsertTab(), even without entries.
    int InsertTabGroup(int index, const QList<TabGroup>& entries, const QString& name);
    ///@}

    /// Emits SignalHoverLeave() and SignalRemoveTab(), and turns back from a page left empty.
    void RemoveTab(int index);
    /// Emits SignalRemoveTab() once.
    void RemoveAllTab();
    int GetTabCount() const;
    /// The arrangement, for the host to save.
    QList<TabPanel> GetAllTabPluginID();

    /// \name One tab
    /// For a folder, the fields are those of its first entry.
    ///@{
    QString GetTabText(int index) const;
    void SetTabText(int index, const QString& text);
    QString GetTabPluginID(int index) const;
    void SetTabPluginID(int index, const QString& pluginId);
    QString GetTabDetail(int index) const;
    void SetTabDetail(int index, const QString& detail);
    QIcon GetTabIcon(int index) const;
    void SetTabIcon(int index, const QIcon& icon);
    QString GetModuleName(int index) const;
    /// A tile that has to shorten its title replaces the tool tip with it.
    QString GetTabToolTip(int index) const;
    void SetTabToolTip(int index, const QString& toolTip);
    QVariant GetUserData(int index) const;
    void SetUserData(int index, const QVariant& userData);
    /// A Favoutite_e; NotFavourite if there is no such tab.
    int GetFavourite(int index) const;
    void SetFavoutite(int index, int favourite);

    /// Whether the tile is a folder.
    bool IsCombine(int index) const;
    /// A single tab answers "New Folder".
    QString GetGroupName(int index) const;
    /// Appends the tile's entries, without their details, to \a entries.
    void GetItemsInfo(int index, QList<TabItemInfo>& entries) const;
    ///@}

    /// The size of every tile; 130 x 140 at first.
    void SetGridSize(const QSize& size);
    /// The tiles on a page; 100 x 100 at first. A 0 keeps that count.
    void SetRowCol(int rows, int columns);

    /// \name Gaps
    /// They take effect when the tiles are next laid out. SetSpacing() is SetHSpacing(), and
    /// SetPanelMargins() is SetMargins().
    ///@{
    void SetSpacing(int spacing);
    void SetHSpacing(int spacing);
    void SetVSpacing(int spacing);
    void SetMargins(int left, int top, int right, int bottom);
    void SetPanelMargins(int left, int top, int right, int bottom);
    ///@}

    /// \name The look of tiles added from now on
    ///@{
    void SetPanelStyle(PanelStyle_e style);
    /// Where LauncherStyle puts the icon, which is 70 pixels square in the Ru skins and 80 in the others.
    void SetIconPosition(const QPoint& position);
    /// The icon size of SmallIconStyle; 20 x 20 at first.
    void SetIconSize(QSize size);
    /// Has no effect: each style has its own number of lines.
    void SetTextRows(int rows);
    ///@}

    void SetClickTabSignalType(ClickedTabType_e type);

    /// None at first, though the panel accepts drops until this is called.
    void SetDragDropModes(DragDropModes modes);
    DragDropModes GetDragDropModes();

    /// The panel that a click on a folder fills with its entries. Show it on SignalTabPanelGroup().
    void SetFloatPanel(YvTabPanel* panel);

    /// \name As another panel's float panel
    ///@{
    /// The folder tile on show. Reordering tabs here, or dragging one out, changes it too; a tab
    /// that is added here, or dropped from another panel, does not join it.
    void SetFloatItem(QGraphicsItem* item);
    /// The name of that folder.
    void SetGroupTabText(const QString& text);
    QString GetGroupTabText();
    /// Masks the widget, at its present size, with corners rounded from 0 (not) to 99 (fully).
    void setRoundMask(int xRoundness, int yRoundness);
    ///@}

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A single tab was clicked outside its favourite box; see ClickedTabType_e.
    void SignalClickedTab(QString strPluginID, QString strWidgetID);
    /// Never emitted; see SignalLayoutChange().
    void SignalTabMoved(int iFrom, int iTo);
    /// Never emitted; see SignalDragLeave().
    void SignalAboutDragLeave(int iIndex);
    /// A tile has been removed to become a drag.
    void SignalDragLeave();
    /// A tile was inserted, dropped, or came back from a drag.
    void SignalInsertTab();
    void SignalRemoveTab();
    /// The pointer entered a tile. \a strText is its plugin ID.
    void SignalHoverEnter(QString strText, bool bCombine);
    /// Follows SignalHoverEnter(). \a strText is the tab's detail, \a rect the tile in the scene.
    void SignalHoverEnterWithRect(QString strText, bool bCombine, QRectF rect);
    void SignalHoverLeave();
    /// A folder was clicked.
    void SignalTabPanelGroup();
    /// The left button went down on a tile.
    void SignalPressTab(QString strPluginID);
    /// The user let go of a tile after dragging it within the panel.
    void SignalLayoutChange();
    /// A tile's favourite box was clicked. \a iState is the new Favoutite_e.
    void SignalFavoutiteChanged(QString strPluginID, QString strWidgetID, int iState);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnBtnEnter(QString strText, bool bCombine);
    void OnBtnLeave();
    void OnBtnClicked(QGraphicsItem* item, QMouseEvent* event);
    void OnBtnPress(QGraphicsItem* item);
    void OnCheckPageBtn();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();

private:
    friend class YvTabPanelPrivate;
    const std::unique_ptr<class YvTabPanelPrivate> m_d;
};

} // namespace YVGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(YVGUI::YvTabPanel::DragDropModes)
