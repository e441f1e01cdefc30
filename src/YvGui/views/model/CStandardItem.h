#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/model/struTreeViewData.h>

#include <QStandardItem>

namespace YVGUI {

/// A standard item whose text and icon can be overridden, and which can look disabled while it
/// stays selectable and editable.
class YVGUI_EXPORT CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString& text);
    CStandardItem(const QIcon& icon, const QString& text);
    /// Copies the data and flags of \a other, but not its children.
    explicit CStandardItem(const QStandardItem& other);
    CStandardItem(const CStandardItem& other) = default;
    CStandardItem& operator=(const CStandardItem& other) = default;
    ~CStandardItem() override;

    /// DisplayOverrideRole and DecorationOverrideRole, if present, replace the text and the icon.
    /// An editor still gets the stored text.
    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;

    /// Changes the look alone, through ItemFlagsRole. isEnabled() and flags() stay as they are.
    void SetEnabled(bool enable);

    /// Sets each of \a roles in ascending order, notifying the model each time. Returns true.
    bool SetItemData(const QMap<int, QVariant>& roles);
};

} // namespace YVGUI
