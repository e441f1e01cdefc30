// A dialog's size as the X server has it, on a scaled screen, where a size of Qt's pixels may end
// in half of one of the server's.

#include "RealInput.h"
#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>

#include <QElapsedTimer>
#include <QScreen>

using namespace Test;
using namespace YVGUI;

namespace {

/// How long a host may work, in milliseconds, after it has shown a dialog.
constexpr int kHostsWork = 2000;

/// \a size of Qt's pixels in the X server's, rounded as Qt rounds it.
QSize InServerPixels(const QSize& size, qreal ratio)
{
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

/// The size of the X server's screen, which is one monitor here.
QSize ServerScreenSize()
{
    xcb_connection_t* x = Server();
    const auto geometry =
        Xcb::TakeReply(xcb_get_geometry_reply(x, xcb_get_geometry(x, QX11Info::appRootWindow()), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

/// Waits until the window manager has handled all that was asked of it for \a dialog before, by a move
/// that it is asked for after: it handles requests in the order in which they come.
bool SettledByTheManager(YvDialog& dialog, const QPoint& nativePlace)
{
    if (!CatchUpWithServer(dialog))
        return false;
    RealMove(dialog, nativePlace);
    return QTest::qWaitFor([&] { return MovedTo(dialog, FromServerPixels(nativePlace)); });
}

/// Shows \a dialog, resizable, at 650 x 400, a size that ends in half a pixel of the server's at 1.5,
/// and waits until the window manager has placed it at (300, 300) of the server's pixels.
bool ShownSettled(YvDialog& dialog)
{
    dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
    dialog.resize(650, 400);
    dialog.move(200, 200);
    dialog.Show(nullptr);
    return QTest::qWaitForWindowExposed(&dialog) && SettledByTheManager(dialog, {300, 300});
}

/// Asks the window manager for \a size of the server's pixels for \a dialog, as the user's tools do.
void AskFromOutside(const YvDialog& dialog, const QSize& size)
{
    Xdotool(
        {"windowsize", QString::number(dialog.winId()), QString::number(size.width()), QString::number(size.height())});
}

/// A resizable dialog with content, as hosts make them.
void FillAsAHost(YvDialog& dialog)
{
    dialog.SetTitle("Playback: North gate");
    dialog.SetOpenDoubleClickTitle(true);
    dialog.GetCentralWidget()->setContentsMargins(8, 8, 8, 8);
    auto* content = new YvEmptyPage(dialog.GetCentralWidget(), EmptyVideo, SmallMode);
    content->SetLabShowText("Drag any edge.");
    content->SetDisplayBorder(false);
    dialog.AddCentralWidget(content);
    dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
}

} // namespace

class tst_DialogPixels : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheSizeItAsksFor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 400") << QSize(640, 400);
        QTest::newRow("650 x 401") << QSize(650, 401);
        QTest::newRow("651 x 403") << QSize(651, 403);
    }

    /// Shown, resized and maximised, the window has the server's pixels that Qt asked for: none
    /// fewer where a window manager sizes windows in steps, and none past the screen's edge.
    void keepsTheSizeItAsksFor()
    {
        QFETCH(QSize, size);
        YvDialog dialog;
        dialog.SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        dialog.resize(size);
        dialog.move(300, 300);
        dialog.Show(nullptr);
        QTRY_VERIFY(dialog.windowHandle()->isExposed());
        const qreal ratio = dialog.devicePixelRatioF();
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(size, ratio));
        QTRY_COMPARE(dialog.size(), size);

        dialog.resize(size + QSize(1, 1));
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(size + QSize(1, 1), ratio));

        dialog.SetWndMaxOrNormal();
        const QSize screen = dialog.screen()->availableGeometry().size();
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(screen, ratio).boundedTo(ServerScreenSize()));
        QTRY_COMPARE(dialog.size(), screen);
        QVERIFY(SettledByTheManager(dialog, {3, 3}));
        QCOMPARE(ServerSize(*dialog.windowHandle()), InServerPixels(screen, ratio).boundedTo(ServerScreenSize()));
        dialog.close();
    }

    /// A dialog with a host's content, run over the host's window, opens at the size that Qt asks for,
    /// and keeps it when it is moved.
    void opensAtItsSize()
    {
        QWidget host;
        host.resize(800, 500);
        Show(host);
        auto* dialog =
            new YvDialog("Playback", {640, 420}, &host, YvDialog::CloseButtonHint | YvDialog::MinMaxButtonsHint);
        FillAsAHost(*dialog);
        // As exec() shows it, centred over the host.
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->move(0, 0);
        dialog->setAttribute(Qt::WA_Moved, false);
        dialog->show();
        // As a host that sets limits once the dialog is up, or a layout that grows as the skin polishes it.
        dialog->setMinimumSize(300, 260);
        // The host goes on with its own work before its event loop runs again, while the window manager
        // takes the window with the hints that Qt wrote, and then moves it as asked.
        const QPoint moved(303, 201);
        RealMove(*dialog, moved);
        QElapsedTimer work;
        work.start();
        while (ServerOrigin(*dialog) != moved && work.elapsed() < kHostsWork) {
        }
        QTRY_VERIFY(dialog->windowHandle()->isExposed());
        const QSize wanted = InServerPixels({640, 420}, dialog->devicePixelRatioF());
        QVERIFY(SettledByTheManager(*dialog, moved + QPoint(3, 0)));
        QCOMPARE(ServerSize(*dialog->windowHandle()), wanted);
        QVERIFY(SettledByTheManager(*dialog, {300, 201}));
        QCOMPARE(ServerSize(*dialog->windowHandle()), wanted);
        QCOMPARE(dialog->size(), QSize(640, 420));
    }

    void keepsASizeAskedFromOutside_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(976, 600), QSize(977, 600), QSize(978, 600), QSize(974, 599), QSize(976, 601)})
            QTest::addRow("%d x %d", size.width(), size.height()) << size;
    }

    /// A size that another client asks the window manager for, such as the user's tool, is the one the
    /// window keeps, also where it lies within a step of the size that Qt asked for last.
    void keepsASizeAskedFromOutside()
    {
        QFETCH(QSize, size);
        YvDialog dialog;
        QVERIFY(ShownSettled(dialog));
        QCOMPARE(ServerSize(*dialog.windowHandle()), InServerPixels({650, 400}, dialog.devicePixelRatioF()));

        AskFromOutside(dialog, size);
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), size);
        QVERIFY(SettledByTheManager(dialog, {303, 300}));
        QCOMPARE(ServerSize(*dialog.windowHandle()), size);

        // Qt's own requests are still kept exact afterwards.
        dialog.resize(651, 403);
        const QSize asked = InServerPixels({651, 403}, dialog.devicePixelRatioF());
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), asked);
        QVERIFY(SettledByTheManager(dialog, {300, 300}));
        QCOMPARE(ServerSize(*dialog.windowHandle()), asked);
    }

    /// On a monitor that Qt does not scale, where its hints ask for steps of one, a size asked for from
    /// outside is kept too, whatever Qt wanted on the scaled monitor before.
    void keepsASizeAskedFromOutsideOnAnUnscaledMonitor()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto unscaled = std::find_if(screens.begin(), screens.end(),
                                           [](const QScreen* screen) { return screen->devicePixelRatio() == 1; });
        if (screens.size() < 2 || unscaled == screens.end() || screens.front()->devicePixelRatio() == 1)
            QSKIP("Needs a scaled first monitor beside an unscaled one");
        YvDialog dialog;
        QVERIFY(ShownSettled(dialog));
        const QSize scaled = InServerPixels({650, 400}, dialog.devicePixelRatioF());
        QCOMPARE(ServerSize(*dialog.windowHandle()), scaled);

        const QPoint there = (*unscaled)->geometry().topLeft() + QPoint(100, 100);
        dialog.move(there);
        QTRY_COMPARE(dialog.screen(), *unscaled);
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), QSize(650, 400));
        QVERIFY(SettledByTheManager(dialog, there + QPoint(3, 0)));

        const QSize outside = scaled + QSize(1, 0);
        AskFromOutside(dialog, outside);
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), outside);
        QVERIFY(SettledByTheManager(dialog, there));
        QCOMPARE(ServerSize(*dialog.windowHandle()), outside);
    }
};

YVGUI_TEST_MAIN(tst_DialogPixels)

#include "tst_DialogPixels.moc"
