#include <YvGui/common/ServerPlace_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/platform/WindowOrigin_p.h>

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

// Qt 5.15 turns a top-level window's place into the server's pixels and back by the scale of the
// screen that it has the window on, about the screen's top-left corner, which is the same point in
// both (QHighDpi::toNativePixels() and fromNativePixels() in qhighdpiscaling_p.h), and rounds.
QPoint ToServerPixels(const QWindow& window, const QPointF& point)
{
    const QPointF corner = window.screen()->geometry().topLeft();
    return (corner + (point - corner) * window.screen()->devicePixelRatio()).toPoint();
}

QPoint FromServerPixels(const QWindow& window, const QPoint& point)
{
    const QPoint corner = window.screen()->geometry().topLeft();
    return corner + (point - corner) / window.screen()->devicePixelRatio();
}

} // namespace

struct ServerPlace::Watch
{
    Watch(QWidget* watched, std::function<void()> onMove)
        : window(watched)
        , moved(std::move(onMove))
    {
    }

    QWidget* const window;
    const std::function<void()> moved;
    // A key of its own, since the window holds other readers; it goes with the window.
    QPointer<QObject> key = new QObject(window);
    WId native = 0;
    ServerOriginNotices notices;

    void Read(const QByteArray& eventType, void* message)
    {
        if (NativeEventReaders::FollowNativeWindow(window, native))
            notices.Restart();
        // Qt reads the notice after the readers: the place that it takes from it comes later.
        if (notices.Read(native, eventType, message))
            QTimer::singleShot(0, key, [this] { moved(); });
    }
};

ServerPlace::ServerPlace(QWidget* window, std::function<void()> moved)
    : m_watch(std::make_unique<Watch>(window, std::move(moved)))
{
    // It changes no event, but reads the notices as Qt will read them, after the amenders: a move of
    // the manager's frame that is handed on as the window's own notice is a new place too.
    NativeEventReaders::Add(m_watch->key, NativeEventReaders::Stage::Withhold,
                            [watch = m_watch.get()](const QByteArray& eventType, void* message) {
                                watch->Read(eventType, message);
                                return false;
                            });
}

ServerPlace::~ServerPlace()
{
    delete m_watch->key;
}

QPoint ServerPlace::Origin() const
{
    const QWindow* handle = m_watch->window->windowHandle();
    const QPoint place = m_watch->window->geometry().topLeft();
    if (!handle || !handle->screen())
        return place;
    const std::optional<QPoint> told = m_watch->notices.Origin();
    if (told && m_watch->native == handle->winId() && FromServerPixels(*handle, *told) == place)
        return *told;
    return ToServerPixels(*handle, place);
}

std::optional<QPoint> InServerPixels(const QWidget* window, const QPointF& point)
{
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->screen())
        return std::nullopt;
    return ToServerPixels(*handle, point);
}

void PlaceInServerPixels(QWidget* window, const QPoint& origin)
{
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->screen())
        return;
    window->move(FromServerPixels(*handle, origin));
    // Asked even where Qt's place gives the same pixel: the server may hold the window on another,
    // one that Qt's coordinates do not name, from the last time.
    if (window->isVisible())
        MoveNativeWindow(handle->winId(), origin);
}

} // namespace YVGUI
