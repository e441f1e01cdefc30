// Bubbles whose target's window the window manager moves, minimises or hides.

#include "RealInput.h"
#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/controls/popups/PopOverGeometry_p.h>
#include <YvGui/controls/popups/YvPopConfirm.h>

#include <QPushButton>

#include <functional>

using namespace Test;
using namespace YVGUI;

namespace {

/// A decorated window, which the window manager moves as a user drags its title, with a target in it.
struct Stage
{
    // The window has to be shown before a test opens a bubble or asks ServerOrigin, as both depend
    // on where the window manager has put it.
    Stage()
    {
        window.setGeometry(120, 120, 640, 420);
        target.setGeometry(270, 190, 100, 32);
        elsewhere.setGeometry(20, 20, 100, 32);
        Show(window);
    }

    // Declared before the two buttons, which take its address as their parent. Members die in
    // reverse order, so the buttons are gone before the window, which would otherwise try to
    // delete them as its children.
    QWidget window;
    QPushButton target{&window};
    QPushButton elsewhere{&window};
};

/// Whether \a point lies within \a tolerance pixels of \a expected on both axes.
bool Near(const QPoint& point, const QPoint& expected, int tolerance)
{
    const QPoint gap = point - expected;
    return qAbs(gap.x()) <= tolerance && qAbs(gap.y()) <= tolerance;
}

using Opener = std::function<YvPopOver*(QWidget* target)>;

} // namespace

// Lets a std::function travel through the QVariant in which Qt Test keeps each cell of a data
// table.
Q_DECLARE_METATYPE(Opener)

class tst_PopOverWindow : public QObject
{
    Q_OBJECT

private slots:
    // The rows hold functions rather than bubbles, because the target to open on exists only once
    // the test body has built its Stage.
    void followsItsWindow_data()
    {
        QTest::addColumn<Opener>("open");

        QTest::newRow("pop-over at a position") << Opener([](QWidget* target) {
            auto* popOver = new YvPopOver(target);
            popOver->SetTriggerAction(YvPopOver::Manual);
            popOver->ShowPopOver(YvPopOver::BottomLeft);
            return popOver;
        });
        QTest::newRow("pop-over where it fits") << Opener([](QWidget* target) {
            auto* popOver = new YvPopOver(target);
            popOver->SetTriggerAction(YvPopOver::Manual);
            popOver->ShowPopOver();
            return popOver;
        });
        QTest::newRow("pop-confirm") << Opener([](QWidget* target) {
            auto* confirm = new YvPopConfirm(YvPopConfirm::Question, "Delete?", "For good.", target);
            confirm->ShowPopOver(YvPopOver::Right);
            return confirm;
        });
    }

    void followsItsWindow()
    {
        QFETCH(Opener, open);
        Stage stage;
        YvPopOver* bubble = open(&stage.target);
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        // Both offsets are taken before the first move, one in Qt's coordinates and one in the
        // server's. A bubble that follows its window keeps them however far the window goes, so
        // neither depends on where the window started.
        const QPoint placement = bubble->pos() - stage.target.mapToGlobal(QPoint());
        const QPoint onServer = ServerOrigin(*bubble) - ServerOrigin(stage.window);
        // Qt's coordinates are the server's divided by the scale factor, so a move by an odd number
        // of the server's pixels lands half a pixel away at scale 2.
        const int tolerance = qCeil(bubble->devicePixelRatioF()) - 1;

        // The second place lies to the left of the first and further down, so the bubble has to
        // follow in both horizontal directions.
        for (const QPoint to : {QPoint(341, 227), QPoint(97, 403)}) {
            const QPoint from = stage.window.pos();
            RealMove(stage.window, to);
            // Waits for the move to reach Qt first. The offsets still match while nothing has
            // moved, so the checks below would pass at once and prove nothing.
            QTRY_VERIFY(stage.window.pos() != from);
            QTRY_COMPARE(bubble->pos() - stage.target.mapToGlobal(QPoint()), placement);
            QTRY_VERIFY2(Near(ServerOrigin(*bubble) - ServerOrigin(stage.window), onServer, tolerance),
                         qPrintable(QStringLiteral("%1, %2 from the window")
                                        .arg(ServerOrigin(*bubble).x() - ServerOrigin(stage.window).x())
                                        .arg(ServerOrigin(*bubble).y() - ServerOrigin(stage.window).y())));
        }
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->windowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);

        // The request comes from outside Qt, as a user's would, so the hiding arrives through the
        // event loop and has to be waited for.
        Xdotool({"windowminimize", QString::number(stage.window.winId())});
        QTRY_VERIFY(!bubble->isVisible());

        stage.window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        // Minimising has hidden the bubble, so it is shown again by hand. Otherwise the last check
        // would hold before the window is hidden.
        bubble->show();
        QVERIFY(QTest::qWaitForWindowExposed(bubble));
        stage.window.hide();
        QTRY_VERIFY(!bubble->isVisible());
    }

    void confirmationAnsweredWhereItMoved()
    {
        Stage stage;
        YvPopConfirm confirm(YvPopConfirm::Warn, "Delete?", "For good.", &stage.target);
        // QSignalSpy can record the argument of a signal only if its type is registered, so this
        // comes before the spy.
        qRegisterMetaType<YvPopConfirm::OperationButton>();
        QSignalSpy answers(&confirm, &YvPopConfirm::SignalButtonClicked);
        confirm.ShowPopOver(YvPopOver::Bottom);
        QVERIFY(QTest::qWaitForWindowExposed(&confirm));

        const QPoint from = stage.window.pos();
        RealMove(stage.window, {391, 307});
        QTRY_VERIFY(stage.window.pos() != from);
        // A function rather than a value: QTRY_COMPARE calls it anew at each attempt, so the place
        // is worked out from where the target is by then.
        const auto below = [&] {
            const QPoint centre = stage.target.mapToGlobal(stage.target.rect().center());
            return PopOverGeometry::GetShowPoint({centre, stage.target.size()}, confirm.size(), YvPopOver::Bottom);
        };
        QTRY_COMPARE(confirm.pos(), below());

        // Only its buttons answer it; a click elsewhere in its window does not.
        QSignalSpy elsewhere(&stage.elsewhere, &QPushButton::clicked);
        // The spy on this button proves that the click arrived. Without it, a click that got lost
        // would also leave the confirmation open.
        RealClick(&stage.elsewhere, stage.elsewhere.rect().center());
        QTRY_COMPARE(elsewhere.count(), 1);
        QVERIFY(confirm.isVisible());
        const QWidget* ok = Child<QWidget>(confirm, "m_btnOk");
        RealClick(ok, ok->rect().center());
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers.first().first().toInt(), int(YvPopConfirm::Ok));
        QVERIFY(!confirm.isVisible());
    }

    void customPointStaysPut()
    {
        Stage stage;
        YvPopOver popOver(&stage.target);
        popOver.SetTriggerAction(YvPopOver::Manual);
        // Set before opening. The test does not check which place the point gives, only that the
        // bubble keeps it while its target moves on, unlike one placed by position alone.
        popOver.SetCustomPosition({400, 160});
        popOver.ShowPopOver(YvPopOver::Bottom);
        QVERIFY(QTest::qWaitForWindowExposed(&popOver));
        const QPoint place = popOver.pos();

        const QPoint from = stage.window.pos();
        RealMove(stage.window, {391, 307});
        QTRY_VERIFY(stage.window.pos() != from);
        QCOMPARE(popOver.pos(), place);
    }
};

YVGUI_TEST_MAIN(tst_PopOverWindow)

#include "tst_PopOverWindow.moc"
