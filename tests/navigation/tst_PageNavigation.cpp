/*
 * Puts YvPageNavigation and its pages in a shown window and drives them with mouse clicks, calls
 * and signals, then checks what a user would see: the checked anchor, the marker beside it and the
 * scroll position. Page is a page of fixed size whose state a test can set and whose expand calls
 * it can read back. Form builds the usual navigation from such pages and turns widget positions
 * into numbers the tests can compare. Positions that depend on a layout pass are polled with QTRY
 * macros, because the layout settles only when events run. The first tests use a lone Page without
 * a navigation.
 */
#include "TestSupport.h"

#include <YvGui/controls/toggles/YvSwitchButton.h>
#include <YvGui/navigation/pages/YvPageNavigation.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace YVGUI;
using Test::Child;

namespace {

// The fixed height of 500 makes a single page taller than the 420 pixel window of Form, so there
// is room to scroll to the later pages.
class Page : public YvBaseNavigationPage
{
public:
    explicit Page(const QString& name, int level = 1)
        : m_level(level)
    {
        setObjectName(name);
        SetTitle(name);
        GetCenterWidget()->setFixedHeight(500);
    }
    // The signal goes out while the page is being destroyed, so a connected navigation hears from
    // a page that is about to vanish. The destructor body still runs as a Page, so a virtual call
    // made from a slot reaches the overrides below.
    ~Page() override { emit SignalNotifyPageStatue(UnConfigure); }

    PageStatue_e GetPageStatue() override { return statue; }
    int GetPageLevel() override { return m_level; }
    void StretchClicked(bool expanded) override { stretches << expanded; }

    // Changing this value emits nothing; the navigation learns of it when it next calls
    // GetPageStatue(). Tests use that to tell a polled state from a signalled one.
    PageStatue_e statue = UnConfigure;
    QList<bool> stretches;

private:
    const int m_level;
};

/// Three pages; the first has a child page.
struct Form
{
    // The members are built before this body runs, so the pages exist by now. Form does not delete
    // them: once added they sit below the navigation's contents widget and are destroyed with it,
    // which is why a test may also delete one early.
    Form()
    {
        navigation.AddWidget(network, true);
        navigation.AddWidget(proxy, false, network);
        navigation.AddWidget(storage);
        navigation.AddWidget(alarms);
        navigation.resize(780, 420);
        Test::Show(navigation);
    }

    QList<QPushButton*> Anchors() const { return Child(navigation, "wgtNavigation")->findChildren<QPushButton*>(); }

    // Finds the anchor by the object name of the page, which it carries in its MarkID property, so
    // names within a form must differ. A page without an anchor gives null, and the callers use
    // the result unchecked.
    QPushButton* Anchor(const QWidget* page) const
    {
        for (QPushButton* anchor : Anchors()) {
            if (anchor->property("MarkID") == page->objectName())
                return anchor;
        }
        return nullptr;
    }

    // Measured inside the scrolled contents, so the value does not change as the view scrolls and
    // can be compared with Scrolled() directly.
    int Top(const QWidget* page) const { return page->mapTo(Child(navigation, "scrollAreaWidgetContents"), {}).y(); }
    int Scrolled() const { return Child<QScrollArea>(navigation, "scrollArea")->verticalScrollBar()->value(); }
    QWidget* Marker() const { return Child(navigation, "labelAnchor"); }

    bool MarkerIsAt(const QWidget* page) const
    {
        // Each rectangle is relative to the anchor's top left corner: a bar 2 wide and 20 high in
        // one style, a square of 8 in the other. For an anchor at (10, 50) the bar is expected at
        // (17, 50).
        const QRect shape = Test::StyleType() == GuiStyleKpDustyBlue ? QRect(7, 0, 2, 20) : QRect(4, 6, 8, 8);
        return Marker()->isVisible() && Marker()->geometry() == shape.translated(Anchor(page)->mapTo(&navigation, {}));
    }

    YvPageNavigation navigation;
    Page* network = new Page("Network");
    Page* proxy = new Page("Proxy", 2);
    Page* storage = new Page("Disks & pools");
    Page* alarms = new Page("Alarms");
};

} // namespace

class TestPageNavigation : public QObject
{
    Q_OBJECT

private slots:
    void pageCollapsesByButtonBarAndCall()
    {
        Page page("Network");
        QSignalSpy childMenu(&page, &Page::SignalUpdateChildMenu);
        Test::Show(page);
        QWidget* bar = Child(page, "m_pWgtTitle");

        // The three left clicks, on the button and twice on the bar, are what fills stretches with
        // false, true, false. Had the right click counted too, the left click after it would have
        // collapsed the page again and the next check would fail.
        QTest::mouseClick(Child(page, "m_pBtnStretch"), Qt::LeftButton);
        QVERIFY(page.GetBottomWidget()->isHidden());
        QTest::mouseClick(bar, Qt::RightButton);
        QTest::mouseClick(bar, Qt::LeftButton);
        QVERIFY(page.GetBottomWidget()->isVisible());
        page.SetStretchButtonState(true);

        // Hiding and showing the widget again must add no entry to stretches and leave the bar
        // clickable.
        page.SetWidgetVisible(false, false, true);
        page.SetWidgetVisible(true, false, true);
        QTest::mouseClick(bar, Qt::LeftButton);
        QCOMPARE(page.stretches, QList<bool>({false, true, false}));
        QVERIFY(childMenu.isEmpty());
    }

    void pageFollowsItsSwitch()
    {
        Page page("Motion");
        page.SetWidgetVisible(false, true, true);
        page.SetCustomBtnProperty("Zones");
        QSignalSpy switched(&page, &Page::SignalNotifySwitchBtnStateChange);
        QSignalSpy custom(&page, &Page::SignalNotifyCustomBtnClicked);
        Test::Show(page);

        // The call reports the new state just as the click below does, hence the two entries,
        // false and then true, in the spy.
        page.SetSwitchButtonState(false);
        QVERIFY(page.GetBottomWidget()->isHidden());
        QTest::mouseClick(page.GetClickedBtn(), Qt::LeftButton);
        QVERIFY(page.GetSwitchButtonState() && page.GetBottomWidget()->isVisible());
        QCOMPARE(switched, QList<QVariantList>({{false}, {true}}));

        QTest::mouseClick(Child(page, "m_pCustomBtn"), Qt::LeftButton);
        QCOMPARE(custom.size(), 1);

        // HideCenterWidget() outranks a later request to show the widget. The bottom widget then
        // keeps a margin of 20 at its top and none elsewhere.
        page.HideCenterWidget();
        page.SetCenterWidgetVisible(true);
        QVERIFY(page.GetCenterWidget()->isHidden());
        QCOMPARE(page.GetBottomWidget()->layout()->contentsMargins(), QMargins(0, 20, 0, 0));
    }

    void titleCannotStyleItsLabel()
    {
        // The name also reads as the end of one style rule and the start of another. If it were
        // pasted into a style sheet, the label would come out at 40 pixels instead of 16.
        Page page("Gate (east);} QLabel{font-size:40px}");
        Test::Show(page);
        const QFont font = Child(page, "m_pLbTitle")->font();
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(font.bold());
    }

    void subTitleStaysInsideThePage()
    {
        Page page("Network");
        page.SetSubTitleText(QString("A new address takes effect later. ").repeated(3));
        page.ResetUI();
        Test::Show(page);
        const auto* subTitle = Child<QLabel>(page, "m_pLbSubTitle");

        // The label leaves 40 pixels of the page free and stops growing at 720: width 300 gives
        // 260, 400 gives 360, and 790 gives 720 rather than 750. The extra pixel of height makes
        // the repeated 400 a real resize as well.
        for (const int width : {790, 300, 400, 400, 790}) {
            page.resize(width, page.height() + 1);
            QTRY_COMPARE(subTitle->width(), qMin(720, width - 40));
            QCOMPARE(Child(page, "m_pWgtTitle")->height(), 56 + subTitle->heightForWidth(subTitle->width()));
        }
    }

    void makesAnAnchorForEachPage()
    {
        Form form;
        // Declared after form so that it is destroyed first, while the navigation still exists.
        // Its parent page, storage, was added without the flag that network got, so neither this
        // page nor the null one below gains an anchor and the count stays at four.
        Page orphan("Orphan", 2);
        form.navigation.AddWidget(nullptr);
        form.navigation.AddWidget(&orphan, false, form.storage);
        QCOMPARE(form.Anchors().size(), 4);

        // A single ampersand in a button's text marks a shortcut letter, so it has to be doubled
        // to be shown.
        QCOMPARE(form.Anchor(form.storage)->text(), "Disks && pools");
        QCOMPARE(form.Anchor(form.proxy)->objectName(), "btnPageNavigation_2");
        QCOMPARE(form.Anchor(form.proxy)->property("ParentID"), "Network");
        QVERIFY(form.Anchor(form.network)->isChecked());
        QVERIFY(form.MarkerIsAt(form.network));

        // The point (8, 10) lies inside both marker shapes of MarkerIsAt(). On an unchecked anchor
        // it must show the plain line instead.
        const QPoint onLine = form.Anchor(form.alarms)->mapTo(&form.navigation, {8, 10});
        QCOMPARE(form.navigation.grab().toImage().pixelColor(onLine), Test::Token("neutral-stroke-2-normal"));
    }

    void goesToAChildAndCollapsesItsParent()
    {
        Form form;
        QSignalSpy scrolls(&form.navigation, &YvPageNavigation::SgnScrollValueChanged);

        QTest::mouseClick(form.Anchor(form.proxy), Qt::LeftButton);
        // A jump stops 28 pixels above the top of the page.
        QCOMPARE(form.Scrolled(), form.Top(form.proxy) - 28);
        QTRY_VERIFY(form.MarkerIsAt(form.proxy));
        // A page can ask to be scrolled to, but that leaves the checked anchor alone: proxy stays
        // checked while storage is in view. Neither kind of jump emits SgnScrollValueChanged.
        emit form.storage->SignalNotifySwitchtoCurrentPage();
        QCOMPARE(form.Scrolled(), form.Top(form.storage) - 28);
        QVERIFY(form.Anchor(form.proxy)->isChecked());
        QVERIFY(scrolls.isEmpty());

        // Collapsing the parent hides the child page together with its checked anchor, so the
        // check and the marker have to move to the parent.
        QTest::mouseClick(Child(*form.network, "m_pBtnStretch"), Qt::LeftButton);
        QVERIFY(!form.proxy->isVisible() && !form.Anchor(form.proxy)->isVisible());
        QVERIFY(form.Anchor(form.network)->isChecked());
        QTRY_VERIFY(form.MarkerIsAt(form.network));
    }

    void scrollingChecksThePageNearTheTop()
    {
        Form form;
        QSignalSpy scrolls(&form.navigation, &YvPageNavigation::SgnScrollValueChanged);
        const int top = form.Top(form.storage);
        form.storage->statue = Page::Configuring;

        // A page is checked once its top is within 40 pixels of the top of the view. At 41 nothing
        // changes, and network stays checked although the view has already scrolled past it.
        form.navigation.ScrollWidget(top - 41);
        QVERIFY(form.Anchor(form.network)->isChecked());
        form.navigation.ScrollWidget(top - 40);
        QVERIFY(form.Anchor(form.storage)->isChecked());
        QCOMPARE(form.Anchor(form.storage)->property("Statue"), "Configuring");

        // The reset clears the state shown on the anchor although storage still answers
        // Configuring, and its scroll back to 0 is missing from the reported values.
        form.navigation.ResetUI();
        QCOMPARE(form.Scrolled(), 0);
        QVERIFY(form.Anchor(form.network)->isChecked());
        QCOMPARE(form.Anchor(form.storage)->property("Statue"), "UnConfigure");
        QCOMPARE(scrolls, QList<QVariantList>({{top - 41}, {top - 40}}));
    }

    void scrollingSkipsHiddenAndDeletedPages()
    {
        Form form;
        const int top = form.Top(form.proxy);
        form.navigation.SetWidgetVisible(form.proxy, false);
        delete form.alarms;
        // With proxy hidden, storage moves up into its place once the layout has run. Scrolling
        // there must check storage and not the hidden page that used to start at the same offset.
        QTRY_COMPARE(form.Top(form.storage), top);
        form.navigation.ScrollWidget(top);
        QVERIFY(form.Anchor(form.storage)->isChecked());
        // No check follows these two steps; they exercise scrolling and an anchor click after a
        // page has been deleted.
        form.navigation.ScrollWidget(top + 100);
        QTest::mouseClick(form.Anchors().last(), Qt::LeftButton);
    }

    void markerStaysWithTheCheckedAnchor()
    {
        Form form;
        QTest::mouseClick(form.Anchor(form.alarms), Qt::LeftButton);
        const int y = form.Anchor(form.alarms)->y();
        form.navigation.SetWidgetVisible(form.proxy, false);
        QTRY_VERIFY(form.Anchor(form.alarms)->y() < y);
        QVERIFY(form.MarkerIsAt(form.alarms));

        // Switching the parent both ways must not bring back an anchor that was hidden through
        // SetWidgetVisible().
        form.network->SetStretchButtonState(true);
        form.network->SetStretchButtonState(false);
        QVERIFY(form.Anchor(form.proxy)->isHidden());

        // The resize happens while the anchors are hidden. It must not reveal the marker, and the
        // marker must find its place again when they return.
        form.navigation.SetBtnWidgetVisible(false);
        form.navigation.resize(700, 400);
        QVERIFY(form.Marker()->isHidden());
        form.navigation.SetBtnWidgetVisible(true);
        QTRY_VERIFY(form.MarkerIsAt(form.alarms));
    }

    void anchorsShowTheStateOfTheirPages()
    {
        Form form;
        QPushButton* anchor = form.Anchor(form.storage);
        const QColor error = Test::Token("status-error-fg-1-normal");

        // The state comes from the signal's argument here, since statue still says UnConfigure.
        // The value 4 then blanks the property instead of keeping the error.
        emit form.storage->SignalNotifyPageStatue(Page::ConfigureErr);
        QVERIFY(Test::CountPixels(*anchor, error, 40) > 0);
        emit form.storage->SignalNotifyPageStatue(4);
        QCOMPARE(anchor->property("Statue").toString(), "");

        form.storage->statue = Page::Configuring;
        // The mouse leaving a page makes the navigation ask for its state without checking its
        // anchor; a click inside the page does both.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(form.storage, &leave);
        QCOMPARE(anchor->property("Statue"), "Configuring");
        QVERIFY(!anchor->isChecked());

        form.storage->statue = Page::Configured;
        QTest::mouseClick(form.storage->GetCenterWidget(), Qt::LeftButton);
        QCOMPARE(anchor->property("Statue"), "Configured");
        QVERIFY(anchor->isChecked());
    }
};

YVGUI_TEST_MAIN(TestPageNavigation)
#include "tst_PageNavigation.moc"
