#pragma once

#include <YvGui/timeaxis/core/Time_p.h>

#include <QHash>
#include <QVariant>

#include <vector>

namespace YVGUI::Axis {

/// A tag, drawn as an icon at its time, or a lock, drawn over its range.
struct TagLockEntry
{
    int iType = 0;
    qint64 llSortKey = 0;
    qint64 llTagTime = 0;
    Span invRange;
    QVariant varId;
    bool bHovered = false;

    bool IsTag() const { return iType == 0; }
};

/// Tags and locks, each known by its type and the host's id.
class TagLockList
{
public:
    /// Replaces the entry of that type and id, but for its hover state, or appends a new one.
    void Insert(TagLockEntry entry);
    void Remove(const QVariant& id, int type);
    void Sort();

    const std::vector<TagLockEntry>& Entries() const { return m_listTagLock; }

    template<typename Predicate>
    void HoverWhere(Predicate isHovered)
    {
        for (TagLockEntry& entry : m_listTagLock)
            entry.bHovered = isHovered(entry);
    }

private:
    std::vector<TagLockEntry>::iterator Find(const QVariant& id, int type);
    std::vector<TagLockEntry>::iterator Scan(const QVariant& id, int type);
    bool ExtendIndex(int idType);

    std::vector<TagLockEntry> m_listTagLock;
    /// The positions of the first entries by type and id text, as far as their ids are of m_idType.
    QHash<QPair<int, QString>, int> m_index;
    int m_idType = QMetaType::UnknownType;
};

} // namespace YVGUI::Axis
