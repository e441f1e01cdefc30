#include "Screenshots.h"

#include "Catalog.h"
#include "GalleryWindow.h"
#include "Page.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace Gallery {

namespace {

constexpr int kLayoutMs = 150;
constexpr int kPointerMs = 200;
constexpr int kPollMs = 5;
constexpr int kAnimationMs = 600;

void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Moves the pointer as a hand would, and waits until the widget under it has heard of it.
void MovePointer(const QPoint& position)
{
    // Qt maps a position to device pixels by the scale of the screen that it is told, the primary one
    // unless it is told another.
    QScreen* screen = QGuiApplication::screenAt(position);
    QCursor::setPos(screen ? screen : QGuiApplication::primaryScreen(), position);
    const QDeadlineTimer deadline(kPointerMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const QWidget* under = QApplication::widgetAt(position);
        if (!under || under->underMouse() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
}

/// A corner of the screen beside the window, where the pointer touches none of its widgets.
QPoint BesideWindow(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    for (const QPoint& corner : {screen.bottomRight(), screen.bottomLeft(), screen.topRight(), screen.topLeft()}) {
        if (!frame.contains(corner))
            return corner;
    }
    return screen.bottomRight();
}

QRect GlobalRect(const QWidget& widget)
{
    return {widget.mapToGlobal({}), widget.size()};
}

/// Records the windows above the gallery in the order in which they appear.
class WindowStack : public QObject
{
public:
    WindowStack() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A click puts off the tool tip of the control that it opens, and a shot opens it without one.
        if (event->type() == QEvent::ToolTip)
            return true;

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

    /// The windows above \a base with what they show, composed by hand, because translucent windows
    /// are black on a screen without a compositor. What lies beside \a base under none of them is clear.
    ShotPicture GrabAbove(QWidget& base) const
    {
        ShotPicture picture;
        picture.area = GlobalRect(base);
        for (const QWidget* window : m_windows) {
            if (window && window->isVisible()) {
                picture.windows.append({GlobalRect(*window), window->windowType()});
                picture.area |= GlobalRect(*window) & base.screen()->geometry();
            }
        }

        // In device pixels, as the windows' own pictures are, so that scaled drawing shows.
        const qreal ratio = base.devicePixelRatioF();
        picture.image = QImage(picture.area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.image.setDevicePixelRatio(ratio);
        picture.image.fill(Qt::transparent);
        QPainter painter(&picture.image);
        painter.translate(-picture.area.topLeft());
        painter.drawPixmap(GlobalRect(base).topLeft(), base.grab());
        for (QWidget* window : m_windows) {
            if (window && window->isVisible())
                painter.drawPixmap(GlobalRect(*window).topLeft(), window->grab());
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

/// The window as tall as the page, or only the page's own area of it.
QPixmap GrabWholePage(GalleryWindow& window, bool pageOnly)
{
    const QSize size = window.size();
    window.resize(size.width(), window.FullHeight());
    Settle(kLayoutMs);
    QPixmap picture = window.grab(pageOnly ? window.PageArea() : window.rect());
    window.resize(size);
    return picture;
}

QString FileStem(const PageInfo& info, const QDir& folder)
{
    return folder.filePath(QString(info.id).replace('/', '-'));
}

} // namespace

bool ShowForScreenshots(GalleryWindow& window, const QScreen* screen)
{
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    if (area.width() < window.width() || area.height() < window.height())
        return false;

    window.move(area.center() - window.rect().center());
    window.show();
    window.activateWindow();
    return true;
}

ShotPicture TakeShot(GalleryWindow& window, const PageInfo& info, std::size_t index)
{
    const Page::Shot shot = window.ShowPage(info)->Shots().at(index);
    Settle(kLayoutMs);

    // Before the pointer moves, because a control may show a window when the pointer comes.
    WindowStack stack;
    if (shot.anchor)
        window.ScrollTo(shot.anchor);
    const QRect opener = shot.aim ? QRect(shot.aim(), QSize(1, 1)) : shot.anchor ? GlobalRect(*shot.anchor) : QRect();
    MovePointer(shot.aim ? opener.topLeft() : BesideWindow(window));

    // Both steps run from timers, so that the second still comes when the first blocks in exec().
    ShotPicture picture;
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

    picture.name = shot.name;
    picture.opener = opener;
    return picture;
}

bool WriteScreenshots(GalleryWindow& window, const PageInfo& info, const QDir& folder)
{
    const QString stem = FileStem(info, folder);
    MovePointer(BesideWindow(window));
    const std::size_t shotCount = window.ShowPage(info)->Shots().size();
    Settle(kAnimationMs);
    bool written = GrabWholePage(window, false).save(stem + ".png");

    for (std::size_t i = 0; i < shotCount; ++i) {
        const ShotPicture shot = TakeShot(window, info, i);
        written &= shot.image.save(stem + '-' + shot.name + ".png");
    }
    return written;
}

bool WritePagePicture(GalleryWindow& window, const PageInfo& info, const QDir& folder)
{
    MovePointer(BesideWindow(window));
    window.ShowPage(info);
    Settle(kAnimationMs);
    return GrabWholePage(window, true).save(FileStem(info, folder) + ".png");
}

} // namespace Gallery
