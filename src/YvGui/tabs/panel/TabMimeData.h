#pragma once

#include <YvGui/Export.h>
#include <YvGui/tabs/panel/TabItemInfo.h>

#include <QMimeData>

namespace YVGUI {

/// What a tile carries while it is dragged out of a YvTabPanel.
///
/// | entry               | a tab          | a folder |
/// |---------------------|----------------|----------|
/// | "TabItemText"       | title          | name     |
/// | "TabItemDetail"     | detail         | empty    |
/// | "TabItemModuleName" | module name    | empty    |
/// | text()              | plugin ID      | name     |
/// | imageData()         | icon, as QIcon | not set  |
///
/// The named entries are UTF-8. A panel takes any QMimeData with "TabItemText" as a tab; only this
/// class, and so only a drag within one process, can carry a folder.
class YVGUI_EXPORT TabMimeData : public QMimeData
{
    Q_OBJECT

public:
    TabMimeData();

    /// The entries of the folder.
    void SetTabGroups(const QList<TabGroup>& groups);
    QList<TabGroup> GetTabGroups() const;

    /// Whether this is a folder; false at first.
    void SetIsGroup(bool isGroup);
    bool IsGroup() const;

private:
    QList<TabGroup> m_groups;
    bool m_isGroup = false;
};

} // namespace YVGUI
