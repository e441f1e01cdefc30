// The follow widget under a real window manager, which alone decides how windows stack.

#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>

#include <QFrame>
#include <QProcess>

#include <xcb/xcb.h>

#include <memory>

using namespace Test;
using namespace YVGUI;

namespace {

/// The managed windows as the window manager stacks them, the lowest first.
QVector<WId> StackingOrder()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    xcb_connection_t* x = connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    constexpr char kName[] = "_NET_CLIENT_LIST_STACKING";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, true, sizeof kName - 1, kName), nullptr), free);
    if (!atom)
        return {};
    constexpr uint32_t kMostWindows = 4096;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> list(
        xcb_get_property_reply(x, xcb_get_property(x, false, root, atom->atom, XCB_ATOM_WINDOW, 0, kMostWindows),
                               nullptr),
        free);
    if (!list)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    return QVector<WId>(windows, windows + xcb_get_property_value_length(list.get()) / sizeof(xcb_window_t));
}

/// Whether the window manager stacks \a upper above \a lower.
bool StandsAbove(const QWidget& upper, const QWidget& lower)
{
    const QVector<WId> order = StackingOrder();
    const int up = order.indexOf(upper.winId());
    const int down = order.indexOf(lower.winId());
    return up >= 0 && down >= 0 && up > down;
}

/// Whether \a upper stands above \a lower and stays there while the window manager and the
/// application answer each other. A raise comes back in a few rounds, so one look may come too early.
bool StaysAbove(const QWidget& upper, const QWidget& lower)
{
    constexpr int kLooks = 10;
    constexpr int kRoundMs = 20;
    for (int look = 0; look < kLooks; ++look) {
        if (!StandsAbove(upper, lower))
            return false;
        QTest::qWait(kRoundMs);
    }
    return true;
}

/// A real click, which the window manager sees and answers by raising the window under the pointer.
void ClickAt(const QPoint& global)
{
    const QStringList arguments{"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"};
    if (QProcess::execute("xdotool", arguments) != 0)
        qFatal("xdotool failed");
}

QRect FollowedRect(const YvDialog& dialog, int bottomHeight)
{
    const QFrame* frame = dialog.GetCentralWidget();
    return {frame->mapToGlobal({}), frame->size() - QSize(0, bottomHeight)};
}

} // namespace

class tst_FollowWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_host.emplace();
        m_host->setGeometry(100, 100, 900, 700);
        Show(*m_host);
    }

    void cleanup() { m_host.reset(); }

    void staysAboveItsDialog_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("ownWidget");

        QTest::newRow("modeless, made by the dialog") << false << false;
        QTest::newRow("modal, made by the dialog") << true << false;
        QTest::newRow("modal, the host's widget") << true << true;
    }

    void staysAboveItsDialog()
    {
        QFETCH(bool, modal);
        QFETCH(bool, ownWidget);

        auto* dialog = new YvDialog(&*m_host);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(modal);
        dialog->resize(520, 400);
        dialog->SetBottomHeight(40);
        QWidget* follower = dialog->GetCentralWidgetEx();
        if (ownWidget) {
            follower = new QWidget(dialog);
            dialog->AddCentralWidget(follower, true);
        }
        follower->setAutoFillBackground(true);

        dialog->Show(&*m_host);
        QTRY_VERIFY(follower->isVisible());
        QTRY_VERIFY(dialog->windowHandle()->isExposed());
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        QVERIFY(StandsAbove(*dialog, *m_host));

        // Each way of raising the dialog again brings the follower along.
        ClickAt(dialog->mapToGlobal(QPoint(dialog->width() / 2, 20)));
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        ClickAt(m_host->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        dialog->raise();
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        QCOMPARE(QApplication::activeWindow(), modal ? dialog : &*m_host);

        dialog->move(dialog->pos() + QPoint(60, 40));
        QTRY_COMPARE(follower->geometry(), FollowedRect(*dialog, 40));
        QVERIFY(StaysAbove(*follower, *dialog));

        dialog->hide();
        QTRY_VERIFY(!follower->isVisible());
        dialog->Show(&*m_host);
        QTRY_VERIFY(follower->isVisible());
        QTRY_VERIFY(StaysAbove(*follower, *dialog));
        dialog->close();
    }

private:
    std::optional<QWidget> m_host;
};

YVGUI_TEST_MAIN(tst_FollowWindow)

#include "tst_FollowWindow.moc"
