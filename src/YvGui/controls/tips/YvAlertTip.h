#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

enum TipType_e : int { TipWarn = 0, TipError = 1, TipPrompt = 2 };

/// A banner with an icon, a plain text that wraps, and a close button.
class YVGUI_EXPORT YvAlertTip : public QWidget
{
    Q_OBJECT

public:
    explicit YvAlertTip(QWidget* parent = nullptr);
    ~YvAlertTip() override;

    /// Without \a showClose the close button goes, for good.
    void SetTipType(const TipType_e& type, bool showClose);
    /// With \a autoSize the tip takes a fixed size: one line as wide as \a text if that fits the
    /// maximum width, else the maximum width and as many lines as it takes.
    void SetTipContent(const QString& text, bool autoSize);
    /// For the next automatic sizing; 720 pixels by default.
    void SetTipMaxWidth(int maxWidth);

signals:
    /// The user closed the tip, which is now hidden.
    void SignalCloseBtnClicked();

protected slots:
    void OnCloseBtnClicked();

private:
    const std::unique_ptr<class YvAlertTipPrivate> m_d;
};

} // namespace YVGUI
