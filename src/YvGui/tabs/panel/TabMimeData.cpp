/*
 * Keeps a folder's entries and its folder mark in plain members, apart from the formats of
 * QMimeData; setting one leaves the other alone.
 */
#include <YvGui/tabs/panel/TabMimeData.h>

namespace YVGUI {

TabMimeData::TabMimeData() = default;

void TabMimeData::SetTabGroups(const QList<TabGroup>& groups)
{
    m_groups = groups;
}

QList<TabGroup> TabMimeData::GetTabGroups() const
{
    return m_groups;
}

void TabMimeData::SetIsGroup(bool isGroup)
{
    m_isGroup = isGroup;
}

bool TabMimeData::IsGroup() const
{
    return m_isGroup;
}

} // namespace YVGUI

#include "moc_TabMimeData.cpp"
