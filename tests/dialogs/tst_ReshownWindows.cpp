// Where Qt believes a frameless window that is closed and opened again over a host that has moved,
// under a real window manager.

#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <QScreen>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

using namespace Test;
using namespace YVGUI;

namespace {

constexpr int kOpenings = 6;
const QPoint kHostStart(60, 40);
const QPoint kHostStep(37, 23);

/// Where the X server has the top-left corner of \a window.
QPoint OnScreen(const QWidget& window)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    xcb_connection_t* x = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, xcb_window_t(window.winId()), root, 0, 0),
                                        nullptr),
        free);
    return origin ? QPoint(origin->dst_x, origin->dst_y) : QPoint(-1, -1);
}

using WindowMaker = std::function<QWidget*(QWidget* host)>;

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class tst_ReshownWindows : public QObject
{
    Q_OBJECT

private slots:
    void believedWhereTheServerHasIt_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("dialog") << WindowMaker([](QWidget* host) {
            auto* dialog = new YvDialog(host);
            dialog->resize(360, 240);
            return dialog;
        });
        QTest::newRow("image viewer") << WindowMaker([](QWidget* host) {
            auto* viewer = new YvImageViewer(host);
            viewer->SetSize(QSize(480, 320));
            return viewer;
        });
    }

    void believedWhereTheServerHasIt()
    {
        QFETCH(WindowMaker, make);
        QWidget host;
        host.setGeometry(QRect(kHostStart, QSize(700, 500)));
        Show(host);
        QWidget* window = make(&host);

        QPoint last(-1, -1);
        for (int opening = 0; opening < kOpenings; ++opening) {
            const QPoint hostPlace = kHostStart + opening * kHostStep;
            host.move(hostPlace);
            QTRY_COMPARE(host.pos(), hostPlace);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));

            QTRY_COMPARE(window->mapToGlobal(QPoint()), OnScreen(*window));
            QCOMPARE(window->pos(), OnScreen(*window));
            // Each opening is centred over the host anew.
            QVERIFY(OnScreen(*window) != last);
            last = OnScreen(*window);
            QVERIFY(host.frameGeometry().contains(window->geometry()));
            window->hide();
            QTRY_VERIFY(!window->windowHandle()->isExposed());
        }
    }
};

YVGUI_TEST_MAIN(tst_ReshownWindows)

#include "tst_ReshownWindows.moc"
