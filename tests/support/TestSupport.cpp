/*
 * Runs a Qt test in a controlled setting and drives its widgets as a user would. The environment
 * is pinned before QApplication starts, then the style is loaded, then a window is shown, and only
 * then can input reach it, because the input helpers work on the native window that showing
 * creates. Under X11, waiting rests on a marked message that travels to the server and back
 * through Qt's event queue. Warnings go through a message handler into one log shared by the whole
 * process. The remaining helpers compare pixels, read and write files, and damage bytes at random.
 */
#include "TestSupport.h"

#include <YvGui/platform/Xcb_p.h>
#include <YvGui/theme/services/YvDir.h>
#include <YvGui/theme/services/YvMouseButtonPressFilter.h>

#include <QAbstractNativeEventFilter>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QWheelEvent>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cmath>
#include <ctime>

using namespace YVGUI;

namespace Test {

namespace {

// Serves both as the filter rule that turns these reports on and as the name that CollectWarning
// compares, so the two cannot drift apart.
constexpr char kResourceCategory[] = "yvgui.resources";

// Lives outside Warnings because a Qt message handler is a plain function and can carry no object
// of its own.
struct WarningLog
{
    // Guards the lines, since Qt calls the handler on whichever thread logs.
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previousHandler = nullptr;
};

WarningLog& Log()
{
    static WarningLog log;
    return log;
}

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A fatal message goes to the earlier handler, so that its text is still reported before Qt
    // aborts the program.
    if (type == QtFatalMsg)
        return Log().previousHandler(type, context, text);

    const bool offscreenLimit = text.startsWith("This plugin does not support");
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    // Reports of the resource category are kept at every level below fatal, debug included. Other
    // debug and info messages are dropped, not printed.
    if ((warning && !offscreenLimit) || qstrcmp(context.category, kResourceCategory) == 0) {
        const QMutexLocker lock(&Log().mutex);
        Log().lines << text;
    }
}

QPoint InWindow(const QWidget* widget, const QPoint& position)
{
    return widget->mapTo(widget->window(), position);
}

/// As long as a test waits for a window, for a machine busy with other tests.
constexpr int kBusyMachineMs = 30000;

/// Tells when Qt hands on a message that the application sent itself through the X server: by then,
/// Qt has handled every event that the server sent before it.
class ServerMark : public QAbstractNativeEventFilter
{
public:
    // Creates the atom if the server has none of that name yet. The length passed leaves out the
    // terminating zero, which X does not expect.
    ServerMark()
    {
        xcb_connection_t* x = QX11Info::connection();
        constexpr char kName[] = "_YVGUI_TEST_MARK";
        const auto atom =
            Xcb::TakeReply(xcb_intern_atom_reply(x, xcb_intern_atom(x, false, sizeof kName - 1, kName), nullptr));
        m_type = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        qApp->installNativeEventFilter(this);
    }

    ~ServerMark() override { qApp->removeNativeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ServerMark)

    /// Sends a mark to \a window, one of this application's, and waits until Qt hands it on.
    bool RoundTrip(const QWindow& window)
    {
        xcb_client_message_event_t mark{};
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = xcb_window_t(window.winId());
        mark.type = m_type;
        // The number tells marks apart. If mark 1 times out and mark 2 is then sent, a late mark 1
        // sets m_seen to 1 and the second wait goes on until 2 arrives.
        mark.data.data32[0] = ++m_sent;
        // With no mask, the server sends it to the client that made the window.
        xcb_connection_t* x = QX11Info::connection();
        xcb_send_event(x, false, mark.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
        // xcb only buffers the request, so it must be flushed before the wait.
        xcb_flush(x);
        return QTest::qWaitFor([this] { return m_seen == m_sent; }, kBusyMachineMs);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        // The type name has to be checked first: only under that name does the message point to an
        // xcb event.
        if (eventType != "xcb_generic_event_t"
            || Xcb::EventType(static_cast<xcb_generic_event_t*>(message)) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* event = static_cast<const xcb_client_message_event_t*>(message);
        if (event->type != m_type)
            return false;
        m_seen = event->data.data32[0];
        // Returning true keeps the mark from going further into Qt, which has no use for it.
        return true;
    }

private:
    xcb_atom_t m_type = XCB_ATOM_NONE;
    uint32_t m_sent = 0;
    uint32_t m_seen = 0;
};

/// Whether the X server's input focus lies in \a window or in one of its descendants.
bool FocusIsIn(const QWindow& window)
{
    xcb_connection_t* x = QX11Info::connection();
    const auto focus = Xcb::TakeReply(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    xcb_window_t at = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    const xcb_window_t root = QX11Info::appRootWindow();
    // Climbs from the focused window towards the root, with one question to the server for each
    // level. "None" and "pointer root" are special values rather than windows, so they end the
    // climb, as does a window that vanishes on the way.
    while (at != XCB_WINDOW_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT && at != root) {
        if (at == xcb_window_t(window.winId()))
            return true;
        const auto tree = Xcb::TakeReply(xcb_query_tree_reply(x, xcb_query_tree(x, at), nullptr));
        at = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
    }
    return false;
}

} // namespace

Environment::Environment()
{
    SetTimeZone("UTC");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(m_home.path()));
    // A value that is already set wins, which is how a run picks a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    YvDir::SetLocalDataDirPath(m_home.path());
}

// Environment is the first base, so its constructor has set the variables and attributes by the
// time QApplication reads them to choose its platform.
Application::Application(int& argc, char* argv[])
    : QApplication(argc, argv)
{
}

Application::~Application()
{
    // Runs while QApplication is still whole, so objects awaiting deletion do not outlive it.
    FlushDeletes();
}

GuiStyleType StyleType()
{
    // Unset means 1; text that is not a number becomes 0.
    return static_cast<GuiStyleType>(qEnvironmentVariable("YVGUI_STYLE", "1").toInt());
}

void LoadSkin(GuiStyleType type)
{
    YvStyleConfigInfo behaviour;
    behaviour.supportTabFocus = true;
    YvStyleConfigMgr::Instance().SetStyleType(type, "skins/");
    YvStyleConfigMgr::Instance().Init(behaviour);
    qApp->installEventFilter(&YvMouseButtonPressFilter::Instance());

    if (type != GuiStyleNoSkin && qApp->styleSheet().isEmpty())
        qFatal("The skin of style type %d did not load", type);
}

void SetTimeZone(const char* zone)
{
    qputenv("TZ", zone);
    // The C library keeps the zone it has read until it is told to look at TZ again.
    tzset();
}

QString LocalText(qint64 time)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time);
    // Reads the local clock time as if it were UTC; the distance from the true time is the offset.
    // For 1709233200000 in a zone five hours ahead, the clock shows midnight of 1 March 2024,
    // which as UTC is 1709251200000, so the offset is 18000000 ms, or +05:00.
    const qint64 offset = QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch() - time;
    return QDateTime::fromMSecsSinceEpoch(time, Qt::OffsetFromUTC, static_cast<int>(offset / 1000))
        .toString(Qt::ISODate);
}

QColor Token(const char* name)
{
    return YvStyleConfigMgr::Instance().GetColor(name);
}

double Contrast(const QColor& one, const QColor& other)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto luminance = [&linear](const QColor& color) {
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    };
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    // Dividing the lighter by the darker makes the order of the arguments irrelevant. White on
    // black gives 1.05 / 0.05 = 21, and equal colours give 1. Alpha plays no part.
    return std::max(a, b) / std::min(a, b);
}

void Show(QWidget& widget)
{
    if (!ShowActive(widget))
        qFatal("The window did not become active");
}

bool ShowActive(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    window->activateWindow();
    // Fetched after show(), which creates the native window if there was none.
    const QWindow* handle = window->windowHandle();
    if (!QX11Info::isPlatformX11())
        return QTest::qWaitForWindowActive(window, kBusyMachineMs);

    // Once Qt hands on the mark, it has handled the window manager's focus, which the server sent
    // before it answered that the focus is in the window.
    ServerMark mark;
    // The order matters: a mark sent before the server reports the focus could return ahead of the
    // focus event and prove nothing.
    return QTest::qWaitFor([&] { return FocusIsIn(*handle) && mark.RoundTrip(*handle) && handle->isActive(); },
                           kBusyMachineMs);
}

bool CatchUpWithServer(const QWidget& widget)
{
    // Needs a window that already has its native handle. Other platforms have no server to wait
    // for and succeed at once.
    return !QX11Info::isPlatformX11() || ServerMark().RoundTrip(*widget.window()->windowHandle());
}

void Hover(QWidget* widget, const QPoint& position)
{
    // QPoint(0, 0) counts as null, so the top-left corner itself cannot be asked for: in a widget
    // of 100 by 40 it turns into (49, 19).
    const QPoint target = position.isNull() ? widget->rect().center() : position;
    QCursor::setPos(widget->mapToGlobal(target));
    QCoreApplication::processEvents();
    QTest::mouseMove(widget->window()->windowHandle(), InWindow(widget, target));
}

void Unhover(QWidget* widget)
{
    QCursor::setPos(widget->window()->frameGeometry().bottomRight() + QPoint(20, 20));
    QCoreApplication::processEvents();
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget->window()->windowHandle(), &leave);
}

void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button)
{
    constexpr int kSteps = 4;

    // In screen coordinates, because a drag may move the widget or its window.
    QWindow* window = widget->window()->windowHandle();
    const QPoint start = widget->mapToGlobal(from);
    const QPoint distance = to - from;
    QTest::mousePress(window, button, {}, window->mapFromGlobal(start));
    // Multiplies before dividing, as step / kSteps alone would be 0 until the last step. A drag
    // from x = 10 to x = 50 moves to 20, 30, 40 and 50. Each point is mapped anew, in case the
    // window has moved.
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(window, window->mapFromGlobal(start + distance * step / kSteps));
    QTest::mouseRelease(window, button, {}, window->mapFromGlobal(start + distance));
}

void Wheel(QWidget* widget, const QPoint& position, int notches, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(position, widget->mapToGlobal(position), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system. It then goes through notify(), because
    // sendEvent() would clear that mark.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

void FlushDeletes()
{
    // Names the event type because processEvents() called from a test function leaves deferred
    // deletions pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CountPixels(const QImage& image, const QColor& color, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The channel that is furthest off decides: with a tolerance of 8, a difference of 8
            // counts as a match and 9 does not.
            count += std::max({qAbs(pixel.red() - color.red()), qAbs(pixel.green() - color.green()),
                               qAbs(pixel.blue() - color.blue()), qAbs(pixel.alpha() - color.alpha())})
                     <= tolerance;
        }
    }
    return count;
}

int CountPixels(QWidget& widget, const QColor& color, int tolerance)
{
    // The grabbed image is in device pixels, so at a scale factor of 2 the same area counts four
    // times as many.
    return CountPixels(widget.grab().toImage(), color, tolerance);
}

int CountDifferingPixels(const QImage& image, const QImage& other, int tolerance)
{
    if (image.size() != other.size())
        return image.width() * image.height();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb one = image.pixel(x, y);
            const QRgb two = other.pixel(x, y);
            count += std::max({qAbs(qRed(one) - qRed(two)), qAbs(qGreen(one) - qGreen(two)),
                               qAbs(qBlue(one) - qBlue(two)), qAbs(qAlpha(one) - qAlpha(two))})
                     > tolerance;
        }
    }
    return count;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QByteArray Mutated(QByteArray bytes, QRandomGenerator& random)
{
    // Makes one to three changes, but stops once nothing is left, as there would be no position to
    // pick.
    for (int changes = random.bounded(1, 4); changes > 0 && !bytes.isEmpty(); --changes) {
        const int at = random.bounded(bytes.size());
        switch (random.bounded(4)) {
        case 0:
            bytes[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            // The random shift varies the length of the number, from ten digits down to a single 0
            // or 1.
            bytes.insert(at, QByteArray::number(random.generate() >> random.bounded(32)));
            break;
        case 2:
            bytes.remove(at, random.bounded(1, 16));
            break;
        default:
            // Repeats up to 63 bytes in place, fewer near the end of the data.
            bytes.insert(at, bytes.mid(at, random.bounded(1, 64)));
        }
    }
    return bytes;
}

// Only one may live at a time: a second would store CollectWarning as its own previous handler.
Warnings::Warnings()
{
    QLoggingCategory::setFilterRules(QString(kResourceCategory) + ".debug=true");
    Log().previousHandler = qInstallMessageHandler(CollectWarning);
}

Warnings::~Warnings()
{
    // Takes the handler out before clearing, so that later messages do not land in the log.
    qInstallMessageHandler(Log().previousHandler);
    QLoggingCategory::setFilterRules({});
    Log().lines.clear();
}

QString Warnings::Take()
{
    const QMutexLocker lock(&Log().mutex);
    // Keeps the first of equal lines, in order: a, b, a comes out as a, b.
    Log().lines.removeDuplicates();
    return std::exchange(Log().lines, {}).join('\n');
}

} // namespace Test
