#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace YVGUI {

class YvSwitchButton;

/// One titled, collapsible section of the form that YvPageNavigation shows.
///
/// Derive from it, answer GetPageStatue(), fill GetCenterWidget(), and give each page an object
/// name of its own before you add it. The title bar holds, from the left, the stretch button that
/// collapses the page, the title, and three that start hidden: a switch, a custom button and a tip icon.
class YVGUI_EXPORT YvBaseNavigationPage : public QWidget
{
    Q_OBJECT

public:
    /// How far the user has come with a page. Its anchor shows it.
    enum PageStatue_e : int { UnConfigure = 0, Configuring = 1, Configured = 2, ConfigureErr = 3 };

    explicit YvBaseNavigationPage(QWidget* parent = nullptr);
    ~YvBaseNavigationPage() override;

    /// Asked when the page is added, scrolled to, pressed, typed in or focused, and when the pointer leaves it.
    virtual PageStatue_e GetPageStatue() = 0;
    /// 1, for a top-level page. A child page answers 2.
    virtual int GetPageLevel();
    /// Called after the stretch button has shown or hidden the body. Does nothing.
    virtual void StretchClicked(bool expanded);

    /// \name Title bar
    ///@{
    /// Shows \a title in a bold font of 16 pixels, without the icon set before.
    void SetTitle(const QString& title);
    QString GetTitle() const;
    /// Shows the image at \a path left of the title, which then has the skin's font.
    void SetWidgetIcon(QString path);
    /// Adds wrapped text under the title. The bar makes room for it when the page is next shown.
    void SetSubTitleText(const QString& text);
    /// Draws a faint line along the bar's bottom edge, or none.
    void SetTitleBorder(bool border);
    void SetWgtTitleMargins(const QMargins& margins);
    /// Once the stretch button has been hidden, a press on the bar never collapses the page again.
    void SetWidgetVisible(bool stretchButton, bool switchButton, bool line);
    /// Shows the custom button, with the tool tip \a tip.
    void SetCustomBtnProperty(const QString& tip);
    /// The tool tip of the tip icon.
    void SetHintLabelTipInfo(const QString& tip);
    /// Shows or hides the tip icon.
    void SetNotifyIconVisible(bool visible);
    void HideTitleWidget();
    void ShowTitleWidget();
    ///@}

    /// \name Body
    /// The body is the bottom widget, whose margins surround the centre widget.
    ///@{
    QWidget* GetCenterWidget() const;
    QWidget* GetBottomWidget() const;
    /// Also drops all margins of the body but the top one.
    void SetCenterWidgetVisible(bool visible);
    /// Hides the centre for good, as for a page that only groups its child pages.
    void HideCenterWidget();
    void SetBottomWidgetMargins(const QMargins& margins);
    /// The gap between title bar and body.
    void SetWidgetSpace(int spacing);
    /// Lets the skin round the top corners if \a first and the bottom ones if \a last. False changes nothing.
    void SetWidgetBorderRadius(bool first, bool last);
    ///@}

    /// Collapses the page if \a checked, else expands it, and calls StretchClicked().
    void SetStretchButtonState(bool checked);

    /// Sets the switch, shows the body only if \a on, and emits SignalNotifySwitchBtnStateChange().
    void SetSwitchButtonState(bool on);
    bool GetSwitchButtonState() const;
    /// The switch itself.
    YvSwitchButton* GetClickedBtn() const;

    /// \name Used by YvPageNavigation
    ///@{
    /// The layout that holds this page and the area of its child pages. Its other widgets collapse with the page.
    void SetParentLayout(QVBoxLayout* layout);
    QVBoxLayout* GetParentLayout() const;
    /// The area of the child pages.
    void SetChildWidget(QWidget* widget);
    QWidget* GetChildWidget() const;
    /// Takes the look of GetPageLevel().
    void ResetUI();
    void EmitParentChangedSignal();
    ///@}

signals:
    /// Emit this with a PageStatue_e to have the anchor show it.
    void SignalNotifyPageStatue(int iStatue);
    /// For a derived page's own use.
    void SignalNotifyBtnClicked();
    /// The user or SetSwitchButtonState() has set the switch.
    void SignalNotifySwitchBtnStateChange(bool bCheck);
    /// Emit this to have the navigation scroll to the page.
    void SignalNotifySwitchtoCurrentPage();
    void SignalNotifyCustomBtnClicked();
    /// The navigation has placed the page.
    void SignalParentChanged();
    /// The child pages were shown or hidden. Only a page with a parent layout emits it.
    void SignalUpdateChildMenu(bool bVisible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnStretch();
    void OnBtnSwitchClicked(bool checked);
    void OnBtnCustomClicked();

private:
    void SetupUI();
    void SetBotttomWidgetVisible(bool visible);

    const std::unique_ptr<class YvBaseNavigationPagePrivate> m_d;
};

} // namespace YVGUI
