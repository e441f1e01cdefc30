#pragma once

#include <YvGui/dialogs/window/YvBaseWindowTitle.h>

namespace YVGUI {

/// The title bar of a YvDialog: a title over a sub-title, and a row of buttons on the right.
class YVGUI_EXPORT YvDialogTitle : public YvBaseWindowTitle
{
    Q_OBJECT

public:
    explicit YvDialogTitle(QWidget* parent = nullptr);
    ~YvDialogTitle() override;

    /// Appends \a layout to the row of buttons.
    void AddButtonLayout(QLayout* layout);
    void AddButton(QWidget* button);

    void SetTitle(const QString& title);
    QString GetTitle() const;
    /// \a color is written as in a style sheet. An empty one changes nothing.
    void SetTitleColor(const QString& color);
    void SetTitleAlignment(Qt::Alignment alignment);
    /// The tool tip of the title text.
    void SetTitleTip(const QString& tip);

    /// The wrapped line under the title; hidden while empty.
    void SetSubTitle(const QString& subTitle);
    QString GetSubTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::unique_ptr<class YvDialogTitlePrivate> m_d;
};

} // namespace YVGUI
