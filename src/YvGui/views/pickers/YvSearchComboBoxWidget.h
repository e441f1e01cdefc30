#pragma once

#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

#include <memory>

namespace YVGUI {

/// The panel of YvSearchComboBox, which holds one widget of the host's. If that is a YvListView,
/// the panel is as high as its rows, up to 256 pixels, and follows them while it is shown.
class YVGUI_EXPORT YvSearchComboBoxWidget : public YvComboBoxPopupContainer
{
    Q_OBJECT

public:
    explicit YvSearchComboBoxWidget(QWidget* parent = nullptr);
    ~YvSearchComboBoxWidget() override;

    /// Takes \a widget in, and receives what is typed into it. The widget before is hidden.
    void SetPopWidget(QWidget* widget);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<class YvSearchComboBoxWidgetPrivate> m_d;
};

} // namespace YVGUI
