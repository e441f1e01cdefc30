// A dialog's follow widget and watermark on monitors whose scale makes Qt's coordinates other than the X server's
// pixels: two monitors of different scales, or one at a scale that is no whole number, where a third of the server's
// pixels are no place that Qt's coordinates can name.

#include "RealInput.h"
#include "ServerWindows.h"
#include "TestSupport.h"

#include "WaterMarkOverlay.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>
#include <YvGui/platform/Compositing_p.h>
#include <YvGui/platform/WindowShape_p.h>

#include <QFrame>
#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

/// Where the X server has the follow widget, and where it should have it: over the dialog's
/// central frame, both in the server's pixels.
struct Placement
{
    QPoint follower;
    QPoint frame;
};

Placement PlacementOf(const YvDialog& dialog, const QWidget& follower)
{
    const QPoint inside = dialog.GetCentralWidget()->mapTo(&dialog, QPoint());
    return {ServerOrigin(follower), ServerOrigin(dialog) + inside * dialog.devicePixelRatioF()};
}

QString Describe(const Placement& placement)
{
    return QString("follow widget at (%1, %2), frame at (%3, %4)")
        .arg(placement.follower.x())
        .arg(placement.follower.y())
        .arg(placement.frame.x())
        .arg(placement.frame.y());
}

bool Over(const Placement& placement)
{
    return placement.follower == placement.frame;
}

/// How many of the X server's pixels the letters laid into \a window span for each of Qt's, across;
/// 0 where it has none.
qreal LetterScale(const QWidget& window)
{
    const QWindow* letters = LettersOver(window);
    const std::optional<QRegion> shape = letters ? NativeShape(letters) : std::nullopt;
    return shape ? qreal(shape->boundingRect().right()) / letters->width() : 0;
}

/// A move by the window manager, which may put the dialog on any of the server's pixels, and one by
/// the dialog itself, which Qt asks for in its coordinates.
void AddMoves()
{
    QTest::addColumn<bool>("byWindowManager");

    QTest::newRow("moved by the window manager") << true;
    QTest::newRow("dragged by its title") << false;
}

} // namespace

class tst_FollowScreens : public QObject
{
    Q_OBJECT

private slots:
    void followsItsDialogOntoAnotherMonitor_data() { AddMoves(); }

    void followsItsDialogOntoAnotherMonitor()
    {
        QFETCH(bool, byWindowManager);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("One monitor");

        YvDialog dialog;
        QWidget* follower = dialog.GetCentralWidgetEx();
        follower->setAutoFillBackground(true);
        dialog.resize(480, 360);
        dialog.move(screens[0]->geometry().center() - QPoint(240, 180));
        dialog.Show(nullptr);
        QTRY_VERIFY(follower->isVisible() && follower->windowHandle()->isExposed());
        QTRY_VERIFY2(Over(PlacementOf(dialog, *follower)), qPrintable(Describe(PlacementOf(dialog, *follower))));

        // Well onto the other monitor, in its pixels. A dialog dragged there keeps the point that the
        // pointer holds under it, at that monitor's scale, so it lands to the left of the target.
        const QRect other(screens[1]->geometry().topLeft(), screens[1]->size() * screens[1]->devicePixelRatio());
        const QPoint target = other.topLeft() + QPoint(600, 150);
        if (byWindowManager) {
            RealMove(dialog, target);
        } else {
            const QPoint grip = NativePoint(&dialog, QPoint(dialog.width() / 2, 16));
            PointAtNative(grip, {"mousedown", "1"});
            const QPoint step = (target - ServerOrigin(dialog)) / 20;
            for (int i = 1; i <= 20; ++i) {
                PointAtNative(grip + step * i);
                QTest::qWait(20);
            }
            PointAtNative(grip + step * 20, {"mouseup", "1"});
        }
        QTRY_VERIFY2(
            other.contains(ServerOrigin(dialog)),
            qPrintable(QString("dialog at (%1, %2)").arg(ServerOrigin(dialog).x()).arg(ServerOrigin(dialog).y())));
        QTRY_COMPARE(dialog.screen(), screens[1]);
        QTRY_VERIFY2(Over(PlacementOf(dialog, *follower)), qPrintable(Describe(PlacementOf(dialog, *follower))));
        QCOMPARE(follower->screen(), screens[1]);
        dialog.close();
    }

    void staysOverTheFrameAtEachStep_data() { AddMoves(); }

    /// Each step ends on the next of the server's pixels, so that at a scale that is no whole number the
    /// dialog stands at every remainder of the scale, and moves by pixels that Qt's coordinates may not
    /// tell of; the follow widget keeps over the frame at each.
    void staysOverTheFrameAtEachStep()
    {
        QFETCH(bool, byWindowManager);
        QScreen* screen = QGuiApplication::screens().last();
        YvDialog dialog;
        QWidget* follower = dialog.GetCentralWidgetEx();
        follower->setAutoFillBackground(true);
        dialog.resize(480, 360);
        dialog.move(screen->geometry().topLeft() + QPoint(100, 100));
        dialog.Show(nullptr);
        QTRY_VERIFY(follower->isVisible() && follower->windowHandle()->isExposed());
        QTRY_COMPARE(dialog.screen(), screen);

        const QPoint start = ServerOrigin(dialog);
        const QPoint grip = NativePoint(&dialog, QPoint(dialog.width() / 2, 16));
        if (!byWindowManager)
            PointAtNative(grip, {"mousedown", "1"});
        for (int i = 0; i <= 7; ++i) {
            const QPoint step(i, i);
            if (byWindowManager) {
                RealMove(dialog, start + step);
                QTRY_COMPARE(ServerOrigin(dialog), start + step);
            } else {
                PointAtNative(grip + step);
            }
            QTRY_VERIFY2(Over(PlacementOf(dialog, *follower)),
                         qPrintable(QString("step %1: ").arg(i) + Describe(PlacementOf(dialog, *follower))));
        }
        if (!byWindowManager)
            PointAtNative(grip, {"mouseup", "1"});
        dialog.close();
    }

    /// Without a compositor the letters are cut in the X server's pixels, which a move onto a
    /// monitor of another scale changes.
    void cutsTheWaterMarkAnewOnAnotherMonitor()
    {
        if (ShowsTranslucentWindows())
            QSKIP("A translucent overlay needs no cut");
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("One monitor");
        YvWaterMarkManager::WaterMarkData mark;
        mark.bEnable = true;
        mark.strText = "operator.kim";
        YvWaterMarkManager::Instance().SetWaterMark(mark);

        YvDialog dialog;
        QWidget* follower = dialog.GetCentralWidgetEx();
        dialog.resize(480, 360);
        dialog.move(screens[0]->geometry().center() - QPoint(240, 180));
        dialog.Show(nullptr);
        QTRY_VERIFY(follower->isVisible());
        for (const QWidget* window : {static_cast<QWidget*>(&dialog), follower})
            QTRY_COMPARE(qRound(LetterScale(*window) * 4), qRound(screens[0]->devicePixelRatio() * 4));

        const QPoint target = screens[1]->geometry().topLeft() + QPoint(200, 150);
        RealMove(dialog, target);
        QTRY_COMPARE(dialog.screen(), screens[1]);
        for (const QWidget* window : {static_cast<QWidget*>(&dialog), follower})
            QTRY_COMPARE(qRound(LetterScale(*window) * 4), qRound(screens[1]->devicePixelRatio() * 4));
        dialog.close();
        YvWaterMarkManager::Instance().SetWaterMark({});
    }
};

YVGUI_TEST_MAIN(tst_FollowScreens)

#include "tst_FollowScreens.moc"
