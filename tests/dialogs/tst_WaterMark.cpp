/*
 * Checks the overlay that YvWaterMarkManager lays over a widget: where it sits, when it shows, how
 * often it is raised and what it paints. The tests of placement, visibility and raising share
 * Instance(), whose mark would outlive a test, so cleanup() resets it. The painting tests go
 * through Painted(), which gives a fresh widget a manager of its own and returns an image to
 * compare pixel by pixel.
 */
#include "TestSupport.h"
#include "WaterMarkOverlay.h"
#include "WholeLattice.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <optional>

using namespace Test;
using namespace YVGUI;

namespace {

using Mark = YvWaterMarkManager::WaterMarkData;

Mark Enabled(const QString& text)
{
    Mark mark;
    mark.bEnable = true;
    mark.strText = text;
    return mark;
}

QImage Blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised, so comparisons would be random without this fill.
    image.fill(Qt::transparent);
    return image;
}

/// What an overlay of \a size paints when asked for one square of \a tile pixels at a time.
QImage Painted(const Mark& mark, const QSize& size, int tile)
{
    QWidget covered;
    covered.resize(size);
    // Owned by the covered widget, and so deleted with it on return.
    auto* manager = new YvWaterMarkManager(&covered);
    manager->SetWaterMark(mark);
    manager->CreateWaterMarkWidget(&covered);
    covered.show();

    QImage image = Blank(size);
    // Each piece is drawn at its own place: 300 by 240 in tiles of 60 takes 5 columns of 4, or 20
    // calls. The empty render flags leave out the window background and children, so that only the
    // overlay's own painting reaches the image.
    for (int x = 0; x < size.width(); x += tile) {
        for (int y = 0; y < size.height(); y += tile)
            covered.findChild<QWidget*>()->render(&image, {x, y}, QRegion(x, y, tile, tile), {});
    }
    return image;
}

/// Counts the raises of the widget that it watches.
class RaiseCounter : public QObject
{
public:
    explicit RaiseCounter(QWidget* widget)
        : QObject(widget)
    {
        // The widget is also the parent, so the counter lives as long as what it watches.
        widget->installEventFilter(this);
    }

    int raises = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds 1 for a change of stacking order and 0 otherwise; returning false then lets the
        // event reach the widget.
        raises += event->type() == QEvent::ZOrderChange;
        return false;
    }
};

} // namespace

class tst_WaterMark : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, and also when a failed check has left the test
    // early.
    void cleanup() { YvWaterMarkManager::Instance().SetWaterMark({}); }

    void overlayFollowsItsWindowWithoutTakingTheKeyboard()
    {
        auto& manager = YvWaterMarkManager::Instance();
        QWidget window;
        manager.CreateWaterMarkWidget(&window);
        manager.CreateWaterMarkWidget(&window);
        // Registering the same window twice must not stack a second overlay on it.
        QCOMPARE(window.findChildren<QWidget*>().size(), 1);
        const auto* overlay = window.findChild<QWidget*>();
        Show(window);
        QVERIFY(!overlay->isVisible());

        manager.SetWaterMark(Enabled("operator"));
        QVERIFY(overlay->isVisible() && overlay->isWindow());
        QVERIFY(overlay->windowFlags().testFlag(Qt::WindowTransparentForInput));
        QVERIFY(overlay->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        window.setGeometry(40, 50, 300, 200);
        QTRY_COMPARE(overlay->geometry(), window.geometry());

        // Minimizing and restoring go through the window manager and need waiting for, whereas
        // hide() below must take the overlay along before it returns.
        window.showMinimized();
        QTRY_VERIFY(!overlay->isVisible());
        window.showNormal();
        QTRY_VERIFY(overlay->isVisible());
        window.hide();
        QVERIFY(!overlay->isVisible());

        manager.DestroyWaterMarkWidget(&window);
        // No event loop runs in between, so a deferred deletion would fail here.
        QVERIFY(!window.findChild<QWidget*>());
    }

    /// The dialog lifts its follow widget and then its watermark above it; the watermark's own lift stands aside.
    void dialogLiftsItsWatermarkOnce_data()
    {
        QTest::addColumn<bool>("follower");

        QTest::newRow("alone") << false;
        QTest::newRow("over a follow widget") << true;
    }

    void dialogLiftsItsWatermarkOnce()
    {
        QFETCH(bool, follower);

        YvWaterMarkManager::Instance().SetWaterMark(Enabled("operator"));
        YvDialog dialog;
        dialog.resize(400, 300);
        if (follower)
            dialog.GetCentralWidgetEx();
        Show(dialog);
        if (follower)
            QTRY_VERIFY(dialog.GetCentralWidgetEx()->isVisible());
        QWidget* overlay = OverlayOf(dialog);
        QVERIFY(overlay && overlay->isVisible());
        // Lets the raises that belong to showing the dialog pass before the counter is installed.
        QCoreApplication::processEvents();

        const auto* counter = new RaiseCounter(overlay);
        dialog.raise();
        QTRY_VERIFY(counter->raises > 0);
        // After the first raise, runs whatever is still queued, so that a second one would make
        // the count 2.
        QCoreApplication::processEvents();
        QCOMPARE(counter->raises, 1);
    }

    void visibleWidgetIsCoveredAtOnce()
    {
        QWidget window;
        QWidget child(&window);
        child.setGeometry(10, 10, 120, 80);
        Show(window);
        YvWaterMarkManager::Instance().SetWaterMark(Enabled("operator"));
        YvWaterMarkManager::Instance().CreateWaterMarkWidget(&child);
        const auto* overlay = child.findChild<QWidget*>();
        // No waiting here: the window already shows, so the overlay must be visible when the call
        // returns.
        QVERIFY(overlay->isVisible() && !overlay->isWindow());
        // A child overlay is placed in the coordinates of what it covers: (0, 0, 120, 80), not
        // (10, 10, 120, 80).
        QCOMPARE(overlay->geometry(), child.rect());
    }

    /// The letters keep within the contents of what they cover, off the margins where a translucent dialog paints its
    /// shadow, also once the margins change.
    void overlayKeepsToTheContents_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("marginsLater");

        QTest::newRow("window") << true << false;
        QTest::newRow("window, margins changed while shown") << true << true;
        QTest::newRow("child") << false << false;
        QTest::newRow("child, margins changed while shown") << false << true;
    }

    void overlayKeepsToTheContents()
    {
        QFETCH(bool, window);
        QFETCH(bool, marginsLater);

        QWidget top;
        top.setGeometry(40, 50, 300, 200);
        // In the window rows this stays a separate, unshown widget; as a child of top, findChild()
        // could return it instead of the overlay.
        QWidget child(window ? nullptr : &top);
        child.setGeometry(10, 10, 160, 120);
        QWidget& covered = window ? top : child;
        const QMargins margins(5, 6, 7, 8);
        if (!marginsLater)
            covered.setContentsMargins(margins);
        YvWaterMarkManager::Instance().SetWaterMark(Enabled("operator"));
        YvWaterMarkManager::Instance().CreateWaterMarkWidget(&covered);
        Show(top);
        if (marginsLater)
            covered.setContentsMargins(margins);

        const auto* overlay = covered.findChild<QWidget*>();
        QVERIFY(overlay->isVisible());
        const QRect contents = covered.contentsRect();
        // For the child, 160 by 120 less the margins gives (5, 6, 148, 106). An overlay window is
        // placed on the screen, so the window's position is added.
        QTRY_COMPARE(overlay->geometry(), window ? contents.translated(covered.geometry().topLeft()) : contents);
        YvWaterMarkManager::Instance().DestroyWaterMarkWidget(&covered);
    }

    void deadWidgetIsForgotten()
    {
        // The optional builds both widgets in the same storage. A manager that still knew the
        // first by its address could take the second for it and make no overlay.
        std::optional<QWidget> sameAddress;
        for (int life = 0; life < 2; ++life) {
            YvWaterMarkManager::Instance().CreateWaterMarkWidget(&sameAddress.emplace());
            QVERIFY(sameAddress->findChild<QWidget*>());
            sameAddress.reset();
            // Set while no widget lives there, so the new mark must not reach the dead one.
            YvWaterMarkManager::Instance().SetWaterMark(Enabled("operator"));
        }
    }

    void piecemealPaintingMatchesTheWholeLattice()
    {
        // Letters that cross a tile's edge must join exactly, so their positions may not depend on
        // the region being painted, at any of these angles.
        for (const int angle : {0, 30, -20}) {
            Mark mark = Enabled("kim\nControl room");
            mark.nAngle = angle;
            mark.nHSpace = 30;
            mark.nVSpace = 10;
            QImage expected = Blank({300, 240});
            PaintWholeLattice(expected, mark);
            QCOMPARE(Painted(mark, expected.size(), 60), expected);
        }
    }

    void wideWindowHasNoBareCorner()
    {
        // Painted in a single call; the copy is the rightmost 250 pixels, which a lattice too
        // short for a wide, low window would leave empty.
        const QImage corner = Painted(Enabled("operator"), {1600, 200}, 1600).copy(1350, 0, 250, 200);
        QVERIFY(corner != Blank(corner.size()));
    }

    void stepThatGoesNowhereDrawsNothing()
    {
        // One mark has a negative vertical gap, the other has empty lines and no horizontal gap. A
        // loop that advanced by such a step might never reach the far edge, so a blank image is
        // expected.
        Mark backwards = Enabled("operator");
        backwards.nVSpace = -100;
        Mark empty = Enabled("\n");
        empty.nHSpace = 0;
        for (const Mark& mark : {backwards, empty})
            QCOMPARE(Painted(mark, {200, 200}, 200), Blank({200, 200}));
    }
};

YVGUI_TEST_MAIN(tst_WaterMark)

#include "tst_WaterMark.moc"
