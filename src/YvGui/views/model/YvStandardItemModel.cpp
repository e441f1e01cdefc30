/*
 * Redirects reads of chosen columns and roles to other cells of the same row. AddKeyMapping()
 * collects the rules, and data() looks one up on each read before it asks the base class.
 */
#include <YvGui/views/model/YvStandardItemModel.h>

#include <vector>

namespace YVGUI {

namespace {

constexpr int kEveryColumn = -1;

} // namespace

class YvStandardItemModelPrivate
{
public:
    struct KeyMapping
    {
        int srcColumn;
        int srcRole;
        int dstColumn;
        int dstRole;
    };

    const KeyMapping* FindMapping(int column, int role) const;

    std::vector<KeyMapping> m_mappings;
};

auto YvStandardItemModelPrivate::FindMapping(int column, int role) const -> const KeyMapping*
{
    const KeyMapping* wildcard = nullptr;
    for (const KeyMapping& mapping : m_mappings) {
        if (mapping.srcRole != role)
            continue;
        // The search goes on after a wildcard, since a later mapping may name the column itself.
        if (mapping.srcColumn == kEveryColumn)
            wildcard = &mapping;
        else if (mapping.srcColumn == column)
            return &mapping;
    }
    return wildcard;
}

YvStandardItemModel::YvStandardItemModel(QObject* parent)
    : QStandardItemModel(parent)
    , m_d(std::make_unique<YvStandardItemModelPrivate>())
{
    // The model owns the prototype and clones it when it needs a new item.
    setItemPrototype(new CStandardItem);
}

YvStandardItemModel::~YvStandardItemModel() = default;

void YvStandardItemModel::AddKeyMapping(int srcColumn, int srcRole, int dstColumn, int dstRole)
{
    m_d->m_mappings.push_back({srcColumn, srcRole, dstColumn, dstRole});
}

QVariant YvStandardItemModel::data(const QModelIndex& index, int role) const
{
    // Reading through the base class means that two columns can be mapped to each other without
    // endless recursion.
    if (const auto* mapping = m_d->FindMapping(index.column(), role))
        return QStandardItemModel::data(index.siblingAtColumn(mapping->dstColumn), mapping->dstRole);
    return QStandardItemModel::data(index, role);
}

} // namespace YVGUI

#include "moc_YvStandardItemModel.cpp"
