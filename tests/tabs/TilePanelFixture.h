/*
 * Sets up a tile panel whose content and events can be stated as short strings. The constructor
 * lays out the panel, adds one tab per letter and only then connects the signals, so adding those
 * tabs leaves nothing in the log. Later signals append to that one log, and TakeLog() hands it
 * over and empties it. Points to click are worked out from the layout's present rectangles, so ask
 * for them again after tiles have moved.
 */
#pragma once

#include "TestSupport.h"

#include <YvGui/tabs/browser/YvGraphicsPageLayout.h>
#include <YvGui/tabs/panel/YvTabPanel.h>

namespace Test {

inline QIcon SolidIcon(const QColor& color = Qt::red)
{
    QPixmap pixmap(80, 80);
    pixmap.fill(color);
    return pixmap;
}

/// Folder entries whose plugin IDs are the letters of \a ids.
inline QList<YVGUI::TabGroup> Entries(const QString& ids)
{
    QList<YVGUI::TabGroup> entries;
    for (const QString id : ids)
        entries.append({SolidIcon(), "Title " + id, id, "module " + id});
    return entries;
}

/// A panel of 2 x 3 tiles that logs its signals. A tile's plugin ID is one letter of \a ids.
class TilePanel : public YVGUI::YvTabPanel
{
public:
    explicit TilePanel(const QString& ids = {}, DragDropModes modes = {})
    {
        resize(500, 300);
        SetMargins(40, 0, 0, 0);
        SetRowCol(2, 3);
        SetDragDropModes(modes);
        for (const QString id : ids)
            AddTab(SolidIcon(), "Title " + id, id, "data " + id, NotFavourite, false);

        Log(&YvTabPanel::SignalDragLeave, "leave");
        Log(&YvTabPanel::SignalInsertTab, "insert");
        Log(&YvTabPanel::SignalRemoveTab, "remove");
        Log(&YvTabPanel::SignalTabPanelGroup, "folder");
        Log(&YvTabPanel::SignalLayoutChange, "reordered");
        connect(this, &YvTabPanel::SignalClickedTab,
                [this](const QString& id, const QString& more) { m_log << QString("click %1 (%2)").arg(id, more); });
        connect(this, &YvTabPanel::SignalFavoutiteChanged, [this](const QString& id, const QString&, int state) {
            m_log << QString("star %1 %2").arg(id).arg(state);
        });
    }

    template<typename Signal>
    void Log(Signal signal, const char* word)
    {
        // The lambda takes no arguments, so it fits signals of different signatures. It keeps only
        // the pointer to the word, which must outlive the panel, as a literal does.
        connect(this, signal, [this, word] { m_log << word; });
    }

    QString TakeLog() { return std::exchange(m_log, {}).join(", "); }
    YVGUI::YvGraphicsPageLayout& Pages() const
    {
        return *static_cast<YVGUI::YvGraphicsPageLayout*>(GetGraphicsLayout());
    }
    QPoint Cell(int index) const { return mapFromScene(Pages().ActualItemRect(index).center()); }
    // A tile whose top right corner is at (200, 10) gives (186, 24).
    QPoint Star(int index) const { return mapFromScene(Pages().ActualItemRect(index).topRight()) + QPoint(-14, 14); }

    /// Such as "AB[xy]" for two tabs and a folder.
    QString Order()
    {
        QString order;
        // A folder is known by its non-empty plugin list, so one without entries would read like a
        // plain tab.
        for (const YVGUI::TabPanel& tile : GetAllTabPluginID())
            order += tile.lstPluginID.isEmpty() ? tile.strPluginID : '[' + tile.lstPluginID.join("") + ']';
        return order;
    }

private:
    QStringList m_log;
};

} // namespace Test
