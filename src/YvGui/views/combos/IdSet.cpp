/*
 * Groups ids by their meta type, so that a lookup can use a hash of texts within the id's own type
 * and falls back to QVariant's equality for the rest.
 */
#include <YvGui/views/combos/IdSet_p.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// Whether two values of \a type are equal exactly when their texts are.
bool ComparesAsText(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
           || type == QMetaType::ULongLong || type == QMetaType::QString;
}

} // namespace

IdSet::IdSet(const QVector<QVariant>& ids)
{
    for (const QVariant& id : ids) {
        OfOneType& group = m_byType[id.userType()];
        group.ids.append(id);
        if (ComparesAsText(id.userType()))
            group.texts.insert(id.toString());
    }
}

bool IdSet::Contains(const QVariant& id) const
{
    return std::any_of(m_byType.begin(), m_byType.end(), [&id](const auto& entry) {
        const auto& [type, group] = entry;
        // For an int 7 the texts settle the group of ints, while a group of strings is still
        // walked, as "7" equals 7 too.
        if (type == id.userType() && ComparesAsText(type))
            return group.texts.contains(id.toString());
        return std::any_of(group.ids.begin(), group.ids.end(), [&id](const QVariant& other) { return id == other; });
    });
}

} // namespace YVGUI
