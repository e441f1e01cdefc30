#include <YvGui/tabs/bars/MoreButton_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

bool IsSameEntry(const DropButtonActionInfo& a, const DropButtonActionInfo& b)
{
    return a.id == b.id && a.text == b.text && a.enable == b.enable;
}

} // namespace

MoreButton::MoreButton(QWidget* bar)
    : YvDropButton(bar)
{
    setFixedSize(kSize, kSize);
}

void MoreButton::SetEntries(const QVector<DropButtonActionInfo>& entries)
{
    const bool onlyAppends = m_entries.size() <= entries.size()
                             && std::equal(m_entries.cbegin(), m_entries.cend(), entries.cbegin(), IsSameEntry);
    if (!onlyAppends) {
        m_entries.clear();
        ClearActionItem();
    }
    const QVector<DropButtonActionInfo> added = entries.mid(m_entries.size());
    for (const DropButtonActionInfo& entry : added)
        AddActionItem(entry);
    m_entries = entries;
}

void MoreButton::SetEntryEnabled(int id, bool enable)
{
    for (DropButtonActionInfo& entry : m_entries) {
        if (entry.id == id)
            entry.enable = enable;
    }
    SetActionItemEnable(id, enable);
}

void MoreButton::SetEntryText(int id, const QString& text)
{
    SetActionItemText(id, text);
}

} // namespace YVGUI
