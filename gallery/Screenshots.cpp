#include "Screenshots.h"

#include "Catalog.h"
#include "GalleryWindow.h"
#include "Page.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

namespace Gallery {

namespace {

constexpr int kLayoutMs = 150;
constexpr int kAnimationMs = 600;

void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Records the windows above the gallery in the order in which they appear.
class WindowStack : public QObject
{
public:
    WindowStack() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && widget && widget->isWindow()) {
            m_windows.removeAll(widget);
            // A pop-up stays above the shadow that it shows for itself.
            const auto isPopup = [](const QWidget* w) { return w && w->windowType() == Qt::Popup; };
            m_windows.append(widget);
            std::stable_partition(m_windows.begin(), m_windows.end(), std::not_fn(isPopup));
        }
        return false;
    }

    /// Composed by hand, because translucent windows are black on a screen without a compositor.
    QPixmap GrabAbove(QWidget& base) const
    {
        QPixmap picture = base.grab();
        QPainter painter(&picture);
        for (QWidget* window : QList<QPointer<QWidget>>(m_windows)) {
            if (window && window->isVisible())
                painter.drawPixmap(base.mapFromGlobal(window->mapToGlobal({})), window->grab());
        }
        return picture;
    }

    void CloseAll()
    {
        while (!m_windows.isEmpty()) {
            const QPointer<QWidget> window = m_windows.takeLast();
            if (window && !window->close() && window)
                window->hide();
        }
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

QPixmap GrabWholePage(GalleryWindow& window)
{
    const QSize size = window.size();
    window.resize(size.width(), window.FullHeight());
    Settle(kLayoutMs);
    QPixmap picture = window.grab();
    window.resize(size);
    return picture;
}

QPixmap GrabShot(GalleryWindow& window, const Page::Shot& shot)
{
    if (shot.anchor)
        window.ScrollTo(shot.anchor);

    // Both steps run from timers, so that the second still comes when the first blocks in exec().
    WindowStack stack;
    QPixmap picture;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(kAnimationMs, &loop, [&] {
            picture = stack.GrabAbove(window);
            stack.CloseAll();
            loop.quit();
        });
        shot.open();
    });
    loop.exec();
    return picture;
}

} // namespace

bool WriteScreenshots(GalleryWindow& window, const PageInfo& info, const QDir& folder)
{
    const QString stem = folder.filePath(QString(info.id).replace('/', '-'));
    const std::size_t shotCount = window.ShowPage(info)->Shots().size();
    Settle(kAnimationMs);
    bool written = GrabWholePage(window).save(stem + ".png");

    for (std::size_t i = 0; i < shotCount; ++i) {
        const Page::Shot shot = window.ShowPage(info)->Shots().at(i);
        Settle(kLayoutMs);
        written &= GrabShot(window, shot).save(stem + '-' + shot.name + ".png");
    }
    return written;
}

} // namespace Gallery
