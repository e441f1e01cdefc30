#pragma once

#include <YvGui/Export.h>

#include <QEvent>
#include <QWidget>

namespace YVGUI {

/// The base of the panels that pickers show under their fields: a pop-up window that closes at any
/// press which none of its children takes. Its owner places and shows it.
class YVGUI_EXPORT YvComboBoxPopupContainer : public QWidget
{
    Q_OBJECT

public:
    /// \a parent is the field.
    explicit YvComboBoxPopupContainer(QWidget* parent = nullptr);

signals:
    /// A mouse button was released; \a pEvent lives until the slot returns.
    void SignalMouseRelease(QEvent* pEvent);
    /// A press closed the panel, other than one on the field just above it.
    void SignalHidePopup();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace YVGUI
