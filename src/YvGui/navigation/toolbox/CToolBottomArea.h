#pragma once

#include <YvGui/Export.h>

#include <QFrame>

namespace YVGUI {

/// A frameless filler for the room that is left under a tool box.
class YVGUI_EXPORT CToolBottomArea : public QFrame
{
    Q_OBJECT

public:
    explicit CToolBottomArea(QWidget* parent = nullptr);
};

} // namespace YVGUI
