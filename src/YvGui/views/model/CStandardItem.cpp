/*
 * Answers some roles of a standard item from others, so that the stored text, icon and real flags
 * stay untouched. SetEnabled() writes the ItemFlagsRole that data() later reads to pick the text
 * colour.
 */
#include <YvGui/views/model/CStandardItem.h>

#include <YvGui/views/model/ItemRoles_p.h>

#include <QPalette>

namespace YVGUI {

CStandardItem::CStandardItem()
{
    setEditable(true);
}

CStandardItem::CStandardItem(const QString& text)
    : QStandardItem(text)
{
    setEditable(true);
}

CStandardItem::CStandardItem(const QIcon& icon, const QString& text)
    : QStandardItem(icon, text)
{
    setEditable(true);
}

CStandardItem::CStandardItem(const QStandardItem& other)
    : QStandardItem(other)
{
}

CStandardItem::~CStandardItem() = default;

QVariant CStandardItem::data(int role) const
{
    QVariant replacement;
    if (role == Qt::DisplayRole)
        replacement = QStandardItem::data(Roles::DisplayOverrideRole);
    else if (role == Qt::DecorationRole)
        replacement = QStandardItem::data(Roles::DecorationOverrideRole);
    else if (role == Qt::ForegroundRole && LooksDisabled(QStandardItem::data(Roles::ItemFlagsRole)))
        replacement = QPalette().brush(QPalette::Disabled, QPalette::WindowText);
    // An absent override leaves the variant invalid, and the stored value is used.
    return replacement.isValid() ? replacement : QStandardItem::data(role);
}

QStandardItem* CStandardItem::clone() const
{
    // A model with an item of this class as its prototype makes new items through clone().
    return new CStandardItem(*this);
}

void CStandardItem::SetEnabled(bool enable)
{
    // An absent role reads as 0, so enabling stores just Qt::ItemIsEnabled. Other bits are kept.
    Qt::ItemFlags flags(data(Roles::ItemFlagsRole).toInt());
    flags.setFlag(Qt::ItemIsEnabled, enable);
    setData(int(flags), Roles::ItemFlagsRole);
}

bool CStandardItem::SetItemData(const QMap<int, QVariant>& roles)
{
    for (auto entry = roles.begin(); entry != roles.end(); ++entry)
        setData(entry.value(), entry.key());
    return true;
}

} // namespace YVGUI
