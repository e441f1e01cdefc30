#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A main button for an action that calls for care, such as formatting a disk. Only the skin tells it apart.
class YVGUI_EXPORT YvFormatPushButton : public YvPushButton
{
    Q_OBJECT

public:
    using YvPushButton::YvPushButton;
};

} // namespace YVGUI
