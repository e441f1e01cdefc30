#include <YvGui/common/ExactSizes_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/platform/SizeSteps_p.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace YVGUI {

namespace {

/// The size of \a window in the server's pixels that \a asked, what Qt asks for it, stands for: where
/// the window lies within its screen's available area, or within the screen, in Qt's coordinates, it
/// ends within that area in the server's pixels too. Qt's coordinates round the screen's size, and a
/// window that fills them may reach a pixel past it: 683 of them are 1024.5 of the server's pixels
/// at a scale of 1.5, of a screen of 1024.
QSize Wanted(const QWidget& window, const QWindow& handle, const QSize& asked)
{
    const QScreen* screen = handle.screen();
    if (!screen || !screen->handle())
        return asked;
    const QRect logical = window.geometry();
    const QPoint origin = handle.handle()->geometry().topLeft();
    for (const auto& [area, pixels] : {std::pair{screen->availableGeometry(), screen->handle()->availableGeometry()},
                                       std::pair{screen->geometry(), screen->handle()->geometry()}}) {
        if (area.contains(logical) && pixels.contains(origin))
            return asked.boundedTo(QSize(pixels.right() - origin.x() + 1, pixels.bottom() - origin.y() + 1));
    }
    return asked;
}

} // namespace

void KeepSizesExact(QWidget* window)
{
    // A key of its own, since the window may hold another reader; it goes with the window.
    auto* key = new QObject(window);
    // It changes no event, only asks the server again, so it reads the events as the server sent them.
    NativeEventReaders::Add(
        key, NativeEventReaders::Stage::Read,
        [window, notices = SizeStepNotices()](const QByteArray& eventType, void* message) mutable {
            const QWindow* handle = window->windowHandle();
            if (handle && handle->handle()) {
                const qreal ratio = handle->devicePixelRatio();
                const QSize asked(qRound(window->width() * ratio), qRound(window->height() * ratio));
                notices.Read(handle->winId(), asked, Wanted(*window, *handle, asked), eventType, message);
            }
            return false;
        });
}

} // namespace YVGUI
