/*
 * Drives a title bar in a frameless window with simulated mouse input and checks its effect:
 * moving the window, reporting drags near the edges as signals, and toggling the maximised state.
 * The factory's window states are also tested directly, with the normal geometry saved while
 * another state is on. The last tests look up a widget's top window and measure where a label
 * paints its text.
 */
#include "TestSupport.h"

#include <YvGui/dialogs/window/YvBaseWindowTitle.h>
#include <YvGui/dialogs/window/YvWindowTitleLabel.h>

#include <QMenu>
#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

using Factory = YvWindowGeometryFactory;

constexpr QRect kNormal(100, 120, 400, 300);

struct Window : QWidget
{
    Window()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(kNormal);
        title.resize(400, 50);
        // Without mouse tracking a widget gets move events only while a button is down, so a plain
        // hover would not reach the title.
        title.setMouseTracking(true);
        Show(*this);
    }

    // Destroyed before the QWidget base, so it leaves its parent first and is not deleted again as
    // a child.
    YvBaseWindowTitle title{this};
};

/// The columns of \a label that hold red ink, in its parent's coordinates.
QRect RedInk(YvWindowTitleLabel& label)
{
    const QImage image = label.grab().toImage();
    QRect ink;
    for (int x = 0; x < image.width(); ++x) {
        if (CountPixels(image.copy(x, 0, 1, image.height()), Qt::red, 120) > 0)
            ink |= QRect(label.x() + x, 0, 1, 1);
    }
    return ink;
}

} // namespace

class tst_WindowTitle : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesOnlyANormalWindowThatAllowsIt()
    {
        Window window;
        Drag(&window.title, {200, 30}, {240, 50});
        QCOMPARE(window.geometry(), kNormal.translated(40, 20));

        window.title.SetOpenWidgetMoveEnable(false);
        Drag(&window.title, {200, 30}, {240, 50});
        QCOMPARE(window.geometry(), kNormal.translated(40, 20));

        window.title.SetOpenWidgetMoveEnable(true);
        window.title.OnShowMaximized();
        Drag(&window.title, {200, 30}, {240, 50});
        QCOMPARE(window.geometry(), window.screen()->availableGeometry());
    }

    void reportsDragsInItsZones_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("cornersOnly");
        QTest::addColumn<int>("zone");
        // The title is 400 by 50 and the zones are 15 deep: x up to 14 is left, x from 385 is
        // right, y up to 14 is top. The right edge ends at y 34, since (385, 35) already gives 0.
        QTest::newRow("top left") << QPoint(14, 14) << true << 1;
        QTest::newRow("top") << QPoint(15, 14) << false << 2;
        QTest::newRow("top right") << QPoint(385, 1) << false << 3;
        QTest::newRow("right") << QPoint(385, 34) << false << 4;
        QTest::newRow("left") << QPoint(1, 15) << false << 8;
        QTest::newRow("no bottom corner") << QPoint(385, 35) << false << 0;
        QTest::newRow("no edge for corners only") << QPoint(200, 5) << true << 0;
    }

    void reportsDragsInItsZones()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, cornersOnly);
        QFETCH(int, zone);
        Window window;
        window.title.SetStretchByCorner(cornersOnly);
        QSignalSpy started(&window.title, &YvBaseWindowTitle::SignalStartTitleStretch);
        QSignalSpy moved(&window.title, &YvBaseWindowTitle::SignalTitleStretching);
        QSignalSpy ended(&window.title, &YvBaseWindowTitle::SignalEndTitleStretch);

        Hover(&window.title, point);
        Drag(&window.title, point, point + QPoint(8, 8));
        QCOMPARE(started.size(), zone ? 1 : 0);
        QCOMPARE(ended.size(), started.size());
        // In a zone the title only reports the drag and the window stays put; with zone 0 the same
        // drag has to move the window.
        QCOMPARE(window.geometry() == kNormal, zone != 0);
        if (zone) {
            // Positions are global: a drag from (14, 14) in the title starts at (114, 134) and
            // ends at (122, 142).
            QCOMPARE(started.first(), QVariantList({zone, kNormal.topLeft() + point}));
            QCOMPARE(moved.last().first(), kNormal.topLeft() + point + QPoint(8, 8));
        }
    }

    void doubleClickTogglesOnceEnabled()
    {
        Window window;
        QTest::mouseDClick(&window.title, Qt::LeftButton);
        QVERIFY(!Factory::IsMaximizedWindow(&window));

        window.title.SetOpenDoubleClickEnable(true);
        QTest::mouseDClick(&window.title, Qt::LeftButton);
        QVERIFY(Factory::IsMaximizedWindow(&window));
        window.title.OnImitateDoubleClick();
        QCOMPARE(window.geometry(), kNormal);
    }

    void normalGeometrySurvivesEveryOtherState()
    {
        Window window;
        Factory::ShowMaximizedWindow(&window);
        Factory::ShowFullScreenWindow(&window, true);
        QVERIFY(Factory::IsFullScreenWindow(&window));
        QCOMPARE(window.geometry(), window.screen()->geometry());
        Factory::ShowMaximizedWindow(&window);
        QCOMPARE(window.property("_Yv_WindowType_"), QVariant(1u));
        // Passing through full screen must not replace the saved geometry with that of the
        // maximised window.
        QCOMPARE(Factory::GetSavedGeometry(&window), kNormal);

        Factory::ShowNormalWindow(&window, {200, 100});
        // The size comes from the argument and the position from the saved geometry, which is then
        // cleared.
        QCOMPARE(window.geometry(), QRect(kNormal.topLeft(), QSize(200, 100)));
        QVERIFY(Factory::GetSavedGeometry(&window).isNull());

        Factory::ShowFullScreenWindow(&window, false);
        QVERIFY(!Factory::IsFullScreenWindow(&window));
    }

    void topWindowSkipsTheNamedClass()
    {
        QWidget window;
        QMenu menu(&window);
        QWidget child(&menu);
        QCOMPARE(GetTopWindow(&child, nullptr), &menu);
        QCOMPARE(GetTopWindow(&child, "QMenu"), &window);
        // The name covers subclasses too: the menu is also a QWidget, so no window is left to
        // return.
        QCOMPARE(GetTopWindow(&child, "QWidget"), nullptr);
    }

    void labelElidesOrCentresOverItsParent()
    {
        QWidget bar;
        bar.resize(400, 30);
        YvWindowTitleLabel label(&bar);
        label.setGeometry(20, 0, 280, 30);
        label.SetTextColor("red");
        label.SetFullText(QString(100, 'l').repeated(3));
        QVERIFY(RedInk(label).right() > 260);
        QVERIFY(RedInk(label).right() < 300 - 12);

        label.SetFullText("HHHH");
        label.setAlignment(Qt::AlignCenter);
        // Centred on the bar, at 400 / 2 = 200, and not on the label, whose own middle is near
        // 160.
        QVERIFY(qAbs(RedInk(label).center().x() - 200) <= 2);

        label.resize(150, 30);
        // The label now ends at x 169, short of the bar's centre at 200, so the text stops at the
        // label's right edge.
        QVERIFY(qAbs(RedInk(label).right() - label.geometry().right()) <= 3);
    }
};

YVGUI_TEST_MAIN(tst_WindowTitle)

#include "tst_WindowTitle.moc"
