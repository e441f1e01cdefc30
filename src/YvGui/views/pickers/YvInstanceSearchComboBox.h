#pragma once

#include <YvGui/views/pickers/YvSearchComboBox.h>

#include <QPointer>

namespace YVGUI {

/// A search combo box that looks like a drop-down until it is open: a click on its text opens it,
/// and its button shows an arrow while it is closed and a magnifier while it is open.
class YVGUI_EXPORT YvInstanceSearchComboBox : public YvSearchComboBox
{
    Q_OBJECT

public:
    explicit YvInstanceSearchComboBox(QWidget* parent = nullptr);

    /// Makes the button follow the current panel. Call it after construction, and again after
    /// SetPopupContainer().
    void Init();

    /// Gives the button the image for whether that panel is open.
    void UpdateSearchBackground();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_container;
};

} // namespace YVGUI
