/*
 * Puts content of a known size into a scroll area of 300 by 200 and checks where the content goes
 * as bars, wheel, policies and direction change. Fixture reaches the viewport and both bars by
 * their object names. Tests usually change the setup first and then call Settle, as geometry and
 * ranges are final only after showing and a few rounds of events. VideoPane stands in for a widget
 * with a native window and records which part of that window it is told is hidden.
 */
#include "TestSupport.h"

#include <YvGui/controls/containers/YvScrollArea.h>

#include <QPointer>
#include <QScrollBar>
#include <QWindow>

using namespace YVGUI;
using namespace Test;

/// Holds a native window of 100 x 80, and keeps the clipping that it is told.
class VideoPane : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPane(QWidget* parent)
        : QWidget(parent)
    {
        // The container takes ownership of the window, and the pane owns the container.
        createWindowContainer(new QWindow, this)->setGeometry(15, 25, 100, 80);
        resize(150, 150);
    }

    // In the native window's own coordinates, not in those of the pane.
    QRegion clipped;

public slots:
    // The library cannot know this class, so it can reach this slot and the next only by name
    // through the meta-object. Their names and parameters have to stay as they are.
    void DelRegion(int index)
    {
        QCOMPARE(index, -1);
        clipped = {};
    }
    // Adds to what is there, so the region is right only if DelRegion has cleared the last one
    // before.
    void AddClipRegionRect(const QRegion& region) { clipped += region; }
};

namespace {

/// A scroll area of 300 x 200, not yet shown.
struct Fixture
{
    explicit Fixture(const QSize& contentSize)
    {
        area.resize(300, 200);
        content->resize(contentSize);
        area.SetWidget(content);
    }

    void Settle()
    {
        Show(area);
        // A bar that appears changes the viewport, which may bring the other bar.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // Has to come before the viewport and the bars, which are looked up in it as the members are
    // initialised.
    YvScrollArea area;
    QWidget* content = new QWidget;
    QWidget* viewport = Child(area, "viewport");
    QScrollBar* down = Child<QScrollBar>(area, "vbar");
    QScrollBar* across = Child<QScrollBar>(area, "hbar");
};

} // namespace

class tst_ScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void contentGrowsButNeverShrinks()
    {
        Fixture f({50, 50});
        f.Settle();
        QCOMPARE(f.content->geometry(), QRect(0, 0, 300, 200));
        QVERIFY(!f.down->isVisible() && !f.across->isVisible());

        f.area.resize(200, 100);
        f.Settle();
        QCOMPARE(f.content->size(), QSize(300, 200));
        // Measured against the viewport rather than the area's 100 pixels, because the horizontal
        // bar takes some of its height.
        QCOMPARE(f.down->maximum(), 200 - f.viewport->height());
        QCOMPARE(f.across->maximum(), 300 - f.viewport->width());
        QCOMPARE(f.down->pageStep(), f.viewport->height());
    }

    void policies()
    {
        Fixture f({1000, 50});
        f.area.SetVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        f.area.SetHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        f.Settle();
        QVERIFY(f.down->isVisible() && !f.across->isVisible());
        // The content is lower than the viewport, so the bar that is always on has nothing to
        // scroll.
        QCOMPARE(f.down->maximum(), 0);
    }

    void wheelMovesOneStepOfTheFirstVisibleBar()
    {
        Fixture f({1000, 1000});
        f.Settle();
        Wheel(&f.area, {20, 20}, -1);
        QCOMPARE(f.content->pos(), QPoint(0, -20));

        // Added to the current value, such a step would overflow an int. It must end at the
        // maximum.
        f.area.SetWheelStep(INT_MAX);
        Wheel(&f.area, {20, 20}, -1);
        QCOMPARE(f.down->value(), f.down->maximum());
        QSignalSpy changed(f.down, &QScrollBar::valueChanged);
        Wheel(&f.area, {20, 20}, -1);
        QCOMPARE(changed.size(), 1);

        f.area.SetWheelStep(30);
        f.area.SetVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        f.area.UpdateScrollArea();
        Wheel(&f.area, {20, 20}, -1);
        // With the vertical bar off, the wheel moves the horizontal one, and the content is back
        // at the top although it was at the bottom before.
        QCOMPARE(f.content->pos(), QPoint(-30, 0));
    }

    void rightToLeftContentStartsAtItsRightEdge()
    {
        Fixture f({1000, 1000});
        f.content->setLayoutDirection(Qt::RightToLeft);
        f.Settle();
        f.across->setValue(10);
        QCOMPARE(f.content->geometry().right(), f.viewport->rect().right() + 10);
    }

    void replacingTheContent()
    {
        Fixture f({1000, 1000});
        f.Settle();
        f.down->setValue(50);
        // Setting the same content again or none at all must change nothing, so the position of 50
        // stays.
        f.area.SetWidget(f.content);
        f.area.SetWidget(nullptr);
        QCOMPARE(f.down->value(), 50);

        const QPointer<QWidget> old = f.content;
        const QPointer<QWidget> descendant = new QWidget(f.content);
        // The new content is a child of the old, which is deleted here. It survives only if it is
        // taken out of the old one first.
        f.area.SetWidget(descendant);
        QVERIFY(!old);
        QVERIFY(descendant && descendant->isVisible());
        QCOMPARE(f.down->value(), 0);

        delete descendant;
        // Nothing is compared after this: the area has lost its content from outside, and these
        // two calls merely have to get through without it.
        f.area.UpdateScrollArea();
        f.down->setValue(5);
    }

    void nativeWindowsAreToldWhatIsHidden()
    {
        Fixture f({1000, 1000});
        auto* pane = new VideoPane(f.content);
        f.Settle();

        f.across->setValue(25);
        f.down->setValue(55);
        // The native window starts at (15, 25) in the content, so scrolling by (25, 55) hides 25 -
        // 15 = 10 columns and 55 - 25 = 30 rows of it.
        QCOMPARE(pane->clipped, QRegion(0, 0, 10, 80) + QRegion(0, 0, 100, 30));
        f.across->setValue(0);
        // Scrolled by exactly 25, the window's top edge touches that of the viewport, so nothing
        // is hidden.
        f.down->setValue(25);
        QVERIFY(pane->clipped.isEmpty());
    }

    void holdersFollowAnAxisThatCannotScroll()
    {
        Fixture f({1000, 1000});
        f.content->setContentsMargins(5, 0, 7, 0);
        auto* holder = new QWidget(f.content);
        holder->resize(900, 400);
        auto* pane = new VideoPane(holder);
        f.area.SetHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        f.Settle();

        // The margins of 5 and 7 make up 12 of the 13 pixels. The height stays at 400 because that
        // axis can still scroll.
        QCOMPARE(holder->size(), QSize(f.viewport->width() - 13, 400));
        QCOMPARE(holder->maximumWidth(), holder->width());
        // The pane sits one level further down, inside the holder, and keeps its own width.
        QCOMPARE(pane->width(), 150);
    }
};

YVGUI_TEST_MAIN(tst_ScrollArea)
#include "tst_ScrollArea.moc"
