/*
 * Checks where a YvTabBar draws the indicator of its current tab, on its own and inside a
 * YvTabWidget. The tests change the tabs, the size or the level of the bar and compare the drawn
 * span with the rectangle of the current tab. QTRY checks allow for a slide, while plain checks
 * demand the right place at once.
 */
#include "TabBarDriver.h"

#include <YvGui/tabs/bars/YvTabBar.h>
#include <YvGui/tabs/bars/YvTabWidget.h>

#include <QPropertyAnimation>
#include <QToolButton>

using namespace TabBarDriver;
using namespace YVGUI;

namespace {

// The bar must own an animation, which is used here without a null check. Comparing the span alone
// would also accept a slide that is just passing the right place.
bool RestsUnderCurrentTab(YvTabBar& bar)
{
    return bar.findChild<QPropertyAnimation*>()->state() == QAbstractAnimation::Stopped
           && IndicatorSpan(bar) == Span(bar.tabRect(bar.currentIndex()));
}

} // namespace

class TabWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void theIndicatorSlidesAndFollowsTheLayout()
    {
        YvTabBar bar;
        bar.resize(600, 40);
        Test::Show(bar);
        QCOMPARE(IndicatorSpan(bar), Ints{});
        for (const char* text : {"Video", "Network", "Storage"})
            bar.addTab(text);
        QTRY_VERIFY(RestsUnderCurrentTab(bar));

        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(2).center());
        // Read before the slide has advanced: the left end is still at 0, while the width is
        // already that of the clicked tab.
        QCOMPARE(IndicatorSpan(bar), (Ints{0, bar.tabRect(2).width() - 1}));
        QTRY_VERIFY(RestsUnderCurrentTab(bar));

        bar.resize(700, 40);
        QVERIFY(RestsUnderCurrentTab(bar));
        bar.setExpanding(false);
        bar.setTabText(0, "Video and audio");
        QVERIFY(RestsUnderCurrentTab(bar));
        bar.insertTab(0, "General");
        QVERIFY(RestsUnderCurrentTab(bar));
        // The insertion has pushed the current tab from 2 to 3, so this moves the current tab
        // itself.
        bar.moveTab(3, 1);
        QTRY_VERIFY(RestsUnderCurrentTab(bar));
        bar.removeTab(0);
        QTRY_VERIFY(RestsUnderCurrentTab(bar));

        while (bar.count() > 0)
            bar.removeTab(0);
        QCOMPARE(IndicatorSpan(bar), Ints{});
    }

    void theIndicatorScrollsWithItsTab()
    {
        YvTabBar bar;
        for (int i = 0; i < 10; ++i)
            bar.addTab(QString("Camera %1").arg(i));
        bar.setCurrentIndex(2);
        bar.resize(450, 40);
        Test::Show(bar);
        QTRY_VERIFY(RestsUnderCurrentTab(bar));

        const int before = bar.tabRect(2).x();
        // The last tool button scrolls towards the end, which moves the tabs to the left.
        QTest::mouseClick(bar.findChildren<QToolButton*>().last(), Qt::LeftButton);
        QVERIFY(bar.tabRect(2).x() < before);
        QVERIFY(RestsUnderCurrentTab(bar));
    }

    void onlyTheSecondLevelHasIndicatorAndLine()
    {
        YvTabWidget widget;
        widget.addTab(new QWidget, "Video");
        widget.addTab(new QWidget, "Network");
        widget.resize(400, 200);
        Test::Show(widget);
        auto* bar = qobject_cast<YvTabBar*>(widget.tabBar());
        // Looks at the bar's bottom row near the right edge of the 400 pixel window. The row is
        // fixed beforehand, so the same pixel is read once the bar is hidden.
        const auto hasLine = [&widget, y = bar->height() - 1] {
            return widget.grab().toImage().pixelColor(398, y) == Test::Token("neutral-stroke-2-normal");
        };
        QTRY_VERIFY(RestsUnderCurrentTab(*bar));
        QVERIFY(hasLine());

        bar->setProperty("level", "first");
        widget.setCurrentIndex(1);
        QCOMPARE(IndicatorSpan(*bar), Ints{});
        QVERIFY(!hasLine());

        bar->setProperty("level", "second");
        // The indicator reappears where it last stood, under tab 0, although tab 1 became current
        // in the meantime.
        QCOMPARE(IndicatorSpan(*bar), Span(bar->tabRect(0)));
        bar->hide();
        QVERIFY(!hasLine());
    }
};

YVGUI_TEST_MAIN(TabWidgetTest)
#include "tst_TabWidget.moc"
