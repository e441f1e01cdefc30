/*
 * Drives a sliding drawer inside a host window and checks where its panel and mask end up, how it
 * reacts to clicks and resizes, and how its titles and button row adapt. The drawer under test
 * counts its callbacks, and the tests wait on the slide count to know that an animation has ended
 * before they read the geometry. Panel and mask are read in a drawer area one pixel smaller each
 * way than the host, so 801 x 601 gives 800 x 600.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvFloatWidget.h>

#include <QLabel>
#include <QPushButton>

using namespace Test;
using namespace YVGUI;

namespace {

// The overrides only count, so a click on the close button does not by itself start a slide out.
struct Drawer : YvFloatWidget
{
    using YvFloatWidget::YvFloatWidget;
    void DoCloseClicked() override { ++closeClicks; }
    void DoAnimationFinished() override { ++slides; }

    int closeClicks = 0;
    int slides = 0;
};

// The drawer is hidden before the host is shown, or it would appear along with it. It is declared
// before the panel pointer, whose initialiser searches it.
struct Host : QWidget
{
    Host()
    {
        resize(801, 601);
        drawer.hide();
        Show(*this);
    }

    Drawer drawer{this};
    QWidget* const panel = Child(drawer, "wgtFloat");
};

} // namespace

class tst_FloatWidget : public QObject
{
    Q_OBJECT

private slots:
    void slidesInAndOut_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("mask");
        QTest::addColumn<QPoint>("outside");
        // Panel and mask together fill the 800 x 600 area, here 296 + 504 = 800. Outside is the
        // position just past the panel's own edge: 800 on the right, or minus its width of 504 on
        // the left.
        QTest::newRow("right") << 0 << QRect(296, 0, 504, 600) << QRect(0, 0, 296, 600) << QPoint(800, 0);
        QTest::newRow("left") << 1 << QRect(0, 0, 504, 600) << QRect(504, 0, 296, 600) << QPoint(-504, 0);
        QTest::newRow("bottom") << 2 << QRect(0, 400, 800, 200) << QRect(0, 0, 800, 400) << QPoint(0, 600);
        QTest::newRow("top") << 3 << QRect(0, 0, 800, 200) << QRect(0, 200, 800, 400) << QPoint(0, -200);
    }

    void slidesInAndOut()
    {
        QFETCH(int, direction);
        Host host;
        host.drawer.SetAnimatioDirection(direction);
        if (direction < 2)
            host.drawer.SetSuggestedFloatWidth(FloatWidthMedium);
        else
            host.drawer.SetFixFloatHeight(200);

        host.drawer.ShowFloatAnimation(true);
        // Read before the event loop runs again, so the panel still stands at the start of its
        // slide.
        QTEST(host.panel->pos(), "outside");
        QTRY_COMPARE(host.drawer.slides, 1);
        // Showing an open drawer again must leave the panel in place; the geometry is read without
        // waiting, so a restarted slide would be caught.
        host.drawer.ShowFloatAnimation(true);
        QTEST(host.panel->geometry(), "panel");
        QTEST(Child(host, "wgtBackground")->geometry(), "mask");

        QTest::mouseClick(Child(host, "closeBtn"), Qt::LeftButton);
        QCOMPARE(host.drawer.closeClicks, 1);
        QVERIFY(host.drawer.IsShow());

        host.drawer.ShowFloatAnimation(false);
        QTRY_COMPARE(host.drawer.slides, 2);
        QTEST(host.panel->pos(), "outside");
        // Only the panel has moved out; the drawer widget itself stays visible.
        QVERIFY(host.drawer.isVisible());
    }

    void followsAParentThatIsResizedMidSlide()
    {
        Host host;
        host.drawer.SetSuggestedFloatWidth(SuggestedFloatWidth(9));
        host.drawer.ShowFloatAnimation(true);
        // The resize comes before the slide can finish, so the end position has to be worked out
        // anew: 216 + 384 = 600, the new width less one.
        host.resize(601, 401);
        QTRY_COMPARE(host.drawer.slides, 1);
        QCOMPARE(host.panel->geometry(), QRect(216, 0, 384, 400));
    }

    void animationsGoOnWhileTheSubclassWaits()
    {
        struct Waiting : Drawer
        {
            void DoAnimationFinished() override
            {
                // The first callback starts the slide out and waits for it in a nested event loop,
                // so the second callback must arrive while the first is still running. The count
                // keeps that second call from starting another slide.
                if (++slides == 1) {
                    ShowFloatAnimation(false);
                    QTRY_COMPARE(slides, 2);
                }
            }
        } drawer;
        drawer.ShowFloatAnimation(true);
        QTRY_COMPARE(drawer.slides, 2);
    }

    void maskDimsUnlessSwitchedOff()
    {
        Host host;
        // Taken while the drawer is hidden, as the colour that the mask must darken and later give
        // back.
        const QColor bare = host.grab().toImage().pixelColor(10, 10);
        host.drawer.show();
        QVERIFY(host.grab().toImage().pixelColor(10, 10).lightness() < bare.lightness());
        host.drawer.ShowFloatMask(false);
        QCOMPARE(host.grab().toImage().pixelColor(10, 10), bare);
    }

    void titlesAreFittedAgainAtEachWidth()
    {
        const QString text = "A person crossed the fence line near the north gate at night";
        Host host;
        host.drawer.SetTitle(text);
        host.drawer.SetSubTitle(text.repeated(4));
        host.drawer.show();
        const auto* title = Child<QLabel>(host, "titleText");
        const auto* subTitle = Child<QLabel>(host, "subTitleText");
        const QChar ellipsis(0x2026);
        QTRY_VERIFY(title->text().endsWith(ellipsis));
        QCOMPARE(title->toolTip(), text);
        QCOMPARE(subTitle->text().count('\n'), 1);
        QVERIFY(subTitle->text().endsWith(ellipsis));

        host.drawer.SetSuggestedFloatWidth(FloatWidthWide);
        // The full text can only return if fitting starts from the title as it was set, not from
        // the shortened one in the label.
        QTRY_COMPARE(title->text(), text);

        host.drawer.SetTitle({});
        host.drawer.SetSubTitle({});
        QCOMPARE(Child(host, "wgtCenterBg")->property("Title"), "Hide");
        QVERIFY(subTitle->isHidden());
    }

    void operationRowComesWithItsFirstButton()
    {
        Host host;
        // With the drawer hidden no child would be visible, and the check on the empty row would
        // prove nothing.
        host.drawer.show();
        QVERIFY(!Child(host, "wgtOperate")->isVisible());
        auto* button = new QPushButton("Save");
        host.drawer.AddOperateButton(button);
        QTRY_VERIFY(button->isVisible());
        host.drawer.HideOperateButton();
        QVERIFY(!button->isVisible());
    }
};

YVGUI_TEST_MAIN(tst_FloatWidget)

#include "tst_FloatWidget.moc"
