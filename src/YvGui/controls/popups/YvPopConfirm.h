#pragma once

#include <YvGui/controls/popups/YvPopOver.h>

namespace YVGUI {

/// A pop-over that asks a question at the widget it concerns: an icon, a title, a text, OK and Cancel.
///
/// Show it with ShowPopOver(). Title and text may be rich text, so escape what comes from outside.
class YVGUI_EXPORT YvPopConfirm : public YvPopOver
{
    Q_OBJECT

public:
    enum PopConfirmType : int {
        Info,
        Warn,
        WarnErrOk, ///< A warning whose OK button is red and answers ErrOk.
        Error,
        Question,
    };
    Q_ENUM(PopConfirmType)

    enum OperationButton : int { Ok = 1, Cancel, ErrOk };
    Q_ENUM(OperationButton)

    explicit YvPopConfirm(QWidget* parent = nullptr);
    /// With this constructor, \a title and \a content and all later texts are always rich text.
    YvPopConfirm(PopConfirmType type, const QString& title, const QString& content, QWidget* parent = nullptr);
    ~YvPopConfirm() override;

    void SetPopConfirmType(PopConfirmType type);
    void SetTitle(const QString& title);
    void SetContent(const QString& content);
    /// Names the OK button of every type.
    void SetOkBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);

signals:
    /// The user answered and the bubble is hidden. Closing it any other way emits nothing.
    void SignalButtonClicked(YVGUI::YvPopConfirm::OperationButton enumButton);

private slots:
    void OnBtnOkClicked();
    void OnBtnErrOkClicked();
    void OnBtnCancelClicked();

private:
    void Answer(OperationButton button);

    const std::unique_ptr<class YvPopConfirmPrivate> m_d;
};

} // namespace YVGUI
