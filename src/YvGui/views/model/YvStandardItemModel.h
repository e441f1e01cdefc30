#pragma once

#include <YvGui/Export.h>
#include <YvGui/views/model/CStandardItem.h>

#include <QStandardItemModel>

#include <memory>

namespace YVGUI {

/// A standard item model that can answer one column and role from another of the same row. The
/// items that it makes by itself are CStandardItems.
class YVGUI_EXPORT YvStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit YvStandardItemModel(QObject* parent = nullptr);
    ~YvStandardItemModel() override;

    /// Makes data() answer \a srcRole of \a srcColumn with \a dstRole of \a dstColumn:
    /// \code
    /// model->AddKeyMapping(-1, Qt::ToolTipRole, 2, Qt::DisplayRole); // column 2 explains the whole row
    /// \endcode
    /// A \a srcColumn of -1 stands for every column. The first mapping that names a column wins;
    /// failing that, the last one for every column. Mappings do not chain, and writes are not mapped.
    void AddKeyMapping(int srcColumn, int srcRole, int dstColumn, int dstRole);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::unique_ptr<class YvStandardItemModelPrivate> m_d;
};

} // namespace YVGUI
