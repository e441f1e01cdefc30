#pragma once

#include <YvGui/Export.h>

#include <QToolBox>

namespace YVGUI {

/// A tool box that a skin can select by class name. It behaves exactly like QToolBox.
class YVGUI_EXPORT YvToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit YvToolBox(QWidget* parent = nullptr);
};

} // namespace YVGUI
