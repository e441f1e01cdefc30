#include <YvGui/views/combos/YvGroupModel.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/views/model/ItemRoles_p.h>

namespace YVGUI {

namespace {

void SetTitle(QStandardItem* row, const QString& title)
{
    row->setData(title, Roles::GroupItemTextRole);
    row->setToolTip(PlainToolTip(title));
}

QStandardItem* MakeRow(const YvGroupModel::ItemInfo& item)
{
    auto* row = new QStandardItem;
    SetTitle(row, item.strName);
    if (item.nType >= YvGroupModel::HeaderItem && item.nType <= YvGroupModel::ServerItem)
        row->setData(item.nType, Roles::GroupItemKindRole);

    if (item.nType == YvGroupModel::HeaderItem) {
        row->setData(false, Roles::GroupItemDataRole);
        row->setSelectable(false);
    } else if (item.nType == YvGroupModel::ServerItem) {
        row->setData(item.strName, Qt::EditRole);
    }
    return row;
}

} // namespace

YvGroupModel::YvGroupModel(QObject* parent)
    : YvStandardItemModel(parent)
{
}

void YvGroupModel::InsertItem(int row, ItemInfo& item)
{
    // Qt would neither insert nor delete the item for a row out of range.
    if (row >= 0 && row <= rowCount())
        insertRow(row, MakeRow(item));
}

void YvGroupModel::InsertItemList(std::list<ItemInfo>& items)
{
    for (const ItemInfo& item : items)
        appendRow(MakeRow(item));
}

void YvGroupModel::RetranslateUi()
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* entry = item(row);
        if (!entry)
            continue;
        const int kind = entry->data(Roles::GroupItemKindRole).toInt();
        if (kind == HeaderItem)
            SetTitle(entry, tr("Previously Used Servers"));
        else if (kind == PlaceholderItem)
            SetTitle(entry, tr("No Servers"));
    }
}

} // namespace YVGUI

#include "moc_YvGroupModel.cpp"
