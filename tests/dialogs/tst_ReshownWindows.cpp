// Where frameless windows that are closed and opened again stand, and where Qt believes them, under a
// real window manager, on scaled screens and on monitors of different scales.

#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/tabs/viewer/YvImageViewer.h>

#include <QScreen>

#include <functional>

using namespace Test;
using namespace YVGUI;

namespace {

constexpr int kOpenings = 6;
const QPoint kHostStart(60, 40);
const QPoint kHostStep(37, 23);
const QSize kHostSize(560, 360);

using WindowMaker = std::function<QWidget*(QWidget* host)>;

/// Whether \a window is centred over \a area, but for rounding.
bool IsCentredOver(const QRect& window, const QRect& area)
{
    const QPoint offset = window.center() - area.center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

QByteArray Describe(const QWidget& window, const QWidget& host)
{
    QString text;
    QDebug(&text) << "window" << window.geometry() << "on the server" << OnServer(window) << "host" << OnServer(host);
    return text.toUtf8();
}

/// Whether Qt believes \a window where the X server has it.
bool BelievedWhereItIs(const QWidget& window)
{
    const QPoint onServer = OnServer(window).topLeft();
    return window.pos() == onServer && window.mapToGlobal(QPoint()) == onServer;
}

/// Whether \a window stands at \a place, both for the X server and for Qt, and stays there while
/// the window manager and the application answer each other. Qt is asked only once it has read
/// what the server told it up to then: a notice may still be on its way when the server has moved
/// the window.
bool StaysAt(const QWidget& window, const QPoint& place)
{
    constexpr int kLooks = 10;
    constexpr int kRoundMs = 20;
    for (int look = 0; look < kLooks; ++look) {
        if (OnServer(window).topLeft() != place || !CatchUpWithServer(window) || !BelievedWhereItIs(window))
            return false;
        QTest::qWait(kRoundMs);
    }
    return true;
}

void ShowAndWait(QWidget* window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void HideAndWait(QWidget* window)
{
    window->hide();
    QTRY_VERIFY(!window->windowHandle()->isExposed());
}

/// When a host moves a window of its own.
enum class Moment { BeforeShowing, WhileShowing, AfterShowing };

/// Moves a window to a place as it is first shown, as a host's filter of its events may.
class MoveOnFirstShow : public QObject
{
public:
    MoveOnFirstShow(QWidget* window, const QPoint& place)
        : m_place(place)
    {
        if (place != QPoint(-1, -1))
            window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            static_cast<QWidget*>(watched)->move(m_place);
        }
        return false;
    }

private:
    const QPoint m_place;
};

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class tst_ReshownWindows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // On a desktop of several monitors, the host starts on the last, which a test scales.
        const QRect room = QGuiApplication::screens().constLast()->availableGeometry();
        m_host = std::make_unique<QWidget>();
        m_host->setGeometry(QRect(room.topLeft() + kHostStart, kHostSize));
        Show(*m_host);
    }

    void cleanup() { m_host.reset(); }

    void openingsStandWhereQtBelieves_data() { AddWindows(); }

    void openingsStandWhereQtBelieves()
    {
        QFETCH(WindowMaker, make);
        QFETCH(bool, overFrame);
        QWidget* window = make(m_host.get());
        const QPoint start = m_host->pos();
        for (int opening = 0; opening < kOpenings; ++opening) {
            const QPoint hostPlace = start + opening * kHostStep;
            m_host->move(hostPlace);
            QTRY_VERIFY(MovedTo(*m_host, hostPlace));
            ShowAndWait(window);

            QTRY_VERIFY2(BelievedWhereItIs(*window), Describe(*window, *m_host));
            QVERIFY2(m_host->frameGeometry().contains(OnServer(*window)), Describe(*window, *m_host));
            // Each opening is centred over the host anew.
            const QRect hostArea = overFrame ? m_host->frameGeometry() : OnServer(*m_host);
            QVERIFY2(IsCentredOver(OnServer(*window), hostArea), Describe(*window, *m_host));
            HideAndWait(window);
        }
    }

    void keepsWhereTheHostPutsIt_data() { AddWindows(); }

    void keepsWhereTheHostPutsIt()
    {
        QFETCH(WindowMaker, make);
        for (const Moment moment : {Moment::BeforeShowing, Moment::WhileShowing, Moment::AfterShowing}) {
            const std::unique_ptr<QWidget> window(make(m_host.get()));
            const QPoint place = m_host->pos() + QPoint(90, 80);
            MoveOnFirstShow mover(window.get(), moment == Moment::WhileShowing ? place : QPoint(-1, -1));
            for (int opening = 0; opening < 3; ++opening) {
                if (opening == 0 && moment == Moment::BeforeShowing)
                    window->move(place);
                window->show();
                if (opening == 0 && moment == Moment::AfterShowing)
                    window->move(place);
                QVERIFY(QTest::qWaitForWindowExposed(window.get()));
                QTRY_COMPARE(OnServer(*window).topLeft(), place);
                QVERIFY2(StaysAt(*window, place), Describe(*window, *m_host));
                HideAndWait(window.get());
                // The host's own place stands at later openings too, wherever the host has gone.
                m_host->move(m_host->pos() + kHostStep);
            }
        }
    }

    void resizableDialogKeepsItsSize()
    {
        const QSize asked(425, 324);
        auto* dialog = new YvDialog(m_host.get());
        dialog->resize(asked);
        dialog->SetSupportStretch(YvDialog::StretchByCornerAndEdge);
        QSize first;
        for (int opening = 0; opening < kOpenings; ++opening) {
            ShowAndWait(dialog);
            QTRY_VERIFY2(BelievedWhereItIs(*dialog), Describe(*dialog, *m_host));
            if (opening == 0) {
                // At 1.5, Qt asks the window manager for steps of two device pixels, counted from
                // the minimum size, so that half the sizes are a little out of reach.
                first = dialog->size();
                const QSize lost = asked - first;
                QVERIFY2(lost.width() >= 0 && lost.width() <= 1 && lost.height() >= 0 && lost.height() <= 1,
                         Describe(*dialog, *m_host));
            }
            QCOMPARE(dialog->size(), first);
            QVERIFY2(IsCentredOver(OnServer(*dialog), OnServer(*m_host)), Describe(*dialog, *m_host));
            // As the close button does, with the animation that shrinks and fades it.
            dialog->reject();
            QTRY_VERIFY(!dialog->isVisible());
            QTRY_VERIFY(!dialog->windowHandle()->isExposed());
        }
    }

private:
    static void AddWindows()
    {
        QTest::addColumn<WindowMaker>("make");
        // The viewer is centred over the host with its frame, a dialog over what the host shows.
        QTest::addColumn<bool>("overFrame");
        QTest::newRow("dialog") << WindowMaker([](QWidget* host) {
            auto* dialog = new YvDialog(host);
            dialog->resize(360, 240);
            return dialog;
        }) << false;
        QTest::newRow("image viewer") << WindowMaker([](QWidget* host) {
            auto* viewer = new YvImageViewer(host);
            viewer->SetSize(QSize(400, 280));
            return viewer;
        }) << true;
    }

    std::unique_ptr<QWidget> m_host;
};

YVGUI_TEST_MAIN(tst_ReshownWindows)

#include "tst_ReshownWindows.moc"
