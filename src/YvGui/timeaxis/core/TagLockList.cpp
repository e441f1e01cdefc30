/*
 * Keeps tags and locks in a plain vector and finds them by type and id through a hash of positions
 * that is built on demand. Lookups extend the hash over entries added since the last one, and
 * whatever moves entries has to clear it. Ids that the hash cannot cover are searched one by one.
 */
#include <YvGui/timeaxis/core/TagLockList_p.h>

#include <array>

namespace YVGUI::Axis {

namespace {

/// Whether two variants of \a idType are equal exactly if their texts are.
bool ComparesAsText(int idType)
{
    constexpr std::array kTypes{QMetaType::Int,       QMetaType::UInt,    QMetaType::LongLong,
                                QMetaType::ULongLong, QMetaType::QString, QMetaType::QUuid};
    return std::find(kTypes.begin(), kTypes.end(), idType) != kTypes.end();
}

} // namespace

void TagLockList::Insert(TagLockEntry entry)
{
    const auto known = Find(entry.varId, entry.iType);
    if (known == m_listTagLock.end()) {
        // Appending moves no entry, so the index stays valid and takes in the new one at the next
        // lookup.
        m_listTagLock.push_back(std::move(entry));
    } else {
        entry.bHovered = known->bHovered;
        if (entry.varId.userType() != known->varId.userType())
            m_index.clear();
        *known = std::move(entry);
    }
}

void TagLockList::Remove(const QVariant& id, int type)
{
    // Scans, since an index built for this search would be thrown away by the erase just below.
    if (const auto known = Scan(id, type); known != m_listTagLock.end()) {
        m_listTagLock.erase(known);
        m_index.clear();
    }
}

void TagLockList::Sort()
{
    std::stable_sort(m_listTagLock.begin(), m_listTagLock.end(),
                     [](const TagLockEntry& a, const TagLockEntry& b) { return a.llSortKey < b.llSortKey; });
    m_index.clear();
}

std::vector<TagLockEntry>::iterator TagLockList::Find(const QVariant& id, int type)
{
    // A full index has as many keys as the list has entries, so the default for a missing key, its
    // size, gives end().
    if (ExtendIndex(id.userType()))
        return m_listTagLock.begin() + m_index.value({type, id.toString()}, m_index.size());
    // Variants of different types may be equal too, which only QVariant can tell.
    return Scan(id, type);
}

std::vector<TagLockEntry>::iterator TagLockList::Scan(const QVariant& id, int type)
{
    return std::find_if(m_listTagLock.begin(), m_listTagLock.end(),
                        [&](const TagLockEntry& entry) { return entry.iType == type && entry.varId == id; });
}

bool TagLockList::ExtendIndex(int idType)
{
    if (std::exchange(m_idType, idType) != idType)
        m_index.clear();
    if (!ComparesAsText(idType))
        return false;

    // The size of the index is also the position of the first entry not yet in it. With two int
    // ids and then a string, an int lookup indexes two entries, stops at the third and leaves the
    // search to Scan.
    for (int position = m_index.size(); position < static_cast<int>(m_listTagLock.size()); ++position) {
        const TagLockEntry& entry = m_listTagLock[position];
        if (entry.varId.userType() != idType)
            return false;
        m_index.insert({entry.iType, entry.varId.toString()}, position);
    }
    return true;
}

} // namespace YVGUI::Axis
