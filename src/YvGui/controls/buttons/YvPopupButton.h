#pragma once

#include <YvGui/Export.h>

#include <QToolButton>

#include <memory>

namespace YVGUI {

/// A tool button that opens a widget of yours as a pop-up beneath itself. It never emits clicked().
class YVGUI_EXPORT YvPopupButton : public QToolButton
{
    Q_OBJECT

public:
    explicit YvPopupButton(QWidget* parent = nullptr);
    ~YvPopupButton() override;

    /// Takes over \a widget and deletes the previous one; null leaves the pop-up empty.
    /// The widget's minimum size decides the size of the pop-up.
    void SetPopupWidget(QWidget* widget);

    /// Opens the pop-up under the button, or above it where the screen has no room below, moved left
    /// at the screen's right edge; an open one moves back there.
    void showPopup();
    void hidePopup();

protected:
    /// Escape, Return and Enter close the pop-up and go no further.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const std::unique_ptr<class YvPopupButtonPrivate> m_d;
};

} // namespace YVGUI
