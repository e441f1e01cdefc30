#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

namespace YVGUI {

/// One tab of a YvTabPanel.
struct TabItemInfo
{
    QIcon icon;
    QString strText;       ///< The title on the tile.
    QString strPluginID;   ///< The host's name for the module; the key of every signal about the tab.
    QString strDetail;     ///< Shown by YvTabPanel::DetailStyle.
    QString strModuleName; ///< Reported by a click, if the panel is asked to.
};

/// One entry of a folder.
struct TabGroup
{
    QIcon icon;
    QString strText;
    QString strPluginID;
    QString strModuleName;
};

/// One tile, as YvTabPanel::GetAllTabPluginID() reports it for the host to save.
struct TabPanel
{
    QString strPluginID;     ///< For a folder, its name.
    QString strWidgetID;     ///< The user data as text; empty for a folder.
    QStringList lstPluginID; ///< The entries of a folder; empty for a single tab.
};

} // namespace YVGUI
