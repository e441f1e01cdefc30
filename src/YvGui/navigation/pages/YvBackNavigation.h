#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// The header of a sub-screen: a back button, the title, and perhaps a wrapped subtitle.
///
/// It fixes its own height: 52 pixels, and more for each line of the subtitle.
class YVGUI_EXPORT YvBackNavigation : public QWidget
{
    Q_OBJECT

public:
    explicit YvBackNavigation(QWidget* parent = nullptr);
    ~YvBackNavigation() override;

    /// The title beside the back button.
    void SetBackBtnText(const QString& title);
    QString GetBackBtnText() const;

    void SetBackBtnVisible(bool visible);

    /// Sets and shows the subtitle. The height follows at the next resize, show or SetSubTitleVisible().
    void SetSubTitle(const QString& text);
    void SetSubTitleVisible(bool visible);

signals:
    /// The user wants the screen before; showing it is up to you.
    void SignalBackBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ResizeTitleHeight();

    const std::unique_ptr<class YvBackNavigationPrivate> m_d;
};

} // namespace YVGUI
