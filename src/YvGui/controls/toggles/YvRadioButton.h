#pragma once

#include <YvGui/Export.h>

#include <QRadioButton>

namespace YVGUI {

/// The skinned radio button. YvRadioButtonGroup joins buttons that have different parents.
class YVGUI_EXPORT YvRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit YvRadioButton(QWidget* parent = nullptr);
    explicit YvRadioButton(const QString& text, QWidget* parent = nullptr);

    /// Takes, for good, the look of a radio button that lies on a picture.
    void SetImageStyle();
};

} // namespace YVGUI
