#pragma once

#include <YvGui/Export.h>

#include <QWidget>

#include <memory>

namespace YVGUI {

/// What a YvBrowserTabBar does when its tabs do not fit.
enum BrowserTabBarType : int {
    ShrinkTabs = 0,   ///< They all stay, and share the width.
    OverflowTabs = 1, ///< They keep their width, and the rest go into the menu of a more button.
};

/// A strip of closable tabs, as in a web browser.
///
/// The bar never closes a tab itself: answer SignalTabCloseRequested() with RemoveTab(). Choose
/// type, tab size and new-tab button before adding the first tab. An index out of range does
/// nothing unless stated.
class YVGUI_EXPORT YvBrowserTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor clLine READ GetLineColor WRITE SetLineColor)

public:
    explicit YvBrowserTabBar(QWidget* parent = nullptr);
    ~YvBrowserTabBar() override;

    /// Appends a tab and returns its index. With ShrinkTabs it becomes current.
    int AddTab(const QString& title);
    /// The same with an icon. Such a tab is chosen by the release of any mouse button.
    int AddTab(const QString& title, const QString& iconPath);
    /// Destroys a tab. If any are left, emits the index that the current one has now or, if there
    /// is none, makes the last one current.
    void RemoveTab(int index);

    /// Makes a tab current and emits, even if it is current already. A negative \a index leaves no
    /// tab current, and emits nothing.
    void SetCurrentTabIndex(int index);

    void SetTabTitle(int index, const QString& title);
    /// The title as the tab shows it, possibly elided.
    QString GetTabTitle(int index) const;
    /// Hiding the close button also ends closing that tab by double click, for good.
    void SetTabBtnCloseVisible(int index, bool visible);

    /// Also fixes the height of the bar and of new tabs: 52 pixels for OverflowTabs in the Kp
    /// skin, else 32.
    void SetTabBarType(BrowserTabBarType type);
    void SetTabWidth(int width);   ///< 240 at first.
    void SetTabHeight(int height); ///< 32 at first. Tabs stand on the bar's bottom edge.
    /// Whether a button after the last tab adds new ones. Counts when the first tab is added.
    void SetNewTabBtn(bool on);

signals:
    /// The user clicked a tab's close button, or double-clicked the tab.
    void SignalTabCloseRequested(int iIndex);
    /// A tab became current, possibly the current one again.
    void SignalCurrentChanged(int iIndex);
    /// The user added a tab with the new-tab button.
    void SignalNewTab(int iIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnTabCloseBtnClicked();
    void OnTabBtnClicked();
    void OnTabBtnHover(bool bHover);
    void OnTabNewBtnClicked();
    void OnTabMoreBtnClicked(int iIndex);

private:
    QColor GetLineColor() const;
    void SetLineColor(const QColor& color);

    friend class YvBrowserTabBarPrivate;
    const std::unique_ptr<class YvBrowserTabBarPrivate> m_d;
};

} // namespace YVGUI
