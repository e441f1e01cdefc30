#include "Page.h"

#include <YvGui/controls/buttons/YvTextPushButton.h>
#include <YvGui/controls/dropbuttons/YvDropButton.h>
#include <YvGui/tabs/bars/YvBlockTabBar.h>
#include <YvGui/tabs/bars/YvBrowserTabBar.h>
#include <YvGui/tabs/bars/YvTabWidget.h>
#include <YvGui/tabs/bars/YvTitleTabBar.h>
#include <YvGui/theme/SvgRecolor.h>
#include <YvGui/theme/YvStyleConfigMgr.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabBar>

using namespace Gallery;
using namespace YVGUI;

namespace {

struct Subject
{
    const char* name;
    const char* icon;
    const char* summary;
};

const std::vector<Subject> kModules{
    {"Live view", "video", "24 of 26 cameras are online."},      {"Playback", "play", "Recordings reach back 31 days."},
    {"Events", "bell", "3 alarms wait to be acknowledged."},     {"Access control", "door", "All 8 doors are locked."},
    {"Reports", "chart", "The weekly report is due on Monday."},
};

const std::vector<Subject> kCameraSettings{
    {"Video", "video", "Main stream: 2560 × 1440, H.265, 25 frames a second."},
    {"Network", "link", "192.0.2.41, assigned by hand."},
    {"Storage", "server", "Records around the clock to disk group 2."},
    {"Alarms", "bell", "Motion and line crossing are armed from 19:00."},
};

const QStringList kCameras{"Main gate",   "Lobby",        "Car park",  "Loading bay", "Server room",
                           "North fence", "Stairwell B2", "Warehouse", "Roof",        "Reception desk"};

/// A drawing in the middle of the 32 pixels that a title tab leaves for its image, for the device
/// pixel ratio \a ratio.
QPixmap TabImage(const char* icon, const char* token, qreal ratio)
{
    const QColor color = YvStyleConfigMgr::Instance().GetColor(token);
    QPixmap image(QSize(32, 32) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter(&image).drawPixmap(8, 8, PixmapColorChange(color, Icon(icon), YvPainterHelper::m_vecString, ratio));
    return image;
}

/// Title tabs with the images of \a subjects, drawn for the screen of \a page.
std::vector<TitleTabBarItemInfo> TitleTabs(const std::vector<Subject>& subjects, const Page& page)
{
    const qreal ratio = page.devicePixelRatioF();
    std::vector<TitleTabBarItemInfo> tabs;
    for (const Subject& subject : subjects) {
        tabs.push_back({subject.name,
                        {{TitleTabNormal, TabImage(subject.icon, "neutral-fg-3-normal", ratio)},
                         {TitleTabHovered, TabImage(subject.icon, "neutral-fg-1-normal", ratio)},
                         {TitleTabPressed, TabImage(subject.icon, "brand-fg-1-active", ratio)},
                         {TitleTabDisabled, TabImage(subject.icon, "neutral-fg-disabled", ratio)},
                         {TitleTabChecked, TabImage(subject.icon, "brand-fg-1-normal", ratio)}}});
    }
    return tabs;
}

std::vector<TitleTabBarItemInfo> TitleTabs(const QStringList& texts)
{
    std::vector<TitleTabBarItemInfo> tabs;
    for (const QString& text : texts)
        tabs.push_back({text, {}});
    return tabs;
}

YvTitleTabBar* MakeTitleBar(Page& page, const std::vector<TitleTabBarItemInfo>& tabs)
{
    auto* bar = new YvTitleTabBar(&page);
    bar->setFixedHeight(40);
    bar->AddTab(tabs);
    QObject::connect(bar, &YvTitleTabBar::SignalCurrentChanged, &page,
                     [&page, tabs](int index) { page.Report("Current tab: " + tabs.at(index).strText); });
    return bar;
}

void AddMoreMenuShot(Page& page, const QString& name, QWidget* bar)
{
    const auto aim = [bar] {
        const auto* more = bar->findChild<YvDropButton*>();
        return GlobalMiddle(more ? more : bar);
    };
    page.AddShot(name, bar, aim, [bar] {
        if (auto* more = bar->findChild<YvDropButton*>())
            more->click();
    });
}

QWidget* MakeColumnWithPage(Page& page)
{
    auto* widget = new QWidget(&page);
    YvTitleTabBar* bar = MakeTitleBar(page, TitleTabs(kCameraSettings, page));
    bar->setFixedSize(180, 176);
    bar->SetVTabBarHeight(36);
    bar->SetTabSpace(4);
    bar->SetTitleTabBarShowType(VerticalTabs);

    auto* summary = new QLabel(kCameraSettings.front().summary);
    QObject::connect(bar, &YvTitleTabBar::SignalCurrentChanged, summary,
                     [summary](int index) { summary->setText(kCameraSettings.at(index).summary); });

    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins({});
    row->setSpacing(24);
    row->addWidget(bar);
    row->addWidget(summary, 1);
    return widget;
}

void AddTitleBars(Page& page)
{
    Section* section = page.AddSection("Title tab bar", "Tabs that do not fit go into a menu.");

    YvTitleTabBar* texts = MakeTitleBar(page, TitleTabs(kModules, page));
    texts->SetTabEnable(4, false);
    auto* customise = new YvTextPushButton("Customise", texts);
    customise->adjustSize();
    QObject::connect(customise, &QPushButton::clicked, &page, [&page] { page.Report("Clicked: Customise"); });
    texts->SetCornerWidget(customise);
    section->AddWidget(texts, "Texts");

    YvTitleTabBar* icons = MakeTitleBar(page, TitleTabs(kModules, page));
    icons->SetTitleTabBarType(CheckedTabText);
    section->AddWidget(icons, "Icons");

    YvTitleTabBar* crowded = MakeTitleBar(page, TitleTabs(kCameras));
    crowded->setMaximumWidth(640);
    crowded->SetTabEnable(8, false);
    section->AddWidget(crowded, "Crowded");
    AddMoreMenuShot(page, "title-more", crowded);

    YvTitleTabBar* login = MakeTitleBar(page, TitleTabs(QStringList{"Password", "Smart card", "Domain"}));
    login->SetIsLogin(true);
    login->SetTabSpace(24);
    login->SetBottomLineVisiable(false);
    login->SetTitleTabBarType(AllTabsText);
    section->AddWidget(login, "Login");

    section->AddWidget(MakeColumnWithPage(page), "Column");
}

YvBrowserTabBar* MakeBrowserBar(Page& page, BrowserTabBarType type)
{
    auto* bar = new YvBrowserTabBar(&page);
    bar->SetTabBarType(type);
    bar->SetTabWidth(176);
    bar->SetNewTabBtn(true);
    QObject::connect(bar, &YvBrowserTabBar::SignalTabCloseRequested, bar, &YvBrowserTabBar::RemoveTab);
    QObject::connect(bar, &YvBrowserTabBar::SignalNewTab, bar, &YvBrowserTabBar::SetCurrentTabIndex);
    return bar;
}

void AddBrowserBars(Page& page)
{
    Section* section = page.AddSection("Browser tab bar", "Add tabs until they shrink, or overflow into the menu.");

    YvBrowserTabBar* shrinking = MakeBrowserBar(page, ShrinkTabs);
    for (const QString& camera : kCameras.mid(0, 4))
        shrinking->AddTab(camera);
    section->AddWidget(shrinking, "Shrinking");

    YvBrowserTabBar* overflowing = MakeBrowserBar(page, OverflowTabs);
    overflowing->AddTab("Home", Icon("home"));
    overflowing->SetTabBtnCloseVisible(0, false);
    for (const QString& camera : kCameras)
        overflowing->AddTab(camera, Icon("dome"));
    section->AddWidget(overflowing, "Overflowing");
    AddMoreMenuShot(page, "browser-more", overflowing);

    for (YvBrowserTabBar* bar : {shrinking, overflowing}) {
        bar->SetCurrentTabIndex(1);
        QObject::connect(bar, &YvBrowserTabBar::SignalCurrentChanged, &page,
                         [&page, bar](int index) { page.Report("Current tab: " + bar->GetTabTitle(index)); });
    }
}

YvBlockTabBar* MakeBlockBar(Page& page, int blockWidth, const std::vector<BlockTabItemInfo>& blocks)
{
    auto* bar = new YvBlockTabBar(&page);
    bar->setFixedWidth(blockWidth * int(blocks.size()));
    bar->AddTab(blocks);
    bar->SetCurrentTabIndex(0);
    QObject::connect(bar, &YvBlockTabBar::SignalCurrentChanged, &page,
                     [&page, blocks](int index) { page.Report("Current block: " + blocks.at(index).strText); });
    return bar;
}

void AddBlockBars(Page& page)
{
    Section* section = page.AddSection("Block tab bar");

    YvBlockTabBar* periods = MakeBlockBar(page, 96, {{"Day", {}}, {"Week", {}}, {"Month", {}}, {"Year", {}}});
    periods->SetTableEnable(3, false);
    section->AddRow("Texts", {periods});

    const auto block = [](const char* toolTip, const char* icon) {
        return BlockTabItemInfo{toolTip, Icon(icon), BgImageSub, BgImageGhostChecked};
    };
    section->AddRow("Icons",
                    {MakeBlockBar(page, 48, {block("Tiles", "grid"), block("List", "list"), block("Map", "map-pin")})});
}

QTabWidget* Filled(Page& page, QTabWidget* widget, const std::vector<Subject>& subjects)
{
    for (const Subject& subject : subjects) {
        auto* summary = new QLabel(subject.summary);
        summary->setMargin(16);
        widget->addTab(summary, subject.name);
    }
    widget->setTabEnabled(widget->count() - 1, false);
    QObject::connect(widget, &QTabWidget::tabBarClicked, &page,
                     [&page, widget](int index) { page.Report("Clicked: " + widget->tabText(index)); });
    return widget;
}

void AddTabWidgets(Page& page)
{
    Section* section =
        page.AddSection("Tab widgets", "The library's, with a sliding indicator, and Qt's own in the skin.");
    QTabWidget* sliding = Filled(page, new YvTabWidget(&page), kCameraSettings);
    section->AddWidget(sliding, "Second level");
    section->AddWidget(Filled(page, new QTabWidget(&page), kModules), "Plain");

    auto* scrolling = new QTabBar(&page);
    scrolling->setTabsClosable(true);
    scrolling->setMaximumWidth(640);
    scrolling->setExpanding(false);
    for (const QString& camera : kCameras)
        scrolling->addTab(camera);
    QObject::connect(scrolling, &QTabBar::tabCloseRequested, scrolling, &QTabBar::removeTab);
    section->AddWidget(scrolling, "Scrolling");
    page.AddShot(
        "tab-widgets", scrolling,
        [sliding] { return sliding->tabBar()->mapToGlobal(sliding->tabBar()->tabRect(1).center()); },
        [sliding] { sliding->setCurrentIndex(1); });
}

void Build(Page& page)
{
    AddTitleBars(page);
    AddBrowserBars(page);
    AddBlockBars(page);
    AddTabWidgets(page);
}

const PageRegistration registration("tabs/bars", "Tab bars",
                                    "Title, browser and block tabs, and the tab widget with its sliding indicator.",
                                    Build);

} // namespace
