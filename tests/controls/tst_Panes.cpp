/*
 * Drives a three-pane splitter and a sliding panel, then compares the geometry and signals that
 * result. Splitter sends synthetic mouse events to a handle, with positions given in the
 * splitter's own coordinates, and transposes what it measures in a vertical splitter, so one set
 * of expected numbers serves both orientations. Stage hands a container, a main widget and a panel
 * to a YvAnimationControl. Both helpers hold their spy as a member, so its count runs on through a
 * whole test.
 */
#include "TestSupport.h"

#include <YvGui/controls/containers/YvAnimationControl.h>
#include <YvGui/controls/containers/YvCustomSplitter.h>

using namespace Test;
using namespace YVGUI;

namespace {

/// Three panes of at least 100 pixels, the first of them retractable.
struct Splitter : YvCustomSplitter
{
    explicit Splitter(Qt::Orientation axis)
    {
        setOrientation(axis);
        setChildrenCollapsible(false);
        for (int i = 0; i < 3; ++i)
            (new QWidget(this))->setMinimumSize(100, 100);
        setRetractable(true);
        // Enabling it a second time must not double the signal: a single release is later expected
        // to give a count of 1.
        setRetractable(true);
        resize(500, 500);
        Show(*this);
    }

    void Send(QEvent::Type type, int index, int position, Qt::MouseButtons held)
    {
        // Both coordinates get the position, so the same call works along either axis. The detour
        // through global coordinates yields the right local point wherever the handle currently
        // stands.
        const QPoint global = mapToGlobal({position, position});
        // As Qt does it, a move names no button of its own and reports the pressed ones in held,
        // while a release names the left button, which is then already absent from held.
        QMouseEvent event(type, handle(index)->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(handle(index), &event);
        QApplication::processEvents();
    }
    void MoveTo(int position, int index = 1) { Send(QEvent::MouseMove, index, position, Qt::LeftButton); }
    void ReleaseAt(int position, int index = 1) { Send(QEvent::MouseButtonRelease, index, position, Qt::NoButton); }

    /// As it would be in a horizontal splitter.
    QRect Upright(const QRect& rect) const
    {
        return orientation() == Qt::Horizontal ? rect : QRect(rect.topLeft().transposed(), rect.size().transposed());
    }
    QSize HandleSize() const { return Upright(handle(1)->rect()).size(); }
    QRect GuideLine() const
    {
        // A hidden or absent guide line gives the null rectangle, which the tests read as "not
        // shown".
        for (const QWidget* child : findChildren<QWidget*>()) {
            if (child->inherits("YVGUI::CustomRubberBand") && child->isVisible())
                return Upright(child->geometry());
        }
        return {};
    }

    QSignalSpy retracts{this, &YvCustomSplitter::sgnRetractSplitter};
};

struct Stage
{
    explicit Stage(int direction)
        : control(nullptr, direction)
    {
        container.resize(800, 600);
        panel->resize(240, 200);
        control.SetAnimationWidget(&container, main, panel);
    }

    // Declared before the control and therefore destroyed after it; as their parent, it also
    // deletes main and panel.
    QWidget container;
    QWidget* main = new QWidget(&container);
    QWidget* panel = new QWidget(&container);
    YvAnimationControl control;
    QSignalSpy finished{&control, &YvAnimationControl::SignalAnimationFinish};
};

} // namespace

class TestPanes : public QObject
{
    Q_OBJECT

private slots:
    void aDragPastFortyPixelsAsksToRetract_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("horizontal") << Qt::Horizontal;
        QTest::newRow("vertical") << Qt::Vertical;
    }

    void aDragPastFortyPixelsAsksToRetract()
    {
        QFETCH(Qt::Orientation, orientation);
        Splitter splitter(orientation);
        const QList<int> sizes = splitter.sizes();

        // At 60 the pane would fall 40 pixels short of its minimum of 100, which is not yet past
        // the limit, so the line stops at 100. At 59 it falls 41 short: the line jumps to 1 and
        // the handle widens to 12.
        splitter.MoveTo(60);
        QCOMPARE(splitter.GuideLine(), QRect(100, 0, 1, 500));
        // QSplitter adopts child widgets as panes, so the guide line, a child too, must not raise
        // the count.
        QCOMPARE(splitter.count(), 3);
        splitter.MoveTo(59);
        QCOMPARE(splitter.GuideLine().x(), 1);
        QCOMPARE(splitter.HandleSize(), QSize(12, 500));
        QVERIFY(CountPixels(*splitter.handle(1), Token("brand-bg-1-normal")) > 11 * 500);

        splitter.ReleaseAt(59);
        QCOMPARE(splitter.retracts.size(), 1);
        // The splitter merely asks: the listener decides, and the sizes stay as they were before
        // the drag.
        QCOMPARE(splitter.sizes(), sizes);
        QCOMPARE(splitter.HandleSize(), QSize(6, 500));
        QVERIFY(splitter.GuideLine().isNull());

        // Exactly 40 short is an ordinary resize, ending at the minimum width without a second
        // signal.
        splitter.ReleaseAt(60);
        QCOMPARE(splitter.retracts.size(), 1);
        QCOMPARE(splitter.sizes().first(), 100);

        splitter.setOrientation(orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
        QTRY_COMPARE(splitter.HandleSize(), QSize(6, 500));
    }

    void nothingElseRetracts()
    {
        Splitter splitter(Qt::Horizontal);
        // The second handle at 0 and the first one beyond the far end at 500 are both outside the
        // retracting gesture.
        splitter.ReleaseAt(0, 2);
        splitter.ReleaseAt(900);
        splitter.setRetractable(false);
        // Drag takes handle coordinates, so minus the handle's x is the left edge of the splitter.
        Drag(splitter.handle(1), {2, 50}, {-splitter.handle(1)->x(), 50});
        QCOMPARE(splitter.sizes().first(), 100);
        QCOMPARE(splitter.retracts.size(), 0);
    }

    void hoveringAndOpaqueDragsShowNoGuideLine()
    {
        Splitter splitter(Qt::Horizontal);
        splitter.handle(1)->setMouseTracking(true);
        splitter.Send(QEvent::MouseMove, 1, 150, Qt::NoButton);
        QVERIFY(splitter.GuideLine().isNull());

        splitter.setOpaqueResize(true);
        // An opaque resize takes effect during the move, so the pane is 120 wide without any
        // release.
        splitter.MoveTo(120);
        QVERIFY(splitter.GuideLine().isNull());
        QCOMPARE(splitter.sizes().first(), 120);
    }

    void aDeletedPaneLeavesTheSplitter()
    {
        Splitter splitter(Qt::Horizontal);
        delete splitter.widget(0);
        QCOMPARE(splitter.count(), 2);
    }

    void aPanelSlidesInAndOut_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QSize>("mainSize");
        QTest::addColumn<QRect>("hidden");
        // The panel keeps its height of 200 and takes the full width: shown at 600 - 200 = 400,
        // hidden at 600. Direction 1 keeps the width of 240 instead, shown at 800 - 240 = 560.
        QTest::newRow("bottom") << 0 << QRect(0, 400, 800, 200) << QSize(800, 400) << QRect(0, 600, 800, 200);
        QTest::newRow("right") << 1 << QRect(560, 0, 240, 600) << QSize(560, 600) << QRect(800, 0, 240, 600);
        QTest::newRow("covering") << 2 << QRect(0, 0, 800, 600) << QSize(0, 600) << QRect(800, 0, 800, 600);
    }

    void aPanelSlidesInAndOut()
    {
        QFETCH(int, direction);
        Stage stage(direction);
        stage.control.SetDurationTime(30);
        stage.control.StartAnimation(true);
        // Main still fills the container when the slide begins; its smaller size is checked after
        // the finish signal.
        QCOMPARE(stage.main->size(), stage.container.size());
        QVERIFY(stage.finished.wait());
        QTEST(stage.panel->geometry(), "shown");
        QTEST(stage.main->size(), "mainSize");

        stage.control.SetDurationTime(0);
        stage.control.StartAnimation(false);
        // With no duration the signal may come before a wait() could start listening, so the total
        // count is polled.
        QTRY_COMPARE(stage.finished.size(), 2);
        QTEST(stage.panel->geometry(), "hidden");
        QCOMPARE(stage.main->size(), stage.container.size());

        stage.control.ResizeWidget(true);
        QTEST(stage.panel->geometry(), "shown");
        QTEST(stage.main->size(), "mainSize");
    }

    void strangersAreRefusedAndADeadWidgetCountsAsNotSet()
    {
        Stage stage(1);
        QWidget stranger;
        QTest::ignoreMessage(QtDebugMsg, "SubWidget parent is error.");
        stage.control.SetAnimationWidget(&stage.container, stage.main, &stranger);
        stage.control.StartAnimation(true);
        // The panel starts at x 0, so 800 shows that the refused call left the earlier widgets in
        // use.
        QCOMPARE(stage.panel->x(), 800);

        delete stage.panel;
        // An odd size that neither call may change once the panel is gone.
        stage.main->resize(5, 5);
        stage.control.ResizeWidget(true);
        stage.control.StartAnimation(true);
        QCOMPARE(stage.main->size(), QSize(5, 5));
    }
};

YVGUI_TEST_MAIN(TestPanes)
#include "tst_Panes.moc"
