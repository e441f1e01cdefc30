#include <YvGui/common/ReshownPosition_p.h>

#include <YvGui/platform/WindowOrigin_p.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

class ReshownPositionKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ReshownPositionKeeper(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        // Removed by the base's destructor.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        const QWindow* handle = m_window->windowHandle();
        if (!handle || !handle->handle())
            return false;
        // Qt may make the native window anew, such as for another visual, without telling the widget.
        if (const WId id = handle->winId(); id != m_native) {
            m_native = id;
            m_notices.Restart();
        }
        m_notices.Read(m_native, eventType, message);
        return false;
    }

private:
    QWidget* const m_window;
    WId m_native = 0;
    WindowOriginNotices m_notices;
};

} // namespace

void KeepPositionTrueWhenReshown(QWidget* window)
{
    new ReshownPositionKeeper(window);
}

} // namespace YVGUI
