/*
 * Keeps a painted indicator at the current tab of a QTabBar. A change of tab slides it, while
 * resizing, scrolling and layout changes move it by FollowCurrentTab(). Both paths store the tab's
 * width, which paintEvent() reads, and do nothing outside the second-level look.
 */
#include <YvGui/tabs/bars/YvTabBar.h>

#include <YvGui/tabs/bars/TabIndicator_p.h>
#include <YvGui/tabs/bars/TabLevel_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QToolButton>

namespace YVGUI {

class YvTabBarPrivate
{
public:
    explicit YvTabBarPrivate(QWidget* bar)
        : m_indicator(bar)
    {
    }

    TabIndicator m_indicator;
    int m_indicatorWidth = 0;
};

YvTabBar::YvTabBar(QWidget* parent)
    : QTabBar(parent)
    , m_d(std::make_unique<YvTabBarPrivate>(this))
{
    setProperty(kLevelProperty, kSecondLevel);
    connect(this, &QTabBar::currentChanged, this, &YvTabBar::AnimateIndicator);
    // Scrolling moves the tabs without a change of layout.
    const auto scrollButtons = findChildren<QToolButton*>();
    // QTabBar's constructor has already made and connected these buttons, so the tabs have
    // scrolled by the time this slot runs.
    for (QToolButton* scrollButton : scrollButtons)
        connect(scrollButton, &QToolButton::clicked, this, &YvTabBar::FollowCurrentTab);
}

YvTabBar::~YvTabBar() = default;

int YvTabBar::GetIndicatorPos() const
{
    return m_d->m_indicator.Position();
}

void YvTabBar::SetIndicatorPos(int position)
{
    m_d->m_indicator.SetPosition(position);
}

void YvTabBar::paintEvent(QPaintEvent* event)
{
    // The tabs are painted first, so that the indicator lies over them.
    QTabBar::paintEvent(event);
    if (IsSecondLevel(*this))
        m_d->m_indicator.Paint(m_d->m_indicatorWidth, YvStyleConfigMgr::Instance().GetColor("brand-stroke-1-selected"));
}

void YvTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    FollowCurrentTab();
}

// QTabBar lays its tabs out before it has corrected the current index.
void YvTabBar::tabInserted(int)
{
    FollowCurrentTab();
}

void YvTabBar::tabRemoved(int)
{
    FollowCurrentTab();
}

void YvTabBar::tabLayoutChange()
{
    FollowCurrentTab();
}

void YvTabBar::AnimateIndicator(int index)
{
    // QTabBar emits currentChanged(-1) when its last tab goes.
    if (!IsSecondLevel(*this) || index < 0 || index >= count())
        return;

    const QRect tab = tabRect(index);
    m_d->m_indicatorWidth = tab.width();
    m_d->m_indicator.Slide(GetIndicatorPos(), tab.x());
}

void YvTabBar::FollowCurrentTab()
{
    if (!IsSecondLevel(*this))
        return;

    // Without a current tab, tabRect(-1) is a null rectangle, so width and x become 0.
    const QRect tab = tabRect(currentIndex());
    m_d->m_indicatorWidth = tab.width();
    m_d->m_indicator.Follow(tab.x());
}

} // namespace YVGUI

#include "moc_YvTabBar.cpp"
