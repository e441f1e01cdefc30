/*
 * Lays out a row or column of tabs, keeps one of them current and moves an indicator to it.
 * Choosing a tab by click, by menu or by call ends in SetSelect(), which checks it, renews the
 * layout if asked, slides the indicator and emits. ReLayout() first fits each visible tab to its
 * text and then places the row or column, since placing needs the widths. A tab has a visible flag
 * of its own, because one that the row has no room for is hidden as a widget yet still counts as
 * visible.
 */
#include <YvGui/tabs/bars/YvTitleTabBar.h>

#include <YvGui/common/Text_p.h>
#include <YvGui/tabs/bars/MoreButton_p.h>
#include <YvGui/tabs/bars/TabFitting_p.h>
#include <YvGui/tabs/bars/TabIndicator_p.h>
#include <YvGui/tabs/bars/YvTitleTab_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <numeric>

namespace YVGUI {

namespace {

constexpr int kColumnTop = 10;
constexpr int kCornerGap = 12;
/// The more button, with the room before and after it.
constexpr int kMoreButtonRoom = 46;

} // namespace

class YvTitleTabBarPrivate
{
public:
    // Renew places the tabs again before the indicator slides; Keep leaves them where they are.
    enum class Layout { Keep, Renew };

    explicit YvTitleTabBarPrivate(YvTitleTabBar* bar)
        : m_bar(bar)
        , m_indicator(bar)
    {
    }

    int Count() const { return int(m_tabs.size()); }
    YvTitleTab* TabAt(int index) const { return HasIndex(m_tabs, index) ? m_tabs[index] : nullptr; }
    YvTitleTab::Kind TabKind() const;

    void SetSelect(int index, Layout layout);
    int SetNextCurTab(int from);
    void AnimateIndicator(int from, int to);

    void ReLayout();
    void FitTabToText(YvTitleTab* tab, const QString& text) const;
    void PlaceColumn();
    TabRange ChooseShownTabs();
    void NarrowCheckedTab(int checked, int lastVisible);
    void ShowMoreButton(bool show);
    void PlaceRow(const TabRange& shown);

    YvTitleTabBar* const m_bar;
    std::vector<TitleTabBarItemInfo> m_infos; ///< One for each of m_tabs.
    std::vector<YvTitleTab*> m_tabs;
    MoreButton* m_moreButton = nullptr;
    // Becomes null if the caller deletes the widget, and the next layout then reserves no room for
    // it.
    QPointer<QWidget> m_corner;
    TabIndicator m_indicator;
    // Follows the checked tab: whatever shifts or removes tabs must update it.
    int m_current = 0;

    TitleTabBarType m_textMode = AllTabsText;
    TitleTabBarShowType m_showType = HorizontalTabs;
    QColor m_lineColor;
    bool m_lineVisible = true;
    bool m_login = false;
    bool m_animated = true;
    bool m_moreButtonEnabled = true;
    int m_spacing = 0;
    int m_columnTabHeight = 40;
    int m_minimumTabWidth = 60;
    int m_maximumTabWidth = 256;
    QMargins m_margins{0, 0, 10, 0};
};

YvTitleTab::Kind YvTitleTabBarPrivate::TabKind() const
{
    // The login look wins over the text mode.
    if (m_login)
        return YvTitleTab::LoginTab;
    return m_textMode == CheckedTabText || m_textMode == NoTabText ? YvTitleTab::IconTab : YvTitleTab::TextTab;
}

void YvTitleTabBarPrivate::SetSelect(int index, Layout layout)
{
    if (!TabAt(index))
        return;

    const int previous = std::exchange(m_current, index);
    // The layout must come after the check, since in CheckedTabText mode only the checked tab has
    // a text and its width.
    CheckOnly(m_tabs, index);
    if (layout == Layout::Renew)
        ReLayout();
    AnimateIndicator(previous, index);
    m_bar->update();
    emit m_bar->SignalCurrentChanged(index);
}

/// Checks the first visible tab at or after \a from, else the nearest one before it. Returns its index, or -1.
int YvTitleTabBarPrivate::SetNextCurTab(int from)
{
    int next = -1;
    // Stops at the first visible index that reaches from. With 0, 1 and 3 visible and from at 2,
    // next runs 0, 1, 3; without tab 3 it stays 1.
    for (int i = 0; i < Count() && next < from; ++i) {
        if (m_tabs[i]->IsVisibleFlag())
            next = i;
    }
    CheckOnly(m_tabs, next);
    return next;
}

void YvTitleTabBarPrivate::AnimateIndicator(int from, int to)
{
    // The index from may be -1, after the last visible tab was hidden.
    if (m_animated && from != to && TabAt(from) && TabAt(to))
        m_indicator.Slide(m_tabs[from]->x(), m_tabs[to]->x());
}

void YvTitleTabBarPrivate::ReLayout()
{
    for (int i = 0; i < Count(); ++i) {
        if (m_tabs[i]->IsVisibleFlag())
            FitTabToText(m_tabs[i], m_infos[i].strText);
    }
    if (m_showType == HorizontalTabs)
        PlaceRow(ChooseShownTabs());
    else
        PlaceColumn();
    m_bar->update();
}

// Starts from the full text each time, so that a tab elided or narrowed by an earlier layout
// regains its width.
void YvTitleTabBarPrivate::FitTabToText(YvTitleTab* tab, const QString& text) const
{
    if (m_textMode == AllTabsText || (m_textMode == CheckedTabText && tab->isChecked()))
        tab->SetLabel(text);
    else if (m_textMode == CheckedTabText || m_textMode == NoTabText)
        tab->SetLabel({});
    tab->setToolTip(PlainToolTip(text));
    tab->AdjustWidth(m_minimumTabWidth, m_maximumTabWidth);
}

void YvTitleTabBarPrivate::PlaceColumn()
{
    ShowMoreButton(false);
    int y = kColumnTop;
    for (YvTitleTab* tab : m_tabs) {
        if (!tab->IsVisibleFlag())
            continue;
        tab->setFixedSize(m_bar->width(), m_columnTabHeight);
        tab->move(0, y);
        // A row may have hidden this tab for its more menu.
        tab->show();
        // At a height of 40 and no spacing, the tops are 10, 50 and 90.
        y += tab->height() + m_spacing;
    }
}

/// Also makes room for them, with the more button or by narrowing the current tab.
TabRange YvTitleTabBarPrivate::ChooseShownTabs()
{
    // Tabs with the visible flag off keep a step of 0 and take no room.
    std::vector<int> steps(m_tabs.size());
    int checked = -1;
    int lastVisible = -1;
    for (int i = 0; i < Count(); ++i) {
        if (!m_tabs[i]->IsVisibleFlag())
            continue;
        steps[i] = m_tabs[i]->width() + m_spacing;
        lastVisible = i;
        if (m_tabs[i]->isChecked())
            checked = i;
    }

    const int room = m_bar->width() - m_margins.left() - (m_corner ? m_corner->width() + kCornerGap : 0);
    // The last tab needs no spacing after it. Three tabs of 120 with a spacing of 10 need 380,
    // which fits a room of 400 but not one of 380.
    const bool fits = lastVisible < 0 || std::accumulate(steps.begin(), steps.end(), 0) - m_spacing < room;
    const bool needsMenu = !fits && m_moreButtonEnabled;
    ShowMoreButton(needsMenu);
    if (needsMenu)
        return FitFrom(steps, std::max(checked, 0), lastVisible + 1, room - kMoreButtonRoom);

    if (!fits)
        NarrowCheckedTab(checked, lastVisible);
    return {0, Count()};
}

/// Gives the checked tab the width that the others leave, taking them all to be equally wide.
void YvTitleTabBarPrivate::NarrowCheckedTab(int checked, int lastVisible)
{
    // A tab other than the checked one gives the common width; if there is none, nothing is
    // narrowed.
    const int other = checked == 0 ? lastVisible : 0;
    if (checked < 0 || other == checked)
        return;

    // In a bar of 400, four tabs of 120 leave the checked one 40. Five would leave -80, so it gets
    // the minimum width.
    const int width = m_bar->width() - (Count() - 1) * m_tabs[other]->width();
    m_tabs[checked]->setFixedWidth(width > 0 ? width : m_minimumTabWidth);
}

void YvTitleTabBarPrivate::ShowMoreButton(bool show)
{
    // Made on first need, and owned by the bar.
    if (show && !m_moreButton) {
        m_moreButton = new MoreButton(m_bar);
        m_moreButton->SetGhostSubStyle();
        QObject::connect(m_moreButton, qOverload<int>(&YvDropButton::SignalBtnClicked), m_bar,
                         &YvTitleTabBar::OnTabMoreBtnClicked);
    }
    if (m_moreButton)
        m_moreButton->setVisible(show);
}

void YvTitleTabBarPrivate::PlaceRow(const TabRange& shown)
{
    const int height = m_bar->height();
    QVector<DropButtonActionInfo> entries;
    int x = m_margins.left();
    for (int i = 0; i < Count(); ++i) {
        YvTitleTab* tab = m_tabs[i];
        if (!tab->IsVisibleFlag())
            continue;

        // Tabs without the visible flag were skipped above, so they get neither a place nor a menu
        // entry.
        tab->setVisible(shown.Contains(i));
        if (!shown.Contains(i)) {
            // The entry carries the tab's index, which OnTabMoreBtnClicked() hands to SetSelect().
            entries.append({i, m_infos[i].strText, {}, tab->IsEnableFlag()});
            continue;
        }
        tab->setFixedHeight(height);
        tab->move(x, 0);
        if (tab->isChecked())
            m_indicator.Follow(x);
        x += tab->width() + m_spacing;
    }

    if (m_moreButton) {
        m_moreButton->SetEntries(entries);
        m_moreButton->move(x + MoreButton::kGap, (height - m_moreButton->height()) / 2);
    }
    if (m_corner) {
        m_corner->setFixedHeight(height);
        // A corner widget of 50 in a bar of 400 with a right margin of 10 stands at 340.
        m_corner->move(m_bar->width() - m_margins.right() - m_corner->width(), 0);
    }
}

YvTitleTabBar::YvTitleTabBar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvTitleTabBarPrivate>(this))
{
}

YvTitleTabBar::~YvTitleTabBar() = default;

void YvTitleTabBar::AddTab(const TitleTabBarItemInfo& info, int index, bool reLayout)
{
    auto* tab = new YvTitleTab(this);
    tab->SetTitleTabType(m_d->TabKind());
    tab->SetStateImages(info.mapStateImage);
    tab->SetTabShowType(m_d->m_showType);
    connect(tab, &YvTitleTab::sgnClickTab, this, &YvTitleTabBar::OnTabClick);

    // An index of -1, the count and anything beyond it all append.
    if (!m_d->TabAt(index))
        index = m_d->Count();
    m_d->m_tabs.insert(m_d->m_tabs.begin() + index, tab);
    m_d->m_infos.insert(m_d->m_infos.begin() + index, info);

    if (m_d->Count() == 1)
        tab->setChecked(true);
    // Inserting at 1 moves a current tab from 2 to 3, without a signal.
    if (const int checked = CheckedIndex(m_d->m_tabs); checked >= 0)
        m_d->m_current = checked;
    if (reLayout)
        m_d->ReLayout();
}

void YvTitleTabBar::AddTab(const std::vector<TitleTabBarItemInfo>& infos)
{
    // One layout serves them all.
    for (const TitleTabBarItemInfo& info : infos)
        AddTab(info, -1, false);
    m_d->ReLayout();
}

void YvTitleTabBar::RemoveTab(int index)
{
    if (index < 0)
        index = m_d->Count() - 1;
    YvTitleTab* tab = m_d->TabAt(index);
    if (!tab)
        return;

    m_d->m_tabs.erase(m_d->m_tabs.begin() + index);
    m_d->m_infos.erase(m_d->m_infos.begin() + index);
    // The tab is out of the list by now, so index names its successor. With four visible tabs,
    // removing current tab 1 leaves 1 current and emits nothing; removing current tab 3 makes 2
    // current and emits.
    if (tab->isChecked())
        m_d->SetNextCurTab(index);
    tab->Discard();

    const int current = std::max(CheckedIndex(m_d->m_tabs), 0);
    const int previous = std::exchange(m_d->m_current, current);
    m_d->ReLayout();
    if (current != previous)
        emit SignalCurrentChanged(current);
}

void YvTitleTabBar::Clear()
{
    m_d->m_infos.clear();
    for (YvTitleTab* tab : std::exchange(m_d->m_tabs, {}))
        tab->Discard();
    m_d->m_current = 0;
    m_d->ReLayout();
}

void YvTitleTabBar::SetCurrentTabIndex(int index)
{
    using Layout = YvTitleTabBarPrivate::Layout;
    // isHidden() is asked because isVisible() is false for all tabs while the bar itself is not
    // shown.
    const bool inMoreMenu = IsVisible(index) && m_d->m_tabs[index]->isHidden();
    // Without a slide, only a new layout moves the indicator.
    const bool slides = m_d->m_animated && m_d->TabAt(m_d->m_current);
    m_d->SetSelect(index, inMoreMenu || !slides ? Layout::Renew : Layout::Keep);
}

int YvTitleTabBar::CurrentTabIndex() const
{
    return m_d->m_current;
}

void YvTitleTabBar::SetTabText(int index, const QString& text)
{
    if (m_d->TabAt(index)) {
        m_d->m_infos[index].strText = text;
        m_d->ReLayout();
    }
}

void YvTitleTabBar::SetTabVisible(int index, bool visible)
{
    YvTitleTab* tab = m_d->TabAt(index);
    if (!tab)
        return;

    // The flag must change first: with no visible tab after it, SetNextCurTab() would otherwise
    // pick this one again.
    tab->SetVisibleFlag(visible);
    const bool hidesCurrent = !visible && tab->isChecked();
    if (hidesCurrent)
        m_d->m_current = m_d->SetNextCurTab(index + 1);
    // Decides whether a tab just shown stands in the row or goes into the menu.
    m_d->ReLayout();
    if (hidesCurrent)
        emit SignalCurrentChanged(CurrentTabIndex());
}

bool YvTitleTabBar::IsVisible(int index) const
{
    const YvTitleTab* tab = m_d->TabAt(index);
    return tab && tab->IsVisibleFlag();
}

void YvTitleTabBar::SetTabEnable(int index, bool enable)
{
    YvTitleTab* tab = m_d->TabAt(index);
    if (!tab)
        return;

    tab->SetEnableFlag(enable);
    if (m_d->m_moreButton)
        m_d->m_moreButton->SetEntryEnabled(index, enable);
    // The indicator's colour depends on whether the current tab is enabled.
    update();
}

bool YvTitleTabBar::IsEnable(int index) const
{
    const YvTitleTab* tab = m_d->TabAt(index);
    return tab && tab->IsEnableFlag();
}

void YvTitleTabBar::SetTitleTabBarType(TitleTabBarType type)
{
    m_d->m_textMode = type;
    // The kind decides the padding, so it must be set before the layout.
    for (YvTitleTab* tab : m_d->m_tabs)
        tab->SetTitleTabType(m_d->TabKind());
    m_d->ReLayout();
}

void YvTitleTabBar::SetTitleTabBarShowType(TitleTabBarShowType type)
{
    m_d->m_showType = type;
    for (YvTitleTab* tab : m_d->m_tabs)
        tab->SetTabShowType(type);
    m_d->ReLayout();
}

void YvTitleTabBar::SetIsLogin(bool login)
{
    m_d->m_login = login;
}

void YvTitleTabBar::SetCornerWidget(QWidget* widget)
{
    // The widget set before is neither hidden nor deleted.
    m_d->m_corner = widget;
    m_d->ReLayout();
}

QWidget* YvTitleTabBar::CornerWidget() const
{
    return m_d->m_corner;
}

void YvTitleTabBar::SetMargins(int left, int top, int right, int bottom)
{
    m_d->m_margins = {left, top, right, bottom};
}

void YvTitleTabBar::SetTabSpace(int space)
{
    m_d->m_spacing = space;
}

void YvTitleTabBar::SetTabMinWidth(int width)
{
    m_d->m_minimumTabWidth = width;
}

void YvTitleTabBar::SetTabMaxWidth(int width)
{
    m_d->m_maximumTabWidth = width;
}

void YvTitleTabBar::SetVTabBarHeight(int height)
{
    m_d->m_columnTabHeight = height;
}

void YvTitleTabBar::SetBottomLineVisiable(bool visible)
{
    m_d->m_lineVisible = visible;
}

void YvTitleTabBar::SetAnimationEnable(bool enable)
{
    m_d->m_animated = enable;
}

void YvTitleTabBar::SetMoreBtnEnable(bool enable)
{
    m_d->m_moreButtonEnabled = enable;
}

void YvTitleTabBar::OnTabClick()
{
    // sender() names the tab only while the slot runs from its signal.
    m_d->SetSelect(IndexOf(m_d->m_tabs, sender()), YvTitleTabBarPrivate::Layout::Renew);
}

void YvTitleTabBar::OnTabMoreBtnClicked(int iIndex)
{
    // Only a new layout brings the tab out of the menu.
    m_d->SetSelect(iIndex, YvTitleTabBarPrivate::Layout::Renew);
}

void YvTitleTabBar::paintEvent(QPaintEvent*)
{
    // The line is painted first, so the indicator covers it where they meet.
    if (m_d->m_lineVisible) {
        QPainter painter(this);
        painter.setPen(m_d->m_lineColor);
        const bool row = m_d->m_showType == HorizontalTabs;
        painter.drawLine(row ? rect().bottomLeft() : QPoint(width() - 1, 1), rect().bottomRight());
    }
    // A column's tabs mark the current one with their highlight. The indicator keeps to the foot of
    // the bar, where it would underline the whole column whatever tab is current.
    if (m_d->m_showType != HorizontalTabs)
        return;
    if (const YvTitleTab* tab = m_d->TabAt(m_d->m_current)) {
        const char* token = tab->isEnabled() ? "brand-stroke-1-normal" : "brand-stroke-1-selected";
        m_d->m_indicator.Paint(tab->width(), YvStyleConfigMgr::Instance().GetColor(QLatin1String(token)));
    }
}

void YvTitleTabBar::resizeEvent(QResizeEvent* event)
{
    // The width decides which tabs fit, and the height is passed on to the tabs of a row.
    m_d->ReLayout();
    QWidget::resizeEvent(event);
}

QColor YvTitleTabBar::GetLineColor() const
{
    return m_d->m_lineColor;
}

void YvTitleTabBar::SetLineColor(const QColor& color)
{
    m_d->m_lineColor = color;
    update();
}

int YvTitleTabBar::GetIndicatorPos() const
{
    return m_d->m_indicator.Position();
}

// Private, and reached from outside through the indicatorPos property.
void YvTitleTabBar::SetIndicatorPos(int position)
{
    m_d->m_indicator.SetPosition(position);
}

} // namespace YVGUI

#include "moc_YvTitleTabBar.cpp"
