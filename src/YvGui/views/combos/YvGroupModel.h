#pragma once

#include <YvGui/views/model/YvStandardItemModel.h>

#include <list>

namespace YVGUI {

/// The rows of a YvGroupComboBox: headers, placeholders and servers. A row holds its text in
/// GroupItemTextRole and its kind in GroupItemKindRole; GroupItemIdRole is left to the host.
class YVGUI_EXPORT YvGroupModel : public YvStandardItemModel
{
    Q_OBJECT

public:
    enum ItemKind : int {
        HeaderItem = 0,      ///< The title of a group. It cannot be selected.
        PlaceholderItem = 1, ///< Stands in a group that has no servers.
        ServerItem = 2,      ///< The only kind whose text the box shows when it is chosen.
    };

    struct ItemInfo
    {
        QString strName;
        int nType = HeaderItem; ///< An ItemKind. With any other value the row has no kind.
    };

    explicit YvGroupModel(QObject* parent = nullptr);

    void InsertItem(int row, ItemInfo& item);
    /// Appends \a items.
    void InsertItemList(std::list<ItemInfo>& items);

    /// Titles every header "Previously Used Servers" and every placeholder "No Servers", in the
    /// current language. A row without a kind counts as a header.
    void RetranslateUi();
};

} // namespace YVGUI
