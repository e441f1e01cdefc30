/*
 * Keeps a paged panel of tiles and turns scene events into the panel's signals. Tiles are built
 * from the panel's current settings and handed to the layout, which is then the place to look them
 * up by index. Scene events pass through the drag handler first, and clicks and presses are
 * reported only while it holds them to be clicks. Listeners may delete the panel or a tile from
 * within a signal, so code that goes on after one holds guarded pointers or copies.
 */
#include <YvGui/tabs/panel/YvTabPanel_p.h>

#include <YvGui/common/DragStarts_p.h>
#include <YvGui/common/FormSetup_p.h>
#include <YvGui/common/TabFocus_p.h>
#include <YvGui/common/Text_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainterPath>

namespace YVGUI {

namespace {

constexpr QPoint kIconPosition(35, 11);
constexpr QPoint kKpIconPosition(30, 11);
constexpr int kUserData = YvTabPanelItem::kUserDataKey;

QToolButton* MakePageButton(const char* name, QWidget* panel)
{
    auto* button = MakeNamed<QToolButton>(name, panel);
    button->setAutoRaise(true);
    // Stays hidden until OnCheckPageBtn finds a page to turn to.
    button->hide();
    TrackTabFocus(button);
    return button;
}

} // namespace

YvTabPanelPrivate::YvTabPanelPrivate(YvTabPanel* owner)
    : m_owner(owner)
    , m_layout(new YvGraphicsPageLayout(owner))
    , m_previous(MakePageButton("PreviousBtn", owner))
    , m_next(MakePageButton("NextBtn", owner))
    , m_iconPosition(YvStyleConfigMgr::Instance().IsKpStyleType() ? kKpIconPosition : kIconPosition)
    , m_drag(*this)
{
}

TabItemInfo YvTabPanelPrivate::EntryAt(int index) const
{
    const YvTabPanelItem* tile = TileAt(index);
    // An index without a tile gives a default entry, so the getters built on this return empty
    // texts or a null icon.
    return tile ? tile->Entry() : TabItemInfo();
}

template<typename Value>
void YvTabPanelPrivate::SetField(int index, Value TabItemInfo::*field, const Value& value)
{
    if (YvTabPanelItem* tile = TileAt(index)) {
        // Changes a copy and hands it back whole, so the tile learns of the change through
        // SetFirstEntry. An index without a tile is ignored.
        TabItemInfo entry = tile->Entry();
        entry.*field = value;
        tile->SetFirstEntry(entry);
    }
}

// The tile takes the style, grid size, icon position and icon size that the panel has at this
// moment. Later calls of SetPanelStyle, SetIconPosition or SetIconSize do not reach it;
// SetGridSize does.
YvTabPanelPrivate::Tile YvTabPanelPrivate::MakeTile(const TabItemInfo& tab, const QVariant& userData,
                                                    Favourites favourites) const
{
    auto tile = std::make_unique<YvTabPanelItem>(nullptr, m_style);
    tile->SetAnimation(std::make_unique<TabPanelItemAnimation>(tile.get(), m_layout));
    tile->resize(m_gridSize);
    tile->SetFirstEntry(tab);
    tile->setData(kUserData, userData);
    tile->SetIconPosition(m_iconPosition);
    tile->SetIconSize(m_iconSize);

    QObject::connect(tile.get(), &YvTabPanelItem::SignalBtnEnter, m_owner, &YvTabPanel::OnBtnEnter);
    QObject::connect(tile.get(), &YvTabPanelItem::SignalBtnLeave, m_owner, &YvTabPanel::OnBtnLeave);
    // With Silent, the tile can still change its check state, but the panel does not pass that on
    // as SignalFavoutiteChanged.
    if (favourites == Favourites::Reported)
        QObject::connect(tile.get(), &YvTabPanelItem::SignalCheckStateChanged, m_owner,
                         &YvTabPanel::SignalFavoutiteChanged);
    return tile;
}

YvTabPanelPrivate::Tile YvTabPanelPrivate::MakeFolder(const QList<TabGroup>& entries, const QString& name) const
{
    Tile folder;
    for (const TabGroup& group : entries) {
        const TabItemInfo entry{group.icon, group.strText, group.strPluginID, {}, group.strModuleName};
        // The first group creates the tile and the following ones are appended to it. An empty
        // list therefore leaves folder null, which Insert answers with -1.
        if (folder)
            folder->InsertItem(folder->Entries().size(), entry);
        else
            folder = MakeTile(entry, {});
    }
    if (folder)
        folder->SetGroupName(name);
    return folder;
}

int YvTabPanelPrivate::Insert(int index, Tile tile)
{
    // On failure the tile is destroyed along with the parameter, so callers have nothing to clean
    // up.
    if (!tile || !m_layout || !m_owner->scene())
        return -1;
    // An index at or past the end appends: with 5 items, both 5 and 9 go to AddItem. release()
    // hands the tile over to the layout.
    return index >= Count() ? m_layout->AddItem(tile.release()) : m_layout->InsertItem(index, tile.release());
}

int YvTabPanelPrivate::InsertAndTell(int index, Tile tile)
{
    const int inserted = Insert(index, std::move(tile));
    // Comes after the insertion, so listeners already find the new tile. It is emitted even if
    // Insert returned -1.
    emit m_owner->SignalInsertTab();
    return inserted;
}

YvTabPanelPrivate::Tile YvTabPanelPrivate::Remove(int index)
{
    // The index must hold a tile, since the result is used unchecked; RemoveTab makes sure of
    // that. The tile belongs to the caller from here on.
    Tile tile(YvTabPanelItem::From(m_layout->TakeAt(index)));
    tile->ComeToRest();

    // A listener of the first signal may delete the panel, and this object with it. From here on
    // only locals are used.
    const QPointer<YvTabPanel> owner(m_owner);
    emit owner->SignalHoverLeave();
    if (owner)
        emit owner->SignalRemoveTab();
    return tile;
}

void YvTabPanelPrivate::ShowFolder(YvTabPanelItem* folder)
{
    const QPointer<YvTabPanel> owner(m_owner);
    const QPointer<YvTabPanelItem> shown(folder);
    // Copied before RemoveAllTab, whose signal lets listeners delete the folder. The folder may
    // also sit in this very panel and be deleted by the call itself.
    const QList<TabItemInfo> entries = folder->Entries();

    m_owner->RemoveAllTab();
    // Without the owner this object is gone too, so no member may be touched.
    if (!owner)
        return;
    for (const TabItemInfo& entry : entries)
        Insert(Count(), MakeTile({entry.icon, entry.strText, entry.strPluginID, {}, entry.strModuleName}, {}));
    // Null if the folder was deleted meanwhile. Otherwise SetGroupTabText and GetGroupTabText now
    // act on the folder whose entries are on show.
    m_floatItem = shown;
}

YvTabPanel::YvTabPanel(QWidget* parent)
    : YvPictureBrowser(parent)
    , m_d(std::make_unique<YvTabPanelPrivate>(this))
{
    setViewportUpdateMode(FullViewportUpdate);
    // Tiles answer the mouse only; the keyboard turns the pages through the page buttons.
    setFocusPolicy(Qt::NoFocus);
    SetGraphicsLayout(m_d->m_layout);
    // Puts eventFilter, and through it the drag handler, ahead of the scene's own event handling.
    scene()->installEventFilter(this);

    connect(m_d->m_previous, &QToolButton::clicked, this, &YvTabPanel::OnPreviousBtnClicked);
    connect(m_d->m_next, &QToolButton::clicked, this, &YvTabPanel::OnNextBtnClicked);
    connect(this, &YvTabPanel::SignalClickedItem, this, &YvTabPanel::OnBtnClicked);
    connect(this, &YvTabPanel::SignalPressItem, this, &YvTabPanel::OnBtnPress);
    // A turned page and a changed number of pages both affect which buttons make sense, so both
    // lead to the same check.
    connect(m_d->m_layout, &YvGraphicsPageLayout::SignalCurrentPageChanged, this, &YvTabPanel::OnCheckPageBtn);
    connect(m_d->m_layout, &YvGraphicsPageLayout::SignalPageCountChanged, this, &YvTabPanel::OnCheckPageBtn);
}

YvTabPanel::~YvTabPanel()
{
    // The scene and its tiles outlive this part of the panel, and hiding the window still reaches them.
    if (scene())
        scene()->removeEventFilter(this);
    // QObject's destructor would cut these connections as well, but only after m_d is gone, and
    // the slots may need it.
    for (int index = 0; index < m_d->Count(); ++index) {
        if (const YvTabPanelItem* tile = m_d->TileAt(index))
            tile->disconnect(this);
    }
}

int YvTabPanel::AddTab(const TabItemInfo& tab, const QVariant& userData)
{
    // Silent: favourite changes of tiles added through this overload are not reported.
    return m_d->Insert(m_d->Count(), m_d->MakeTile(tab, userData, YvTabPanelPrivate::Favourites::Silent));
}

int YvTabPanel::AddTab(const QIcon& icon, const QString& text, const QString& pluginId, const QString& detail,
                       const QVariant& userData)
{
    auto tile = m_d->MakeTile({icon, text, pluginId, detail, {}}, userData);
    tile->setToolTip(PlainToolTip(detail));
    return m_d->Insert(m_d->Count(), std::move(tile));
}

int YvTabPanel::AddTab(const QIcon& icon, const QString& text, const QString& pluginId, const QVariant& userData,
                       Favoutite_e favourite, bool grayText)
{
    auto tile = m_d->MakeTile({icon, text, pluginId, {}, {}}, userData);
    tile->SetFavourite(favourite);
    tile->SetTextGray(grayText);
    return m_d->Insert(m_d->Count(), std::move(tile));
}

int YvTabPanel::AddTab(const QString& text, const QString& pluginId, const QVariant& userData)
{
    return InsertTab(m_d->Count(), text, pluginId, userData, QString());
}

int YvTabPanel::AddTabGroup(const QList<TabGroup>& entries, const QString& name)
{
    return m_d->Insert(m_d->Count(), m_d->MakeFolder(entries, name));
}

int YvTabPanel::InsertTab(int index, const QIcon& icon, const QString& text, const QString& pluginId,
                          const QVariant& userData, const QString& moduleName, const QString& detail)
{
    const TabItemInfo tab{icon, text, pluginId, detail, moduleName};
    return m_d->InsertAndTell(index, m_d->MakeTile(tab, userData, YvTabPanelPrivate::Favourites::Silent));
}

int YvTabPanel::InsertTab(int index, const QString& text, const QString& pluginId, const QVariant& userData,
                          const QString& moduleName)
{
    // Unlike the overload with an icon, this goes through Insert, so SignalInsertTab is not
    // emitted.
    return m_d->Insert(index, m_d->MakeTile({{}, text, pluginId, {}, moduleName}, userData));
}

int YvTabPanel::InsertTabGroup(int index, const QList<TabGroup>& entries, const QString& name)
{
    return m_d->InsertAndTell(index, m_d->MakeFolder(entries, name));
}

void YvTabPanel::RemoveTab(int index)
{
    // Meets the precondition of Remove. The tile it returns is dropped here and thereby deleted,
    // after the signals have gone out.
    if (m_d->TileAt(index))
        m_d->Remove(index);
}

void YvTabPanel::RemoveAllTab()
{
    // The predicate spares items of the layout that are not tiles.
    if (m_d->m_layout)
        m_d->m_layout->DeleteItems([](QGraphicsItem* item) { return YvTabPanelItem::From(item) != nullptr; });
    // Emitted once for the whole removal, even if there was nothing to remove. A listener may
    // delete the panel, so callers must check before going on.
    emit SignalRemoveTab();
}

int YvTabPanel::GetTabCount() const
{
    // -1 means that there is no layout, as opposed to 0 for an empty one.
    return m_d->m_layout ? m_d->Count() : -1;
}

QList<TabPanel> YvTabPanel::GetAllTabPluginID()
{
    QList<TabPanel> tiles;
    for (int index = 0; index < m_d->Count(); ++index) {
        const YvTabPanelItem* tile = m_d->TileAt(index);
        // Items that are not tiles are skipped, so a position in the result can differ from the
        // panel's index.
        if (!tile)
            continue;
        if (!tile->IsCombine()) {
            // A single tile gives its plugin id and user data with an empty list. A folder gives
            // its name, no user data, and the plugin ids of its entries.
            tiles.append({tile->Entry().strPluginID, tile->data(kUserData).toString(), {}});
            continue;
        }
        QStringList pluginIds;
        for (const TabItemInfo& entry : tile->Entries())
            pluginIds << entry.strPluginID;
        tiles.append({tile->GetGroupName(), {}, pluginIds});
    }
    return tiles;
}

QString YvTabPanel::GetTabText(int index) const
{
    return m_d->EntryAt(index).strText;
}

void YvTabPanel::SetTabText(int index, const QString& text)
{
    m_d->SetField(index, &TabItemInfo::strText, text);
}

QString YvTabPanel::GetTabPluginID(int index) const
{
    return m_d->EntryAt(index).strPluginID;
}

void YvTabPanel::SetTabPluginID(int index, const QString& pluginId)
{
    m_d->SetField(index, &TabItemInfo::strPluginID, pluginId);
}

QString YvTabPanel::GetTabDetail(int index) const
{
    return m_d->EntryAt(index).strDetail;
}

void YvTabPanel::SetTabDetail(int index, const QString& detail)
{
    m_d->SetField(index, &TabItemInfo::strDetail, detail);
}

QIcon YvTabPanel::GetTabIcon(int index) const
{
    return m_d->EntryAt(index).icon;
}

void YvTabPanel::SetTabIcon(int index, const QIcon& icon)
{
    m_d->SetField(index, &TabItemInfo::icon, icon);
}

QString YvTabPanel::GetModuleName(int index) const
{
    return m_d->EntryAt(index).strModuleName;
}

QString YvTabPanel::GetTabToolTip(int index) const
{
    const YvTabPanelItem* tile = m_d->TileAt(index);
    return tile ? tile->toolTip() : QString();
}

void YvTabPanel::SetTabToolTip(int index, const QString& toolTip)
{
    if (YvTabPanelItem* tile = m_d->TileAt(index))
        tile->setToolTip(toolTip);
}

QVariant YvTabPanel::GetUserData(int index) const
{
    // Works on the plain graphics item, so user data is also available for items that are not
    // tiles.
    const QGraphicsItem* item = m_d->ItemAt(index);
    return item ? item->data(kUserData) : QVariant();
}

void YvTabPanel::SetUserData(int index, const QVariant& userData)
{
    if (QGraphicsItem* item = m_d->ItemAt(index))
        item->setData(kUserData, userData);
}

int YvTabPanel::GetFavourite(int index) const
{
    if (!m_d->m_layout)
        return -1;
    const YvTabPanelItem* tile = m_d->TileAt(index);
    // Three outcomes: -1 without a layout, NotFavourite for an index without a tile, and otherwise
    // the tile's own value.
    return tile ? tile->GetFavourite() : NotFavourite;
}

void YvTabPanel::SetFavoutite(int index, int favourite)
{
    if (YvTabPanelItem* tile = m_d->TileAt(index))
        tile->SetFavourite(favourite);
}

bool YvTabPanel::IsCombine(int index) const
{
    const YvTabPanelItem* tile = m_d->TileAt(index);
    return tile && tile->IsCombine();
}

QString YvTabPanel::GetGroupName(int index) const
{
    const YvTabPanelItem* tile = m_d->TileAt(index);
    return tile ? tile->GetGroupName() : QString();
}

void YvTabPanel::GetItemsInfo(int index, QList<TabItemInfo>& entries) const
{
    const YvTabPanelItem* tile = m_d->TileAt(index);
    if (!tile)
        return;
    // Appends without clearing, so the caller's earlier entries stay. The detail text is left
    // empty in the copies.
    for (const TabItemInfo& entry : tile->Entries())
        entries.append({entry.icon, entry.strText, entry.strPluginID, {}, entry.strModuleName});
}

void YvTabPanel::SetGridSize(const QSize& size)
{
    if (!m_d->m_layout)
        return;
    // Kept for tiles made later; the loop below brings the existing ones to the same size before
    // the layout places them again.
    m_d->m_gridSize = size;
    m_d->m_drag.SetTileHeight(size.height());
    for (int index = 0; index < m_d->Count(); ++index) {
        if (YvTabPanelItem* tile = m_d->TileAt(index))
            tile->resize(size);
    }
    m_d->m_layout->ReLayout();
}

void YvTabPanel::SetRowCol(int rows, int columns)
{
    if (m_d->m_layout)
        m_d->m_layout->SetPageCellCount(rows, columns);
}

void YvTabPanel::SetSpacing(int spacing)
{
    // Sets the horizontal spacing alone; the vertical one has its own setter.
    SetHSpacing(spacing);
}

void YvTabPanel::SetHSpacing(int spacing)
{
    if (m_d->m_layout)
        m_d->m_layout->SetHorizontalSpacing(spacing);
}

void YvTabPanel::SetVSpacing(int spacing)
{
    if (m_d->m_layout)
        m_d->m_layout->SetVerticalSpacing(spacing);
}

void YvTabPanel::SetMargins(int left, int top, int right, int bottom)
{
    if (m_d->m_layout)
        m_d->m_layout->SetScenceMargins(left, top, right, bottom);
}

void YvTabPanel::SetPanelMargins(int left, int top, int right, int bottom)
{
    SetMargins(left, top, right, bottom);
}

void YvTabPanel::SetPanelStyle(PanelStyle_e style)
{
    m_d->m_style = style;
}

void YvTabPanel::SetIconPosition(const QPoint& position)
{
    m_d->m_iconPosition = position;
}

void YvTabPanel::SetIconSize(QSize size)
{
    m_d->m_iconSize = size;
}

void YvTabPanel::SetTextRows(int) {}

void YvTabPanel::SetClickTabSignalType(ClickedTabType_e type)
{
    m_d->m_clickType = type;
}

void YvTabPanel::SetDragDropModes(DragDropModes modes)
{
    m_d->m_modes = modes;
    // Either mode is enough, so a panel that has only DragOut set receives drop events too.
    setAcceptDrops(modes & (DragOut | DropIn));
}

YvTabPanel::DragDropModes YvTabPanel::GetDragDropModes()
{
    return m_d->m_modes;
}

void YvTabPanel::SetFloatPanel(YvTabPanel* panel)
{
    m_d->m_floatPanel = panel;
}

void YvTabPanel::SetFloatItem(QGraphicsItem* item)
{
    // An item that is not a tile clears the float item, and the group text calls then do nothing
    // or return an empty string.
    m_d->m_floatItem = YvTabPanelItem::From(item);
}

void YvTabPanel::SetGroupTabText(const QString& text)
{
    if (m_d->m_floatItem)
        m_d->m_floatItem->SetGroupName(text);
}

QString YvTabPanel::GetGroupTabText()
{
    return m_d->m_floatItem ? m_d->m_floatItem->GetGroupName() : QString();
}

void YvTabPanel::setRoundMask(int xRoundness, int yRoundness)
{
    QPainterPath outline;
    // RelativeSize makes the values percentages of half the width and height: 20 and 20 on a 200 x
    // 100 panel give radii of 20 and 10. The mask is cut for the current size, and resizeEvent
    // does not renew it.
    outline.addRoundedRect(rect(), xRoundness, yRoundness, Qt::RelativeSize);
    setMask(QRegion(outline.toFillPolygon().toPolygon(), Qt::OddEvenFill));
}

bool YvTabPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != scene())
        return YvPictureBrowser::eventFilter(watched, event);

    // Handling an event may delete the panel. Reporting the event as used up in that case keeps
    // the scene from processing it further.
    const QPointer<YvTabPanel> alive(this);
    const bool handled = m_d->m_layout && m_d->m_drag.Handle(event);
    return handled || !alive;
}

void YvTabPanel::mouseMoveEvent(QMouseEvent* event)
{
    HandleMoveThatMayDrag(event, [this, event] {
        // The view's own handling is passed in as a function, which leaves it to DeliverMove to
        // decide what runs after it.
        m_d->m_drag.DeliverMove(event, [this, event] { YvPictureBrowser::mouseMoveEvent(event); });
    });
}

void YvTabPanel::resizeEvent(QResizeEvent* event)
{
    YvPictureBrowser::resizeEvent(event);
    // Until it is polished, a button does not have the size that the skin gives it.
    m_d->m_previous->ensurePolished();
    m_d->m_next->ensurePolished();
    // Centres the buttons vertically at the two side edges: a button 40 high in a panel 200 high
    // goes to 100 - 20 = 80.
    m_d->m_previous->move(0, height() / 2 - m_d->m_previous->height() / 2);
    m_d->m_next->move(width() - m_d->m_next->width(), height() / 2 - m_d->m_next->height() / 2);
}

void YvTabPanel::OnBtnEnter(QString strText, bool bCombine)
{
    // The slot has to be reached through a tile's signal, or sender() gives no tile and the second
    // signal is left out. The guarded pointer covers a listener of the first signal that deletes
    // the tile.
    const QPointer<YvTabPanelItem> tile = qobject_cast<YvTabPanelItem*>(sender());
    emit SignalHoverEnter(strText, bCombine);
    // The rectangle is in scene coordinates, not in those of the view or the screen.
    if (tile)
        emit SignalHoverEnterWithRect(tile->Entry().strDetail, bCombine, {tile->scenePos(), tile->size()});
}

void YvTabPanel::OnBtnLeave()
{
    emit SignalHoverLeave();
}

void YvTabPanel::OnBtnClicked(QGraphicsItem* item, QMouseEvent* event)
{
    YvTabPanelItem* tile = YvTabPanelItem::From(item);
    // A press that has turned into a drag is no longer armed, so letting go after a drag does not
    // count as a click.
    if (!tile || !m_d->m_drag.IsClickArmed())
        return;

    if (tile->IsCombine()) {
        // Filling the float panel emits signals whose listeners may delete this panel.
        const QPointer<YvTabPanel> alive(this);
        if (m_d->m_floatPanel)
            m_d->m_floatPanel->m_d->ShowFolder(tile);
        if (alive)
            emit SignalTabPanelGroup();
    } else if (!tile->IsFavouriteHit(mapToScene(event->pos()))) {
        // Reached only if the click missed the favourite box, which must not open the tab. The
        // position is mapped because the event is in view coordinates and the tile tests scene
        // ones.
        const TabItemInfo tab = tile->Entry();
        const bool byUserData = m_d->m_clickType == ClickedWidgetID;
        // The second argument depends on the click type: the user data as text for
        // ClickedWidgetID, otherwise the module name.
        emit SignalClickedTab(tab.strPluginID, byUserData ? tile->data(kUserData).toString() : tab.strModuleName);
    }
}

void YvTabPanel::OnBtnPress(QGraphicsItem* item)
{
    const YvTabPanelItem* tile = YvTabPanelItem::From(item);
    if (tile && m_d->m_drag.IsClickArmed())
        emit SignalPressTab(tile->Entry().strPluginID);
}

void YvTabPanel::OnCheckPageBtn()
{
    YvGraphicsPageLayout* layout = m_d->m_layout;
    // Each turn comes back here. Turning again from within it would report the pages in reverse.
    if (!layout || m_d->m_turningBack)
        return;

    m_d->m_turningBack = true;
    // Steps back from pages that no longer exist: on page 2 with 2 pages left, one turn leads to
    // page 1, the last. The test against 0 ends the loop when no pages are left.
    while (layout->GetCurrentPage() > 0 && layout->GetCurrentPage() >= layout->GetPageCount())
        layout->PrePage();
    m_d->m_turningBack = false;

    // Runs once the page has settled, since nested calls return early. With one page or none, both
    // buttons are hidden.
    m_d->m_previous->setVisible(layout->GetCurrentPage() > 0);
    m_d->m_next->setVisible(layout->GetCurrentPage() < layout->GetPageCount() - 1);
}

void YvTabPanel::OnPreviousBtnClicked()
{
    // The buttons are not updated here; the layout's page signal leads to OnCheckPageBtn for that.
    if (m_d->m_layout)
        m_d->m_layout->PrePage();
}

void YvTabPanel::OnNextBtnClicked()
{
    if (m_d->m_layout)
        m_d->m_layout->NextPage();
}

} // namespace YVGUI

#include "moc_YvTabPanel.cpp"
