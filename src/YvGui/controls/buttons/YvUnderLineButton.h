#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

namespace YVGUI {

/// A checkable text button that the skin underlines while it is checked.
class YVGUI_EXPORT YvUnderLineButton : public QPushButton
{
    Q_OBJECT

public:
    explicit YvUnderLineButton(QWidget* parent = nullptr);
    explicit YvUnderLineButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace YVGUI
