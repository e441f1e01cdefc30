#pragma once

#include <YvGui/views/combos/YvComboBox.h>
#include <YvGui/views/combos/YvComboBoxPopupContainer.h>

namespace YVGUI {

/// A combo box that drops down a panel of the host's making in place of its list. The panel is as
/// wide as the box and keeps its own height. What the box shows is up to the host.
class YVGUI_EXPORT YvCustomComboBox : public YvComboBox
{
    Q_OBJECT

public:
    explicit YvCustomComboBox(QWidget* parent = nullptr);
    ~YvCustomComboBox() override;

    /// Takes ownership of \a container and deletes the panel that it replaces. Null changes nothing.
    void SetPopupContainer(YvComboBoxPopupContainer* container);
    YvComboBoxPopupContainer* GetPopupContainer() const;

    /// Makes \a text the tool tip if it does not fit into the box, and removes the tool tip if it
    /// does. A very long text is broken into lines at its commas.
    void SetAutoTooltip(QString text);

protected slots:
    /// Lets the box see the release of the press that opened the panel.
    void OnArrowMouseRelease(QEvent* pEvent);

protected:
    /// Escape, Return and Enter close the panel and go no further.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

private:
    const std::unique_ptr<class YvCustomComboBoxPrivate> m_d;
};

} // namespace YVGUI
