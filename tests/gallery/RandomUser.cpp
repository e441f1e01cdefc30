/*
 * Feeds random input to a window and to the pop-ups and modal dialogs that open over it. Run
 * repeats Step, which picks a window and lets Act send it one event. When such an event blocks in
 * a nested event loop, a timer keeps posting further steps there, and these use up the same count
 * of remaining events.
 */
#include "RandomUser.h"

#include "TestSupport.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

const char* const kUrlSchemes[] = {"http", "https", "file", "mailto"};

constexpr Qt::Key kKeys[] = {
    Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Left,     Qt::Key_Right,   Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,  Qt::Key_End,       Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_0,       Qt::Key_1,      Qt::Key_5,      Qt::Key_9,     Qt::Key_A,         Qt::Key_V,
    Qt::Key_X,        Qt::Key_Z,       Qt::Key_Period, Qt::Key_Minus,  Qt::Key_Colon,
};

} // namespace

RandomUser::RandomUser(QWidget& window, quint32 seed)
    : m_window(window)
    , m_random(seed)
{
    // The handlers are global and call the slot by its name, so it must stay a slot called
    // IgnoreUrl, and the destructor must unset them.
    for (const char* scheme : kUrlSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "IgnoreUrl");
}

RandomUser::~RandomUser()
{
    for (const char* scheme : kUrlSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void RandomUser::Run(int count)
{
    // While an event blocks in exec(), the user carries on from within that inner loop.
    QTimer innerLoopTimer;
    connect(&innerLoopTimer, &QTimer::timeout, this, [this] {
        // Step records the loop level it runs at, so a higher level now means that its event is
        // blocked in exec(). The step is queued because a timer does not fire again while its own
        // timeout is being handled: a direct call that blocked in yet another exec() would silence
        // it.
        if (QThread::currentThread()->loopLevel() > m_loopLevel)
            QMetaObject::invokeMethod(this, &RandomUser::Step, Qt::QueuedConnection);
    });
    innerLoopTimer.start(1);

    for (m_remaining = count; m_remaining > 0;) {
        Step();
        QCoreApplication::processEvents();
        Test::FlushDeletes();
    }
    ReleaseButton();
    CloseOtherWindows();
}

void RandomUser::Step()
{
    const QScopedValueRollback<int> level(m_loopLevel, QThread::currentThread()->loopLevel());
    // Once the count is used up, steps in an inner loop only close windows, so that each blocked
    // exec() can return and Run can finish.
    if (m_remaining-- > 0)
        Act(ChooseWindow());
    else
        CloseOtherWindows();
}

void RandomUser::Act(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    const QPoint point = ChoosePoint(window);
    const Qt::MouseButton button = m_random.bounded(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    // In two halves, because the press may open or close a window.
    const auto click = [&] {
        // Set before the press, which may block in exec(). A step inside that loop can then
        // release the button, and the release below finds nothing held and sends nothing.
        m_heldButton = button;
        QTest::mousePress(handle, button, {}, point);
        ReleaseButton(point);
    };

    // While a button is held, 0 to 24 still moves the mouse, which makes a drag, and 25 to 99
    // releases the button whatever else the number stands for.
    const int dice = m_random.bounded(100);
    if (dice < 25) {
        QTest::mouseMove(handle, point);
    } else if (m_heldButton != Qt::NoButton) {
        ReleaseButton(point);
    } else if (dice < 55) {
        click();
    } else if (dice < 60) {
        QTest::mouseDClick(handle, button, {}, point);
    } else if (dice < 68) {
        m_heldButton = button;
        QTest::mousePress(handle, button, {}, point);
    } else if (dice < 76) {
        QWidget* target = window->childAt(point) ? window->childAt(point) : window;
        Test::Wheel(target, target->mapFrom(window, point), m_random.bounded(2) ? 1 : -1);
    } else if (dice < 98) {
        PressKey(handle);
    } else if (dice < 99) {
        m_window.resize(m_random.bounded(200, 1400), m_random.bounded(200, 1000));
    } else {
        m_window.hide();
        m_window.show();
    }
}

void RandomUser::PressKey(QWindow* window)
{
    const Qt::Key key = kKeys[m_random.bounded(int(std::size(kKeys)))];
    const Qt::KeyboardModifiers modifiers = m_random.bounded(6) == 0 ? Qt::ControlModifier : Qt::NoModifier;
    // The press may close a menu that then deletes itself.
    const QPointer<QWindow> alive(window);
    QTest::keyPress(window, key, modifiers);
    if (alive)
        QTest::keyRelease(window, key, modifiers);
}

void RandomUser::ReleaseButton(const QPoint& point)
{
    // Cleared before the release is sent, as that may block in exec() too and an inner step must
    // not release again.
    if (const Qt::MouseButton button = std::exchange(m_heldButton, Qt::NoButton); button != Qt::NoButton)
        QTest::mouseRelease(ChooseWindow()->windowHandle(), button, {}, point);
}

QWidget* RandomUser::ChooseWindow()
{
    QWidget* top = QApplication::activePopupWidget();
    if (!top)
        top = QApplication::activeModalWidget();
    if (!top)
        return &m_window;

    // Random input must never reach a file dialog, which can rename and delete real files.
    if (qobject_cast<QFileDialog*>(top) || m_random.bounded(12) == 0) {
        // One draw in twelve also ends up here for other windows, so one that random input cannot
        // dismiss does not hold the user for long.
        CloseOtherWindows();
        return &m_window;
    }
    return top;
}

QPoint RandomUser::ChoosePoint(QWidget* window)
{
    // Aiming at a widget first gives small controls as much attention as large ones.
    QList<QWidget*> targets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Dialogs and menus can be children too, but their points lie in another window.
        if (child->isVisible() && child->window() == window)
            targets << child;
    }
    const QWidget* target = targets.at(m_random.bounded(targets.size()));
    // A layout with less room than its margins gives out negative sizes.
    const QSize size = target->size().expandedTo({0, 0});
    const QPoint point =
        target->mapTo(window, {m_random.bounded(size.width() + 1), m_random.bounded(size.height() + 1)});
    // A scrolled child can reach past the window: in one 200 wide, x 260 becomes 199.
    return {qBound(1, point.x(), window->width() - 1), qBound(1, point.y(), window->height() - 1)};
}

void RandomUser::CloseOtherWindows()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(all.begin(), all.end())) {
        // The pointers are guarded because closing one window may delete others, or itself. One
        // that refuses to close is hidden instead, which it cannot refuse.
        if (window && window != &m_window && window->isVisible() && !window->close() && window)
            window->hide();
    }
}
