#pragma once

#include <YvGui/views/lists/YvListView.h>

namespace YVGUI {

/// The list of a YvGroupComboBox. It hands hover events to a YvGroupComboxDelegate as well.
class YVGUI_EXPORT CEditComboxView : public YvListView
{
    Q_OBJECT

public:
    explicit CEditComboxView(QWidget* parent = nullptr);

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace YVGUI
