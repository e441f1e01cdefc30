#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A link: a click opens its address in the system's handler.
class YVGUI_EXPORT YvHyperlinkButton : public QPushButton
{
    Q_OBJECT

public:
    explicit YvHyperlinkButton(QWidget* parent = nullptr);
    explicit YvHyperlinkButton(const QString& text, QWidget* parent = nullptr);
    ~YvHyperlinkButton() override;

    /// With an empty \a address, which is the default, a click opens nothing.
    void SetHyperlinkAddr(const QString& address);

private slots:
    void OnButtonClicked();

private:
    const std::unique_ptr<class YvHyperlinkButtonPrivate> m_d;
};

} // namespace YVGUI
