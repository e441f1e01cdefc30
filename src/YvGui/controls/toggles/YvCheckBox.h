#pragma once

#include <YvGui/Export.h>

#include <QCheckBox>

namespace YVGUI {

/// The skinned check box. Its text shows as a tool tip as soon as the pointer enters, so a text
/// that is cut short can still be read.
class YVGUI_EXPORT YvCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit YvCheckBox(QWidget* parent = nullptr);
    explicit YvCheckBox(const QString& text, QWidget* parent = nullptr);

    /// With \a on, the default, a press anywhere on the widget toggles it, wherever the button is
    /// released. Without, only box and text react, as in QCheckBox.
    void SetCustomClickArea(bool on);

    /// Takes, for good, the look of a check box that lies on a picture.
    void SetImageStyle();

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    bool m_customClickArea = true;
};

} // namespace YVGUI
