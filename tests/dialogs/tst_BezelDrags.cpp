// Windows that the user drags by their title and stretches by their edges across the bezel of two
// monitors of different scales, with real input through the X server. Qt's coordinates jump at such a
// bezel; the X server's pixels do not, and neither does a window that the window manager moves.

#include "RealInput.h"
#include "ServerWindows.h"
#include "TestSupport.h"

#include <YvGui/dialogs/dialog/YvDialog.h>
#include <YvGui/dialogs/dialog/YvMessageBox.h>
#include <YvGui/dialogs/status/YvEmptyPage.h>
#include <YvGui/dialogs/window/YvBaseWindowTitle.h>

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <functional>

using namespace Test;
using namespace YVGUI;

namespace {

constexpr QSize kDialogSize(640, 420);
constexpr int kSteps = 20;

/// A window to drag, and the widget by which it is dragged.
struct Dragged
{
    std::unique_ptr<QWidget> window;
    QWidget* title = nullptr;
};

using MakeDragged = Dragged (*)();

YvDialog* ResizableDialog(QWidget* content)
{
    auto* dialog = new YvDialog(nullptr, YvDialog::CloseButtonHint | YvDialog::MinMaxButtonsHint);
    dialog->SetTitle("Playback: North gate");
    dialog->GetCentralWidget()->setContentsMargins(8, 8, 8, 8);
    content->setParent(dialog->GetCentralWidget());
    dialog->AddCentralWidget(content);
    dialog->SetSupportStretch(YvDialog::StretchByCornerAndEdge);
    dialog->resize(kDialogSize);
    return dialog;
}

QWidget* TitleOf(const QWidget* window)
{
    return window->findChild<YvBaseWindowTitle*>();
}

Dragged DialogWithAnEmptyPage()
{
    auto* page = new YvEmptyPage(nullptr, EmptyVideo, SmallMode);
    page->SetLabShowText("Drag any edge. The close button remembers the size.");
    page->SetDisplayBorder(false);
    YvDialog* dialog = ResizableDialog(page);
    return {std::unique_ptr<QWidget>(dialog), TitleOf(dialog)};
}

Dragged DialogWithALabel()
{
    YvDialog* dialog = ResizableDialog(new QLabel("North gate"));
    return {std::unique_ptr<QWidget>(dialog), TitleOf(dialog)};
}

Dragged MessageBox()
{
    auto* box = new YvMessageBox("Storage", "Disk 3 is almost full.", YvMessageBox::Ok);
    return {std::unique_ptr<QWidget>(box), TitleOf(box)};
}

/// A host's own frameless window with the library's title bar.
Dragged FramelessWindow()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setAutoFillBackground(true);
    auto* title = new YvBaseWindowTitle(window.get());
    title->setFixedHeight(40);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addStretch();
    window->resize(kDialogSize);
    return {std::move(window), title};
}

/// The X server's pixels of \a screen.
QRect ServerRect(const QScreen& screen)
{
    return {screen.geometry().topLeft(), screen.size() * screen.devicePixelRatio()};
}

QRect ServerGeometry(const QWidget& window)
{
    return {ServerOrigin(window), ServerSize(*window.windowHandle())};
}

QString Describe(const QRect& rect)
{
    return QString("%1 x %2 at (%3, %4)").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

/// Shows \a window with its top-left corner at \a origin in the server's pixels, and waits until Qt
/// has heard where the server has it.
void ShowAt(QWidget& window, const QPoint& origin)
{
    window.move(FromServerPixels(origin));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RealMove(window, origin);
    QTRY_COMPARE(ServerOrigin(window), origin);
    QTRY_VERIFY(MovedTo(window, FromServerPixels(origin)));
}

/// Where a window of \a size shows its top-left corner on the first monitor, wholly on it.
QPoint HomeOnTheFirstMonitor()
{
    const QScreen* first = QGuiApplication::screens().first();
    return first->devicePixelRatio() > 1 ? QPoint(0, 80) : QPoint(320, 300);
}

bool TwoMonitors()
{
    return QGuiApplication::screens().size() >= 2;
}

/// The logical size of \a window in the server's pixels of the screen Qt has it on.
QSize DeviceSize(const QWidget& window)
{
    return window.size() * window.windowHandle()->screen()->devicePixelRatio();
}

/// Drags the pointer, holding the left button, from \a from by \a distance in \a steps, all in the
/// server's pixels, after a first few pixels, as a hand's first moves, and asks \a check at each
/// step for what is wrong. Returns a description of each step where something was.
QStringList DragAndFollow(const QWidget& window, const QPoint& from, const QPoint& distance, int steps,
                          const std::function<QString(const QPoint& pointer)>& check)
{
    QStringList faults;
    PointAtNative(from, {"mousedown", "1"});
    const QPoint pixel(distance.x() < 0 ? -1 : 1, 0);
    PointAtNative(from + pixel);
    // Until the window manager holds the pointer, the drag is the window's own.
    (void)QTest::qWaitFor(PointerHeldElsewhere, 1000);
    // The manager starts to follow once the pointer has gone a few pixels further.
    for (int i = 2; i <= 12; ++i)
        PointAtNative(from + pixel * i);
    (void)QTest::qWaitFor([&] { return CatchUpWithServer(window) && check(from + pixel * 12).isEmpty(); }, 1000);
    for (int i = 1; i <= steps; ++i) {
        const QPoint pointer = from + distance * i / steps;
        PointAtNative(pointer);
        QString fault;
        // The window manager follows the pointer in its own time; a fault is what is left when it has.
        (void)QTest::qWaitFor(
            [&] {
                fault = CatchUpWithServer(window) ? check(pointer) : QString("no answer");
                return fault.isEmpty();
            },
            1000);
        if (!fault.isEmpty())
            faults << QString("step %1: %2").arg(i).arg(fault);
    }
    PointAtNative(from + distance, {"mouseup", "1"});
    return faults;
}

/// Whether the window manager may hold \a rect back from where the pointer takes it: an edge of it
/// lies within the manager's resistance of a monitor's edge.
bool Resisted(const QRect& rect)
{
    constexpr int kResistance = 12;
    const auto near = [](int a, int b) { return qAbs(a - b) <= kResistance; };
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect monitor = ServerRect(*screen);
        for (int edge : {monitor.left(), monitor.right() + 1}) {
            if (near(rect.left(), edge) || near(rect.right() + 1, edge))
                return true;
        }
        for (int edge : {monitor.top(), monitor.bottom() + 1}) {
            if (near(rect.top(), edge) || near(rect.bottom() + 1, edge))
                return true;
        }
    }
    return false;
}

/// Whether Qt's size of \a window is the one that the server has, at the scale of Qt's screen.
QString SizeFault(const QWidget& window)
{
    const QSize server = ServerSize(*window.windowHandle());
    // Qt gives an odd number of the server's pixels at scale 2 half a pixel more or less.
    const QSize apart = server - DeviceSize(window);
    const int ratio = qCeil(window.windowHandle()->screen()->devicePixelRatio());
    if (qAbs(apart.width()) < ratio && qAbs(apart.height()) < ratio)
        return {};
    return QString("%1 x %2 for %3 x %4 at the scale of its screen")
        .arg(server.width())
        .arg(server.height())
        .arg(window.width())
        .arg(window.height());
}

/// The pointer holds the window at \a grip of its server pixels, and the window has the scale of a
/// monitor that it lies on, all of it at the same scale.
QString Holds(const QWidget& window, const QPoint& grip, const QPoint& pointer)
{
    const QRect server = ServerGeometry(window);
    if (pointer - server.topLeft() != grip && !Resisted(server))
        return QString("the pointer at (%1, %2) over %3").arg(pointer.x()).arg(pointer.y()).arg(Describe(server));
    if (const QString fault = SizeFault(window); !fault.isEmpty())
        return fault;
    if (!ServerRect(*window.windowHandle()->screen()).intersects(server))
        return QString("%1 at the scale %2 of a monitor that it does not lie on")
            .arg(Describe(server))
            .arg(window.windowHandle()->screen()->devicePixelRatio());
    return {};
}

void AddWindows()
{
    QTest::addColumn<MakeDragged>("make");

    QTest::newRow("dialog with an empty-state page") << &DialogWithAnEmptyPage;
    QTest::newRow("dialog with a label") << &DialogWithALabel;
    QTest::newRow("message box") << &MessageBox;
    QTest::newRow("frameless window with a title bar") << &FramelessWindow;
}

} // namespace

Q_DECLARE_METATYPE(MakeDragged)

class tst_BezelDrags : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Out of the way of the windows, so that no hover starts a stretch before the test presses.
        PointAtNative({5, 1000});
    }

    void keepsThePointerOnItsTitleThereAndBack_data() { AddWindows(); }

    /// Dragged by its title onto the other monitor and back home, in steps as a hand moves.
    void keepsThePointerOnItsTitleThereAndBack()
    {
        QFETCH(MakeDragged, make);
        if (!TwoMonitors())
            QSKIP("One monitor");
        const QList<QScreen*> screens = QGuiApplication::screens();
        Dragged dragged = make();
        QWidget& window = *dragged.window;
        const QPoint home = HomeOnTheFirstMonitor();
        ShowAt(window, home);
        const QSize size = window.size();
        const QSize serverSize = ServerSize(*window.windowHandle());

        const QPoint grip = NativePoint(dragged.title, {80, dragged.title->height() / 2});
        const QPoint held = grip - ServerOrigin(window);
        const QPoint distance(1300, 0);
        const QStringList there = DragAndFollow(window, grip, distance, kSteps,
                                                [&](const QPoint& pointer) { return Holds(window, held, pointer); });
        QVERIFY2(there.isEmpty(), qPrintable(there.join("; ")));
        QTRY_COMPARE(window.windowHandle()->screen(), screens[1]);
        // At the other monitor's scale.
        QTRY_COMPARE(window.size(), size);
        QTRY_VERIFY2(SizeFault(window).isEmpty(), qPrintable(SizeFault(window)));

        // Taken again at the title's middle, which lies elsewhere in the server's pixels at this scale.
        const QPoint away = NativePoint(dragged.title, {80, dragged.title->height() / 2});
        const QPoint heldThere = away - ServerOrigin(window);
        const QStringList back = DragAndFollow(
            window, away, -distance, kSteps, [&](const QPoint& pointer) { return Holds(window, heldThere, pointer); });
        QVERIFY2(back.isEmpty(), qPrintable(back.join("; ")));
        QTRY_COMPARE(window.windowHandle()->screen(), screens[0]);
        QTRY_COMPARE(window.size(), size);
        QTRY_COMPARE(ServerSize(*window.windowHandle()), serverSize);
    }

    /// Maximised on the second monitor while it lies across the bezel, and restored.
    void restoresToWhereItStood()
    {
        if (!TwoMonitors())
            QSKIP("One monitor");
        const QScreen* second = QGuiApplication::screens()[1];
        Dragged dragged = DialogWithALabel();
        auto& dialog = static_cast<YvDialog&>(*dragged.window);
        ShowAt(dialog, ServerRect(*second).topLeft() + QPoint(120, 290));
        QTRY_COMPARE(dialog.windowHandle()->screen(), second);

        // Across the bezel by its title, most of it still on the second monitor.
        const QPoint grip = NativePoint(dragged.title, {200, dragged.title->height() / 2});
        const QPoint held = grip - ServerOrigin(dialog);
        const QStringList faults = DragAndFollow(dialog, grip, {-186, 0}, 6, [&](const QPoint& pointer) {
            return pointer - ServerOrigin(dialog) == held || Resisted(ServerGeometry(dialog)) ? QString()
                                                                                              : QString("let go");
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QTRY_COMPARE(dialog.windowHandle()->screen(), second);
        const QRect before = ServerGeometry(dialog);

        auto* maximize = dialog.findChild<QWidget*>("pMaxBtn");
        QVERIFY(maximize);
        RealClick(maximize, maximize->rect().center());
        QTRY_VERIFY(YvBaseWindowTitle::IsMaximizedWindow(&dialog));
        QTRY_COMPARE(ServerOrigin(dialog), ServerRect(*second).topLeft());
        auto* restore = dialog.findChild<QWidget*>("pReductionBtn");
        QVERIFY(restore);
        QTRY_VERIFY(CatchUpWithServer(dialog));
        RealClick(restore, restore->rect().center());
        QTRY_VERIFY(!YvBaseWindowTitle::IsMaximizedWindow(&dialog));
        QTRY_VERIFY2(ServerGeometry(dialog) == before,
                     qPrintable(Describe(ServerGeometry(dialog)) + ", not " + Describe(before)));
    }

    void stretchesWithThePointerToThePixel_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QPoint>("distance");

        // A corner as x (0 left, 1 right) and y (0 top, 1 bottom, -1 the middle of an edge). From the
        // second monitor across the bezel onto the first, and along it.
        QTest::newRow("bottom-left corner over the bezel") << QPoint(0, 1) << QPoint(-60, 20);
        QTest::newRow("top-left corner over the bezel") << QPoint(0, 0) << QPoint(-45, -30);
        QTest::newRow("left edge over the bezel") << QPoint(0, -1) << QPoint(-50, 0);
        QTest::newRow("top-right corner") << QPoint(1, 0) << QPoint(40, -25);
        QTest::newRow("right edge") << QPoint(1, -1) << QPoint(70, 0);
    }

    /// Stretched by a corner or an edge of the dialog itself: each moved side follows the pointer to
    /// the server's pixel, and the others stay.
    void stretchesWithThePointerToThePixel()
    {
        QFETCH(QPoint, corner);
        QFETCH(QPoint, distance);
        if (!TwoMonitors())
            QSKIP("One monitor");
        const QScreen* second = QGuiApplication::screens()[1];
        Dragged dragged = DialogWithAnEmptyPage();
        QWidget& dialog = *dragged.window;
        dialog.resize(480, 320);
        ShowAt(dialog, ServerRect(*second).topLeft() + QPoint(30, 100));
        QTRY_COMPARE(dialog.windowHandle()->screen(), second);
        QTRY_COMPARE(ServerSize(*dialog.windowHandle()), DeviceSize(dialog));
        const QRect start = ServerGeometry(dialog);

        // Inside the zone, a few pixels from the corner or from the middle of the edge.
        const QPoint local(corner.x() == 0 ? 6 : dialog.width() - 6, corner.y() == 0   ? 6
                                                                     : corner.y() == 1 ? dialog.height() - 6
                                                                                       : dialog.height() / 2);
        const QPoint press = start.topLeft() + local * second->devicePixelRatio();
        const auto wantedAt = [&](const QPoint& pointer) {
            const QPoint moved = pointer - press;
            QRect wanted = start;
            if (corner.x() == 0)
                wanted.setLeft(start.left() + moved.x());
            else
                wanted.setRight(start.right() + moved.x());
            if (corner.y() == 0)
                wanted.setTop(start.top() + moved.y());
            else if (corner.y() == 1)
                wanted.setBottom(start.bottom() + moved.y());
            return wanted;
        };
        // A manager that waits for the window to draw each size may be a move behind, never ahead; at
        // a monitor's edge it may hold the window back.
        const QStringList faults = DragAndFollow(dialog, press, distance, 6, [&](const QPoint& pointer) {
            const QRect server = ServerGeometry(dialog);
            const QRect wanted = wantedAt(pointer);
            return ((wanted | start).contains(server) && server.contains(start & wanted)) || Resisted(server)
                       ? QString()
                       : QString("%1, beyond %2").arg(Describe(server), Describe(wanted));
        });
        const QRect wanted = wantedAt(press + distance);
        QTRY_VERIFY2(ServerGeometry(dialog) == wanted || Resisted(ServerGeometry(dialog)),
                     qPrintable(Describe(ServerGeometry(dialog)) + ", not " + Describe(wanted)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // Qt has the size that the server has, at the scale of the screen it has the window on.
        QTRY_VERIFY2(SizeFault(dialog).isEmpty(), qPrintable(SizeFault(dialog)));
    }
};

YVGUI_TEST_MAIN(tst_BezelDrags)

#include "tst_BezelDrags.moc"
