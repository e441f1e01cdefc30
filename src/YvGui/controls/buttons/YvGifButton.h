#pragma once

#include <YvGui/Export.h>

#include <QPushButton>

#include <memory>

namespace YVGUI {

/// A button whose icon is an animation, with a second animation while the pointer is over it.
class YVGUI_EXPORT YvGifButton : public QPushButton
{
    Q_OBJECT

public:
    explicit YvGifButton(QWidget* parent = nullptr);
    ~YvGifButton() override;

    /// Replaces both animations; ignored unless both paths are given. A running button keeps running.
    void SetGifImage(const QString& normalPath, const QString& hoverPath);

    /// Plays the animations, or stops them and removes the icon. Ignored before SetGifImage().
    void SetGifStatus(bool running);

protected slots:
    /// Either animation moved on.
    void OnIconChanged(int frame);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const std::unique_ptr<class YvGifButtonPrivate> m_d;
};

} // namespace YVGUI
