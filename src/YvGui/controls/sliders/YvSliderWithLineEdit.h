#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// A slider and a line edit that keep each other in step.
///
/// It has no signal or getter of its own: a host finds the YvSliderWithoutNum "m_pSlider" and the
/// YvLineEdit "m_pLineEdit" by name. The edit is empty until the value first changes.
class YVGUI_EXPORT YvSliderWithLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvSliderWithLineEdit(QWidget* parent = nullptr);
    ~YvSliderWithLineEdit() override;

    /// Also limits the edit to integers; from then on only one within the range moves the slider.
    void SetSliderRange(int min, int max);
    void SetSliderValue(int value);

    /// Couples slider and edit. The constructor has done so already.
    void InitUI();

private slots:
    void OnValueChanged(int value);
    void OnTextChanged(const QString& text);

private:
    const std::unique_ptr<class YvSliderWithLineEditPrivate> m_d;
};

} // namespace YVGUI
