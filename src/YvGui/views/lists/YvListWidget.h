#pragma once

#include <YvGui/Export.h>

#include <QListWidget>

namespace YVGUI {

/// The skinned list that holds its own items.
class YVGUI_EXPORT YvListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit YvListWidget(QWidget* parent = nullptr);

    /// Takes, for good, the look of a list in which several rows are selected. The selection mode
    /// does not change.
    void SetSupportMultiSelect();
};

} // namespace YVGUI
