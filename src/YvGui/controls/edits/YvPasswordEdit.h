#pragma once

#include <YvGui/controls/edits/YvLineEdit.h>

namespace YVGUI {

/// A field for a password, with an eye button that shows it. It keeps only ASCII characters and
/// has no context menu.
class YVGUI_EXPORT YvPasswordEdit : public YvLineEdit
{
    Q_OBJECT

public:
    explicit YvPasswordEdit(QWidget* parent = nullptr);
    ~YvPasswordEdit() override;

    /// Sets the echo mode and the eye to match: it is open in any mode but Password.
    void SetEchoMode(QLineEdit::EchoMode mode);
    /// Hides the password again and removes any error. The text stays.
    void ResetUI();

    /// Shows or hides the "*" of a required field. It starts hidden.
    void SetSymbolVisible(bool visible);

    /// With \a verify, the eye asks the host through SignalVerifyPassword() before it shows the
    /// password. On by default in the Kp skin only.
    void SetVerifyPassword(bool verify);
    /// Without \a enable, the shortcuts for select-all, copy and paste do nothing.
    void SetPasteEnable(bool enable);

    void SetReadOnly(bool readOnly);
    /// What SetReadOnly() was last given.
    bool IsReadOnly() const;

signals:
    /// The user wants to see the password. Verify who they are, then answer with SetEchoMode():
    /// Normal to show it, Password to refuse. If nothing is connected, it is shown at once.
    void SignalVerifyPassword();
    /// The user closed the eye.
    void SignalEchoUnchecked();

protected slots:
    void OnBtnEchoClicked();
    void OnTextChanged(QString strText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const std::unique_ptr<class YvPasswordEditPrivate> m_d;
};

} // namespace YVGUI
