// Bubbles beside the bezel between two monitors of different scales, as the X server shows them.

#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/controls/popups/PopOverGeometry_p.h>

#include <QPushButton>
#include <QScreen>
#include <QWindow>

using namespace Test;
using namespace YVGUI;

namespace {

/// Qt gives a window the scale of the screen under its middle and keeps its size in the server's
/// pixels, so a bubble across the bezel changes its size with each crossing, and is placed again.
/// A few such changes are the most that it may take to settle.
constexpr int kFewResizes = 4;
/// Beyond this the bubble is taken for caught in that loop and hidden, which ends it.
constexpr int kEndlessResizes = 40;
constexpr QSize kTargetSize(80, 30);

/// Counts the resizes of a bubble, and hides one that keeps resizing.
class ResizeCount : public QObject
{
public:
    explicit ResizeCount(QWidget* bubble)
        : m_bubble(bubble)
    {
        bubble->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && ++count > kEndlessResizes)
            m_bubble->hide();
        return false;
    }

    int count = 0;

private:
    QWidget* const m_bubble;
};

/// The rectangle of the server's pixels that \a screen covers.
QRect OnServer(const QScreen* screen)
{
    return {screen->geometry().topLeft(), screen->geometry().size() * screen->devicePixelRatio()};
}

QRect ServerRect(const QWidget& window)
{
    return {ServerOrigin(window), ServerSize(*window.windowHandle())};
}

/// What a bubble points at, in the server's pixels: the point that Qt's coordinates take for the middle,
/// and the size.
struct ServerTarget
{
    QPoint center;
    QSize size;
    QRect rect;
};

/// Where a bubble of \a size goes on \a screen at \a position beside \a target, in the server's pixels.
QRect Ideal(const ServerTarget& target, const QSize& size, YvPopOver::ShowPosition position, const QScreen* screen)
{
    const QPoint corner = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    const QPointF center = corner + (target.center - corner) / ratio;
    const QPoint place =
        PopOverGeometry::GetShowPoint({center.toPoint(), (QSizeF(target.size) / ratio).toSize()}, size, position);
    return {corner + (place - corner) * ratio, size * ratio};
}

/// The same, moved as little as it takes to lie on the screen.
QRect Beside(const ServerTarget& target, const QSize& size, YvPopOver::ShowPosition position, const QScreen* screen)
{
    QRect onServer = Ideal(target, size, position, screen);
    const QRect room = OnServer(screen);
    onServer.moveLeft(qBound(room.left(), onServer.left(), room.right() + 1 - onServer.width()));
    onServer.moveTop(qBound(room.top(), onServer.top(), room.bottom() + 1 - onServer.height()));
    return onServer;
}

QString Describe(const QRect& rect)
{
    return QString("(%1, %2) %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// A frameless window with a target \a fromBezel of the server's pixels beside the bezel: left of it
/// in a window that reaches across, as a host's wide window does, or right of it.
struct Stage
{
    Stage(bool leftOfBezel, int fromBezel)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const QScreen* own = screens.at(leftOfBezel ? 0 : 1);
        const qreal ratio = own->devicePixelRatio();
        const int bezel = screens.at(1)->geometry().x();
        const QPoint corner = own->geometry().topLeft();
        // The target's left edge, and its middle at half the height of the lower monitor.
        const int serverX = leftOfBezel ? bezel - fromBezel - kTargetSize.width() * ratio : bezel + fromBezel;
        const QPoint onServer(serverX, 500 - kTargetSize.height() * ratio / 2);
        constexpr int kMargin = 100;
        window.setGeometry(QRect(corner + (onServer - corner) / ratio - QPoint(kMargin, kMargin),
                                 kTargetSize + QSize(2 * kMargin, 2 * kMargin)));
        target.setGeometry(QRect(QPoint(kMargin, kMargin), kTargetSize));
        Show(window);
    }

    ServerTarget TargetOnServer() const
    {
        const qreal ratio = window.devicePixelRatioF();
        const QPoint origin = ServerOrigin(window);
        return {origin + target.geometry().center() * ratio, target.size() * ratio,
                QRect(origin + target.pos() * ratio, target.size() * ratio)};
    }

    QWidget window{nullptr, Qt::FramelessWindowHint};
    QPushButton target{&window};
};

} // namespace

class tst_PopOverScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() != 2 || screens.at(0)->devicePixelRatio() == screens.at(1)->devicePixelRatio())
            QSKIP("This test needs two monitors of different scales side by side");
    }

    void settlesWhollyOnOneMonitor_data()
    {
        QTest::addColumn<bool>("leftOfBezel");
        QTest::addColumn<int>("fromBezel");
        QTest::addColumn<int>("position");
        // Near enough for the bubble to reach across at every position, and so far that at some it
        // has no room beside its target on either side.
        for (const int distance : {40, 200}) {
            for (const bool left : {true, false}) {
                for (int position = YvPopOver::Top; position <= YvPopOver::BottomCustom; ++position) {
                    QTest::addRow("%d pixels %s of the bezel, at %d", distance, left ? "left" : "right", position)
                        << left << distance << position;
                }
            }
        }
    }

    void settlesWhollyOnOneMonitor()
    {
        QFETCH(bool, leftOfBezel);
        QFETCH(int, fromBezel);
        QFETCH(int, position);
        const auto at = YvPopOver::ShowPosition(position);
        Stage stage(leftOfBezel, fromBezel);
        const ServerTarget target = stage.TargetOnServer();
        const QScreen* own = stage.window.windowHandle()->screen();

        auto* bubble = new YvPopOver(&stage.target);
        bubble->SetTriggerAction(YvPopOver::Manual);
        ResizeCount resizes(bubble);
        bubble->ShowPopOver(at);
        QVERIFY(QTest::qWaitForWindowExposed(bubble));

        // Then it grows, and is placed again at its new size.
        for (const QSize& size : {QSize(304, 96), QSize(420, 150)}) {
            if (bubble->size() != size) {
                resizes.count = 0;
                bubble->resize(size);
            }
            const QScreen* screen = nullptr;
            const auto settled = [&] {
                screen = bubble->windowHandle()->screen();
                return CatchUpWithServer(*bubble) && OnServer(screen).contains(ServerRect(*bubble));
            };
            QTRY_VERIFY2(settled(), qPrintable(Describe(ServerRect(*bubble))));
            const int count = resizes.count;
            QVERIFY(CatchUpWithServer(*bubble));
            QCOMPARE(resizes.count, count);
            QVERIFY2(count <= kFewResizes, qPrintable(QString::number(count)));
            QVERIFY(bubble->isVisible());

            QCOMPARE(bubble->size(), size);
            QCOMPARE(bubble->devicePixelRatioF(), screen->devicePixelRatio());
            const QRect shown = ServerRect(*bubble);
            const QRect beside = Beside(target, size, at, screen);
            QVERIFY2(qAbs(shown.x() - beside.x()) <= 1 && qAbs(shown.y() - beside.y()) <= 1,
                     qPrintable(Describe(shown) + " in place of " + Describe(beside)));
            // One that its target's monitor holds wholly stays there, and none covers its target where
            // a monitor has room for it beside the target.
            if (OnServer(own).contains(Ideal(target, size, at, own)))
                QCOMPARE(screen, own);
            const auto roomBeside = [&](const QScreen* other) {
                return !Beside(target, size, at, other).intersects(target.rect);
            };
            const QList<QScreen*> screens = QGuiApplication::screens();
            if (std::any_of(screens.begin(), screens.end(), roomBeside))
                QVERIFY2(!shown.intersects(target.rect),
                         qPrintable(Describe(shown) + " over " + Describe(target.rect)));
        }
    }
};

YVGUI_TEST_MAIN(tst_PopOverScreens)

#include "tst_PopOverScreens.moc"
