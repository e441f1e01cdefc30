#include <YvGui/dialogs/window/ScreenSizes_p.h>

#include <YvGui/dialogs/window/YvWindowGeometryFactory.h>
#include <YvGui/platform/WindowManagerDrag_p.h>

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

constexpr char kKeptProperty[] = "_Yv_SizeKeptOnEveryScreen_";
constexpr char kStretchedProperty[] = "_Yv_StretchedInServerPixels_";

class SizeKeeper : public QObject
{
public:
    explicit SizeKeeper(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        m_untilReleased.setInterval(50);
        connect(&m_untilReleased, &QTimer::timeout, this, &SizeKeeper::WaitForTheRelease);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Resize) {
            // Qt hands the widget the size that the server's pixels make on the new screen just before
            // it tells of the screen, in the same pass of the event loop; a size is kept once the
            // pass is over.
            ++m_resizes;
            // Nor is a size that the manager gives while the size asked for waits for the drag's end.
            QTimer::singleShot(0, this, [this, resizes = m_resizes, size = m_window->size()] {
                if (resizes == m_resizes && !m_untilReleased.isActive())
                    m_size = size;
            });
        } else if (event->type() == QEvent::ScreenChangeInternal) {
            ++m_resizes;
            if (m_window->property(kStretchedProperty).toBool()) {
                m_asked = {};
                return false;
            }
            m_asked = m_size;
            AskForTheSize();
            // A window manager that holds a drag may keep the window at the size that its minimum
            // gives it at the new scale until the drag ends: it is asked again then.
            if (ServerHoldsLeftButton())
                m_untilReleased.start();
        }
        return false;
    }

private:
    void AskForTheSize()
    {
        if (m_window->isVisible() && !FillsScreen() && m_asked.isValid() && m_window->size() != m_asked
            && StaysOnItsScreen(m_asked))
            m_window->resize(m_asked);
    }

    void WaitForTheRelease()
    {
        if (ServerHoldsLeftButton())
            return;
        m_untilReleased.stop();
        AskForTheSize();
    }

    /// Whether the window, at \a size, still has the centre that puts it on the screen that Qt has it
    /// on, rather than on one whose scale would make it another size again.
    bool StaysOnItsScreen(const QSize& size) const
    {
        const QScreen* screen = m_window->windowHandle() ? m_window->windowHandle()->screen() : nullptr;
        if (!screen)
            return false;
        // Qt keeps each screen's top-left corner in both coordinates and scales the rest about it.
        const QPoint corner = screen->geometry().topLeft();
        const qreal ratio = screen->devicePixelRatio();
        const QRect native(corner + (m_window->pos() - corner) * ratio, size * ratio);
        return QRect(corner, screen->size() * ratio).contains(native.center());
    }

    bool FillsScreen() const
    {
        return m_window->isMaximized() || m_window->isFullScreen() || m_window->isMinimized()
               || YvWindowGeometryFactory::IsMaximizedWindow(m_window)
               || YvWindowGeometryFactory::IsFullScreenWindow(m_window);
    }

    QWidget* const m_window;
    /// The size to keep.
    QSize m_size = m_window->size();
    int m_resizes = 0;
    /// The size asked for on the last new screen.
    QSize m_asked;
    QTimer m_untilReleased;
};

} // namespace

void KeepSizeOnEveryScreen(QWidget* window)
{
    if (window && !window->property(kKeptProperty).toBool()) {
        window->setProperty(kKeptProperty, true);
        new SizeKeeper(window);
    }
}

void SetStretchedInServerPixels(QWidget* window, bool stretching)
{
    window->setProperty(kStretchedProperty, stretching);
}

} // namespace YVGUI
