#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace YVGUI {

/// The field in which a new password is chosen: a YvPasswordEdit above a strength bar and a list of
/// rules, each of which is marked while the password breaks it.
class YVGUI_EXPORT YvPasswordSetEdit : public QWidget
{
    Q_OBJECT

public:
    /// What shows beneath the field.
    enum PasswordTipMode_e : int { TipStrength, TipRules, TipStrengthAndRules };

    explicit YvPasswordSetEdit(QWidget* parent = nullptr);
    ~YvPasswordSetEdit() override;

    /// Adds a rule that is listed as the plain text \a tip and holds from the next edit on. The whole
    /// password must match \a pattern, a zero-terminated ECMAScript expression in UTF-16. A null
    /// pattern or an empty tip adds nothing.
    void AddRegExpValidator(const ushort* pattern, QString tip);
    void ClearRegExpValidator();

    /// \a rate gets each password that is not empty, in UTF-8, and returns its strength from 1 to 3.
    void SetFuncCalculatePasswordStrength(std::function<int(const std::string& password)> rate);

    /// TipStrengthAndRules by default.
    void SetPasswordTipMode(PasswordTipMode_e mode);
    PasswordTipMode_e GetPasswordTipMode() const;

    QString GetPassword() const;
    /// What the rating function last answered; 0 for an empty password.
    int GetPasswordStrength() const;
    /// Whether the password, when it was last edited, was not empty and kept every rule.
    bool IsPasswordAcceptable() const;

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;

private slots:
    void OnEditChanged(QString text);

private:
    const std::unique_ptr<class YvPasswordSetEditPrivate> m_d;
};

} // namespace YVGUI
