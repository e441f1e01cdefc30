#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

namespace YVGUI {

/// A button that is only a text.
class YVGUI_EXPORT YvTextPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit YvTextPushButton(QWidget* parent = nullptr);
    explicit YvTextPushButton(const QString& text, QWidget* parent = nullptr);

    /// Switches to the skin's small font, for good.
    void SetFontSizeSmall();
};

} // namespace YVGUI
