#include <YvGui/common/ReshownPosition_p.h>

#include <YvGui/platform/WindowOrigin_p.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace YVGUI {

namespace {

class ReshownPositionKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit ReshownPositionKeeper(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        // Removed by the base's destructor.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WinIdChange)
            m_notices.Restart();
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        m_notices.Read(m_window->internalWinId(), eventType, message);
        return false;
    }

private:
    QWidget* const m_window;
    WindowOriginNotices m_notices;
};

} // namespace

void KeepPositionTrueWhenReshown(QWidget* window)
{
    new ReshownPositionKeeper(window);
}

} // namespace YVGUI
