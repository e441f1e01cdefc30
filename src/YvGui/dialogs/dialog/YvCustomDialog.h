#pragma once

#include <YvGui/dialogs/dialog/YvDialog.h>

namespace YVGUI {

/// A YvDialog with a bottom row of standard buttons. They react to the mouse only and merely emit
/// their signals: closing the dialog is up to the host.
class YVGUI_EXPORT YvCustomDialog : public YvDialog
{
    Q_OBJECT

public:
    enum StandardButton : int { Ok = 0x400, Others = 0x2000, Cancel = 0x400000 };
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    explicit YvCustomDialog(StandardButtons buttons = {Ok, Cancel}, QWidget* parent = nullptr,
                            DialogFlags flags = CloseButtonHint);
    ~YvCustomDialog() override;

    /// Lets \a widget fill the content frame or, with \a follow, makes it the follow widget.
    void AddCentralWidget(QWidget* widget, bool follow = false);
    /// The content frame, above the bottom row.
    QFrame* GetCentralWidget() const;

    /// Adds \a widget, and a stretch after it, on the left of the bottom row.
    void AddBottomWidget(QWidget* widget);
    /// The height of the bottom row with its margins.
    int GetBottomButtonHeight() const;

    /// \name Buttons
    /// Each acts on those of \a buttons that the dialog was built with.
    ///@{
    /// OK and Cancel also take \a text as their tool tip.
    void SetButtonText(StandardButtons buttons, QString text);
    void SetButtonVisible(StandardButtons buttons, bool visible);
    void SetButtonEnable(StandardButtons buttons, bool enable);
    /// Fixes the width, which is 80 at first.
    void SetButtonWidth(StandardButtons buttons, int width);
    ///@}

    /// Whether the dialog paints a line above the bottom row, as it does by default. Only the Kp
    /// skin lets it show; the others have a frame named "BottomLine" there.
    void SetDrawBottomLine(bool draw);

signals:
    void SignalOkButtonClicked();
    void SignalCancelButtonClicked();
    void SignalOtherButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnButtonOtherClicked();
    void OnButtonOkClicked();
    void OnButtonCancelClicked();

private:
    void AddButtons(StandardButtons buttons);

    const std::unique_ptr<class YvCustomDialogPrivate> m_d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(YvCustomDialog::StandardButtons)

} // namespace YVGUI
