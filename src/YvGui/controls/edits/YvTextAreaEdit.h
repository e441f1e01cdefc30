#pragma once

#include <YvGui/controls/edits/YvTextEdit.h>

namespace YVGUI {

/// A YvTextEdit above a counter such as "12/1024". A text over the maximum is not cut: edit and
/// counter take the error look. The area follows the size of its edit.
class YVGUI_EXPORT YvTextAreaEdit : public QWidget
{
    Q_OBJECT

public:
    explicit YvTextAreaEdit(QWidget* parent = nullptr);
    ~YvTextAreaEdit() override;

    YvTextEdit* GetTextEdit() const;

    /// In UTF-16 code units; 1024 by default. Counter and look follow at once.
    void setMaxTextLength(int length);
    /// With \a mask, the area keeps counting but leaves the error look alone. Set it when the edit
    /// has rules of its own, whose errors the area would otherwise remove.
    void MaskMaxLenthError(bool mask);

    /// \name Passed to the edit
    ///@{
    void SetSupportStretch(bool support);
    void setPlaceholderText(const QString& text);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    ///@}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnTextEdited();

private:
    const std::unique_ptr<class YvTextAreaEditPrivate> m_d;
};

} // namespace YVGUI
