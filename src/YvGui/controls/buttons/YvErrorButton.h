#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A main button for an action that destroys something. Only the skin tells it apart.
class YVGUI_EXPORT YvErrorButton : public YvPushButton
{
    Q_OBJECT

public:
    using YvPushButton::YvPushButton;
};

} // namespace YVGUI
