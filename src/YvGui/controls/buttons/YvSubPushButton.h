#pragma once

#include <YvGui/controls/buttons/YvPushButton.h>

namespace YVGUI {

/// A secondary button: outlined or, in the Ru skins, softly filled.
class YVGUI_EXPORT YvSubPushButton : public YvPushButton
{
    Q_OBJECT

public:
    explicit YvSubPushButton(QWidget* parent = nullptr);
    explicit YvSubPushButton(const QString& text, QWidget* parent = nullptr);
    YvSubPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

private:
    void InitPainterAttr();
};

} // namespace YVGUI
