#pragma once

#include <YvGui/dialogs/dialog/YvDialog.h>

namespace YVGUI {

/// A message with an icon and standard buttons. Its texts are plain text.
///
/// The static functions run a box modally and return the button that closed it. That is NoButton
/// after the title bar's close button, the countdown or QuitExec(), and if the parent was deleted.
///
/// \code
/// if (YvMessageBox::ShowQuestion(this, tr("Delete"), tr("Delete this camera?")) == YvMessageBox::Yes)
///     DeleteCamera();
/// \endcode
///
/// Given an OK text or a Cancel text, a box has at most two buttons, the accepting one first, and
/// they report Ok and Cancel even if Yes and No were asked for. With \a dangerous, the skin marks
/// the accepting button as destructive.
class YVGUI_EXPORT YvMessageBox : public YvDialog
{
    Q_OBJECT

public:
    /// Ok and Yes accept the dialog, the others reject it.
    enum StandardButton : int {
        NoButton = 0,
        Ok = 0x400,
        Cancel = 0x2000,
        Yes = 0x4000,
        No = 0x10000,
        Close = 0x200000,
    };
    Q_ENUM(StandardButton)
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)

    /// Any other value gives the warning icon.
    enum IconType : int { IconPrompt = 1, IconError = 2, IconWarning = 3, IconSuccess = 4 };

    struct RetParam
    {
        StandardButton button = NoButton;
        bool checked = false;
    };

    /// An empty box, without even a close button.
    explicit YvMessageBox(QWidget* parent = nullptr);
    YvMessageBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* parent = nullptr,
                 DialogFlags flags = CloseButtonHint, const QString& okText = {}, const QString& cancelText = {},
                 bool dangerous = false);
    /// \a subTitle is a bold line above the text.
    YvMessageBox(const QString& title, const QString& subTitle, const QString& text, StandardButtons buttons,
                 QWidget* parent = nullptr, DialogFlags flags = CloseButtonHint, const QString& okText = {},
                 const QString& cancelText = {}, bool dangerous = false);
    YvMessageBox(QPixmap icon, const QString& title, const QString& text, StandardButtons buttons,
                 QWidget* parent = nullptr, DialogFlags flags = CloseButtonHint, bool dangerous = false);
    ~YvMessageBox() override;

    /// \name Boxes whose one button is Yes
    ///@{
    static StandardButton ShowError(QWidget* parent, const QString& title, const QString& text);
    static StandardButton ShowSuccess(QWidget* parent, const QString& title, const QString& text);
    static StandardButton ShowWarning(QWidget* parent, const QString& title, const QString& text,
                                      bool dangerous = false);
    static StandardButton ShowInformation(QWidget* parent, const QString& title, const QString& text, bool dangerous);
    ///@}

    /// Yes and No, beside the warning icon.
    static StandardButton ShowQuestion(QWidget* parent, const QString& title, const QString& text);
    /// \a buttons beside the warning icon. With \a autoClose, an OK button counts five seconds down
    /// and the box then closes by itself.
    static StandardButton ShowInformation(QWidget* parent, const QString& title, const QString& text,
                                          const StandardButtons& buttons, bool autoClose, bool dangerous);
    static StandardButton ShowInformation(QWidget* parent, IconType icon, const QString& title, const QString& text,
                                          const StandardButtons& buttons, const QString& okText,
                                          const QString& cancelText, bool dangerous);
    static StandardButton ShowInformation(QWidget* parent, IconType icon, const QString& title, const QString& subTitle,
                                          const QString& text, StandardButtons buttons, const QString& okText,
                                          const QString& cancelText, bool dangerous);
    /// \a buttons beside the warning icon, and no way out but through them.
    static StandardButton ShowInformationWithOutCloseButton(QWidget* parent, const QString& title, const QString& text,
                                                            StandardButtons buttons);
    /// Ok and Cancel beside the warning icon, with a check box under the text.
    static RetParam ShowInformationWithCheckbox(QWidget* parent, const QString& title, const QString& text,
                                                const QString& okText, const QString& cancelText,
                                                const QString& checkText, bool dangerous = false);

signals:
    /// Comes when the box has begun to close.
    void SignalButtonClicked(YVGUI::YvMessageBox::StandardButton enumButton);

private slots:
    void OnButtonOkClicked();
    void OnButtonYesClicked();
    void OnButtonCancelClicked();
    void OnButtonNoClicked();
    void OnButtonCloseClicked();
    void OnTimeOut();

private:
    friend class YvMessageBoxPrivate;
    const std::unique_ptr<class YvMessageBoxPrivate> m_d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(YvMessageBox::StandardButtons)

} // namespace YVGUI
