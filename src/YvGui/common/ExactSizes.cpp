#include <YvGui/common/ExactSizes_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/platform/SizeSteps_p.h>

#include <QWidget>
#include <QWindow>

namespace YVGUI {

void KeepSizesExact(QWidget* window)
{
    // A key of its own, since the window may hold another reader; it goes with the window.
    auto* key = new QObject(window);
    // It changes no event, only asks the server again, so it reads the events as the server sent them.
    NativeEventReaders::Add(key, NativeEventReaders::Stage::Read,
                            [window, notices = SizeStepNotices()](const QByteArray& eventType, void* message) mutable {
                                const QWindow* handle = window->windowHandle();
                                if (handle && handle->handle()) {
                                    const qreal ratio = handle->devicePixelRatio();
                                    const QSize wanted(qRound(window->width() * ratio),
                                                       qRound(window->height() * ratio));
                                    notices.Read(handle->winId(), wanted, eventType, message);
                                }
                                return false;
                            });
}

} // namespace YVGUI
