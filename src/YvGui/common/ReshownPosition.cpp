#include <YvGui/common/ReshownPosition_p.h>

#include <YvGui/platform/WindowOrigin_p.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

class ReshownPositionKeeper : public QObject
{
public:
    explicit ReshownPositionKeeper(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            m_checking = true;
            break;
        case QEvent::Hide:
            m_checking = false;
            break;
        case QEvent::Move:
            // Only what the window manager reports: a move that the program asked for is still
            // on its way to the server.
            if (m_checking && event->spontaneous()) {
                m_checking = false;
                QTimer::singleShot(0, this, &ReshownPositionKeeper::Check);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Check()
    {
        if (!m_window->isVisible() || !m_window->isWindow())
            return;
        const std::optional<QPoint> origin = NativeWindowOrigin(m_window->windowHandle());
        if (!origin || *origin == m_window->geometry().topLeft())
            return;
        // Not a move by the program: a window that places itself at each show goes on doing so.
        const bool moved = m_window->testAttribute(Qt::WA_Moved);
        m_window->move(*origin);
        m_window->setAttribute(Qt::WA_Moved, moved);
    }

    QWidget* const m_window;
    bool m_checking = false;
};

} // namespace

void KeepPositionTrueWhenReshown(QWidget* window)
{
    new ReshownPositionKeeper(window);
}

} // namespace YVGUI
