#pragma once

#include <YvGui/Export.h>

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <vector>

namespace YVGUI {

/// The keys of TitleTabBarItemInfo::mapStateImage. Disabled wins over pressed, pressed over
/// hovered, and hovered over checked.
enum TitleTabState : int {
    TitleTabNormal = 0,
    TitleTabHovered = 1,
    TitleTabPressed = 2,
    TitleTabDisabled = 3,
    TitleTabChecked = 4,
};

/// A tab of a YvTitleTabBar.
struct TitleTabBarItemInfo
{
    QString strText;                   ///< Also the tool tip, and the entry in the more menu.
    QMap<int, QVariant> mapStateImage; ///< A QPixmap by TitleTabState. A state without one shows no image.
};

/// Which tabs show their text. In the last two modes the tabs show their images.
enum TitleTabBarType : int { AllTabsText = 0, CheckedTabText = 1, NoTabText = 2 };

/// Whether the tabs stand in a row or in a column.
enum TitleTabBarShowType : int { HorizontalTabs = 1, VerticalTabs = 2 };

/// The tabs at the head of a screen, with an indicator that slides to the current one.
///
/// Each tab is as wide as its text. Those that do not fit go into the menu of a more button. The
/// bar has no size hint: give it a height. An index out of range does nothing unless stated.
class YVGUI_EXPORT YvTitleTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor clLine READ GetLineColor WRITE SetLineColor)
    Q_PROPERTY(int indicatorPos READ GetIndicatorPos WRITE SetIndicatorPos)

public:
    explicit YvTitleTabBar(QWidget* parent = nullptr);
    ~YvTitleTabBar() override;

    /// Inserts a tab at \a index, or appends it if there is no tab there. The first tab becomes
    /// current, and the current tab stays so; neither emits. Without \a reLayout, the tab waits
    /// for the next layout.
    void AddTab(const TitleTabBarItemInfo& info, int index = -1, bool reLayout = true);
    void AddTab(const std::vector<TitleTabBarItemInfo>& infos);
    /// Removes the tab at \a index, the last one if that is negative. The current tab is succeeded
    /// by the next visible one, else by the previous. Emits only if the current index changes.
    void RemoveTab(int index);
    /// Removes all tabs. Emits nothing.
    void Clear();

    /// Makes a tab current and emits, even if it is current already. In the CheckedTabText mode
    /// the texts follow at the next layout.
    void SetCurrentTabIndex(int index);
    /// 0 for an empty bar, -1 once the last visible tab has been hidden.
    int CurrentTabIndex() const;

    void SetTabText(int index, const QString& text);
    /// Hiding the current tab makes the next visible one current, else the previous, and emits.
    void SetTabVisible(int index, bool visible);
    /// True also for a tab in the more menu.
    bool IsVisible(int index) const;
    void SetTabEnable(int index, bool enable);
    bool IsEnable(int index) const;

    void SetTitleTabBarType(TitleTabBarType type);
    /// In a column the current tab is highlighted, and no indicator is drawn.
    void SetTitleTabBarShowType(TitleTabBarShowType type);
    /// The tight look of a login form, for tabs added from now on. SetTitleTabBarType() gives it to all.
    void SetIsLogin(bool login);

    /// Keeps \a widget, a child of the bar, at the right end of the row. It stays the caller's.
    void SetCornerWidget(QWidget* widget);
    QWidget* CornerWidget() const;

    /// \name Settings that take effect at the next layout or paint
    ///@{
    /// \a left stands before the first tab, \a right after the corner widget (0 and 10 at first).
    /// \a top and \a bottom have no effect.
    void SetMargins(int left, int top, int right, int bottom);
    void SetTabSpace(int space);       ///< 0 at first.
    void SetTabMinWidth(int width);    ///< 60 at first.
    void SetTabMaxWidth(int width);    ///< 256 at first. A longer text is elided.
    void SetVTabBarHeight(int height); ///< The height of each tab of a column, 40 at first.
    /// The line under a row, or to the right of a column.
    void SetBottomLineVisiable(bool visible);
    void SetAnimationEnable(bool enable);
    /// Without the more button, a row that is too long narrows its current tab instead.
    void SetMoreBtnEnable(bool enable);
    ///@}

signals:
    /// A tab was chosen, possibly the current one again, or the current index has changed.
    void SignalCurrentChanged(int iIndex);

protected slots:
    void OnTabClick();
    void OnTabMoreBtnClicked(int iIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor GetLineColor() const;
    void SetLineColor(const QColor& color);
    int GetIndicatorPos() const;
    void SetIndicatorPos(int position);

    friend class YvTitleTabBarPrivate;
    const std::unique_ptr<class YvTitleTabBarPrivate> m_d;
};

} // namespace YVGUI
