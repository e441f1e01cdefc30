#include <YvGui/tabs/bars/YvBrowserTabBar.h>

#include <YvGui/common/FormSetup_p.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/tabs/bars/MoreButton_p.h>
#include <YvGui/tabs/bars/TabFitting_p.h>
#include <YvGui/tabs/bars/YvBrowserTab_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QPainter>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr int kHeight = 32;
constexpr int kTallHeight = 52;
constexpr int kCardGap = 4;

constexpr int kShrinkMargin = 30;
constexpr int kShrinkButtonGap = 10;
constexpr QSize kShrinkButtonSize(16, 16);

constexpr int kOverflowMargin = 28;
constexpr int kOverflowButtonGap = 12;
constexpr QSize kOverflowButtonSize(40, 32);
constexpr QSize kCardButtonSize(20, 20);

} // namespace

class YvBrowserTabBarPrivate
{
public:
    /// Widgets made for a tab with an icon inherit their cursor, and leave their own icon to the skin.
    enum class Form { TitleOnly, WithIcon };

    explicit YvBrowserTabBarPrivate(YvBrowserTabBar* bar)
        : m_bar(bar)
    {
    }

    int Count() const { return int(m_tabs.size()); }
    bool Overflows() const { return m_type == OverflowTabs; }

    YvBrowserTab* MakeTab(const QString& title, Form form);
    int Append(YvBrowserTab* tab);
    void MakeNewTabButton(Form form);
    void MakeMoreButton();

    void SetCurrent(int index);
    void UpdateCurrent();
    void UpdateLines();

    void ReLayout();
    EqualTabs Row() const { return {Count(), m_tabWidth, BrowserTabsAreCards() ? kCardGap : 0}; }
    int TabTop() const { return std::max(0, m_bar->height() - m_tabHeight); }
    void ShowButtonAt(QWidget* button, int x) const;
    void LayOutShrinking();
    void LayOutOverflowing();
    /// Tab takes \a widgets in this order, the order they stand in.
    static void ChainFocus(const QWidgetList& widgets);
    void FillMoreMenu();

    YvBrowserTabBar* const m_bar;
    std::vector<YvBrowserTab*> m_tabs;
    QPointer<QObject> m_hovered;
    QToolButton* m_shrinkNewButton = nullptr;
    YvSubPushButton* m_overflowNewButton = nullptr;
    MoreButton* m_moreButton = nullptr;
    TabRange m_shown; ///< With OverflowTabs, the tabs that are not in the more menu.

    BrowserTabBarType m_type = ShrinkTabs;
    int m_tabWidth = 240;
    int m_tabHeight = kHeight;
    bool m_offersNewTab = false;
    QColor m_lineColor;
};

/// Makes the bar's own buttons too, when they are due.
YvBrowserTab* YvBrowserTabBarPrivate::MakeTab(const QString& title, Form form)
{
    if (m_offersNewTab && m_tabs.empty())
        MakeNewTabButton(form);
    if (Overflows() && !m_moreButton) {
        MakeMoreButton();
        if (form == Form::TitleOnly)
            m_moreButton->setCursor(Qt::ArrowCursor);
    }

    auto* tab = new YvBrowserTab(m_bar);
    tab->SetBrowserTabType(m_type);
    tab->setFixedSize(m_tabWidth, m_tabHeight);
    tab->SetTitle(title);
    QObject::connect(tab, &YvBrowserTab::SignalCloseBtnClicked, m_bar, &YvBrowserTabBar::OnTabCloseBtnClicked);
    QObject::connect(tab, &YvBrowserTab::SignalHoverEvent, m_bar, &YvBrowserTabBar::OnTabBtnHover);
    return tab;
}

int YvBrowserTabBarPrivate::Append(YvBrowserTab* tab)
{
    const int index = Count();
    m_tabs.push_back(tab);
    ReLayout();
    if (!Overflows())
        SetCurrent(index);
    return index;
}

void YvBrowserTabBarPrivate::MakeNewTabButton(Form form)
{
    QAbstractButton* button = nullptr;
    if (Overflows() && !m_overflowNewButton) {
        button = m_overflowNewButton = MakeNamed<YvSubPushButton>("btnNewForHighImiTation", m_bar);
        if (form == Form::TitleOnly)
            m_overflowNewButton->SetBackgroundImage(":/Style/public/Add-Primary-n.svg", false);
        button->setFixedSize(BrowserTabsAreCards() ? kCardButtonSize : kOverflowButtonSize);
    } else if (!m_shrinkNewButton) {
        button = m_shrinkNewButton = MakeNamed<QToolButton>("btnNew", m_bar);
        button->setFixedSize(kShrinkButtonSize);
    } else {
        return;
    }

    if (form == Form::TitleOnly) {
        button->setToolTip(YvBrowserTabBar::tr("New Tab"));
        button->setCursor(Qt::ArrowCursor);
    }
    // Until the layout of its own type has a place for it.
    button->hide();
    QObject::connect(button, &QAbstractButton::clicked, m_bar, &YvBrowserTabBar::OnTabNewBtnClicked);
}

void YvBrowserTabBarPrivate::MakeMoreButton()
{
    m_moreButton = new MoreButton(m_bar);
    m_moreButton->SetSubStyle();
    QObject::connect(m_moreButton, qOverload<int>(&YvDropButton::SignalBtnClicked), m_bar,
                     &YvBrowserTabBar::OnTabMoreBtnClicked);
}

void YvBrowserTabBarPrivate::SetCurrent(int index)
{
    CheckOnly(m_tabs, index);
    UpdateLines();
    if (HasIndex(m_tabs, index))
        emit m_bar->SignalCurrentChanged(index);
}

void YvBrowserTabBarPrivate::UpdateCurrent()
{
    const int checked = CheckedIndex(m_tabs);
    SetCurrent(checked >= 0 ? checked : Count() - 1);
}

/// No separator touches the current or the hovered tab.
void YvBrowserTabBarPrivate::UpdateLines()
{
    const auto standsOut = [this](int i) {
        return HasIndex(m_tabs, i) && (m_tabs[i]->isChecked() || m_tabs[i] == m_hovered);
    };
    for (int i = 0; i < Count(); ++i)
        m_tabs[i]->SetLineVisible(!standsOut(i) && !standsOut(i + 1));
}

void YvBrowserTabBarPrivate::ReLayout()
{
    if (Overflows())
        LayOutOverflowing();
    else
        LayOutShrinking();
}

void YvBrowserTabBarPrivate::ShowButtonAt(QWidget* button, int x) const
{
    button->move(x, TabTop() + (m_tabHeight - button->height()) / 2);
    button->show();
}

void YvBrowserTabBarPrivate::LayOutShrinking()
{
    const EqualTabs row = Row();
    const int buttonRoom = m_shrinkNewButton ? m_shrinkNewButton->width() + 2 * kShrinkButtonGap : 0;
    const int width = row.ShrunkWidth(m_bar->width() - kShrinkMargin - buttonRoom);

    int x = 0;
    QWidgetList focusChain;
    for (YvBrowserTab* tab : m_tabs) {
        tab->setFixedWidth(width);
        tab->move(x, TabTop());
        tab->show();
        x += width + row.gap;
        focusChain << tab;
    }
    if (m_shrinkNewButton) {
        ShowButtonAt(m_shrinkNewButton, x + kShrinkButtonGap);
        focusChain << m_shrinkNewButton;
    }
    ChainFocus(focusChain);
}

void YvBrowserTabBarPrivate::LayOutOverflowing()
{
    const EqualTabs row = Row();
    const int buttonRoom = m_overflowNewButton ? m_overflowNewButton->width() + kOverflowButtonGap : 0;
    const int room = m_bar->width() - kOverflowMargin - buttonRoom;
    const bool fits = row.FitsInto(room);
    m_shown = fits ? TabRange{0, Count()} : row.Window(m_shown.begin, room - MoreButton::kSize - MoreButton::kGap);

    int x = 0;
    QWidgetList focusChain;
    for (int i = 0; i < Count(); ++i) {
        m_tabs[i]->setVisible(m_shown.Contains(i));
        if (m_shown.Contains(i)) {
            m_tabs[i]->move(x, TabTop());
            x += row.width + row.gap;
            focusChain << m_tabs[i];
        }
    }

    if (!fits) {
        if (!m_moreButton)
            MakeMoreButton();
        ShowButtonAt(m_moreButton, x + MoreButton::kGap);
        x += MoreButton::kGap + MoreButton::kSize;
        focusChain << m_moreButton;
    } else if (m_moreButton) {
        m_moreButton->hide();
    }
    FillMoreMenu();

    if (m_overflowNewButton) {
        ShowButtonAt(m_overflowNewButton, x + kOverflowButtonGap);
        focusChain << m_overflowNewButton;
    }
    ChainFocus(focusChain);
}

void YvBrowserTabBarPrivate::ChainFocus(const QWidgetList& widgets)
{
    for (int i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
}

void YvBrowserTabBarPrivate::FillMoreMenu()
{
    if (!m_moreButton)
        return;

    QVector<DropButtonActionInfo> entries;
    for (int i = 0; i < Count(); ++i) {
        if (!m_shown.Contains(i))
            entries.append({i, m_tabs[i]->Title(), {}});
    }
    m_moreButton->SetEntries(entries);
}

YvBrowserTabBar::YvBrowserTabBar(QWidget* parent)
    : QWidget(parent)
    , m_d(std::make_unique<YvBrowserTabBarPrivate>(this))
{
}

YvBrowserTabBar::~YvBrowserTabBar()
{
    // A tab under the pointer reports that it was left while ~QWidget() hides the bar.
    for (YvBrowserTab* tab : m_d->m_tabs)
        tab->disconnect(this);
}

int YvBrowserTabBar::AddTab(const QString& title)
{
    YvBrowserTab* tab = m_d->MakeTab(title, YvBrowserTabBarPrivate::Form::TitleOnly);
    tab->setCursor(Qt::ArrowCursor);
    connect(tab, &QPushButton::clicked, this, &YvBrowserTabBar::OnTabBtnClicked);
    return m_d->Append(tab);
}

int YvBrowserTabBar::AddTab(const QString& title, const QString& iconPath)
{
    YvBrowserTab* tab = m_d->MakeTab(title, YvBrowserTabBarPrivate::Form::WithIcon);
    tab->setIcon(QIcon(iconPath));
    connect(tab, &YvBrowserTab::SignalReleasedEvent, this, &YvBrowserTabBar::OnTabBtnClicked);
    connect(tab, &YvBrowserTab::SignalKeyActivated, this, &YvBrowserTabBar::OnTabBtnClicked);
    return m_d->Append(tab);
}

void YvBrowserTabBar::RemoveTab(int index)
{
    if (!HasIndex(m_d->m_tabs, index))
        return;

    YvBrowserTab* tab = m_d->m_tabs[index];
    m_d->m_tabs.erase(m_d->m_tabs.begin() + index);
    delete tab;
    m_d->ReLayout();
    m_d->UpdateCurrent();
}

void YvBrowserTabBar::SetCurrentTabIndex(int index)
{
    if (index < m_d->Count())
        m_d->SetCurrent(index);
}

void YvBrowserTabBar::SetTabTitle(int index, const QString& title)
{
    if (!HasIndex(m_d->m_tabs, index))
        return;

    m_d->m_tabs[index]->SetTitle(title);
    if (m_d->m_moreButton) {
        m_d->FillMoreMenu();
        m_d->m_moreButton->SetEntryText(index, title);
    }
}

QString YvBrowserTabBar::GetTabTitle(int index) const
{
    return HasIndex(m_d->m_tabs, index) ? m_d->m_tabs[index]->Label() : QString();
}

void YvBrowserTabBar::SetTabBtnCloseVisible(int index, bool visible)
{
    if (HasIndex(m_d->m_tabs, index))
        m_d->m_tabs[index]->SetCloseBtnVisible(visible);
}

void YvBrowserTabBar::SetTabBarType(BrowserTabBarType type)
{
    m_d->m_type = type;
    m_d->m_tabHeight = m_d->Overflows() && YvStyleConfigMgr::Instance().IsKpStyleType() ? kTallHeight : kHeight;
    setFixedHeight(m_d->m_tabHeight);
}

void YvBrowserTabBar::SetTabWidth(int width)
{
    m_d->m_tabWidth = std::max(0, width);
}

void YvBrowserTabBar::SetTabHeight(int height)
{
    m_d->m_tabHeight = std::max(0, height);
}

void YvBrowserTabBar::SetNewTabBtn(bool on)
{
    m_d->m_offersNewTab = on;
}

void YvBrowserTabBar::paintEvent(QPaintEvent*)
{
    if (m_d->Overflows() || BrowserTabsAreCards()) {
        QPainter painter(this);
        painter.setPen(m_d->m_lineColor);
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }
}

void YvBrowserTabBar::resizeEvent(QResizeEvent* event)
{
    m_d->ReLayout();
    QWidget::resizeEvent(event);
}

void YvBrowserTabBar::OnTabCloseBtnClicked()
{
    if (const int index = IndexOf(m_d->m_tabs, sender()); index >= 0)
        emit SignalTabCloseRequested(index);
}

void YvBrowserTabBar::OnTabBtnClicked()
{
    if (const int index = IndexOf(m_d->m_tabs, sender()); index >= 0)
        m_d->SetCurrent(index);
}

void YvBrowserTabBar::OnTabBtnHover(bool bHover)
{
    if (bHover)
        m_d->m_hovered = sender();
    else if (m_d->m_hovered == sender())
        m_d->m_hovered.clear();
    m_d->UpdateLines();
}

void YvBrowserTabBar::OnTabNewBtnClicked()
{
    const QPointer<YvBrowserTabBar> alive(this);
    const int index = AddTab(tr("New Tab"));
    if (alive)
        emit SignalNewTab(index);
}

void YvBrowserTabBar::OnTabMoreBtnClicked(int iIndex)
{
    m_d->m_shown.begin = iIndex;
    m_d->ReLayout();
    SetCurrentTabIndex(iIndex);
}

QColor YvBrowserTabBar::GetLineColor() const
{
    return m_d->m_lineColor;
}

void YvBrowserTabBar::SetLineColor(const QColor& color)
{
    m_d->m_lineColor = color;
    update();
}

} // namespace YVGUI

#include "moc_YvBrowserTabBar.cpp"
