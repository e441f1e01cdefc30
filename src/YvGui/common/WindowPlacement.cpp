#include <YvGui/common/WindowPlacement_p.h>

#include <YvGui/theme/services/Screens_p.h>

#include <QCursor>
#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace YVGUI {

namespace {

/// What a top-level window is centred over, and the room within which it must stay.
struct Surroundings
{
    QRect host;
    QRect room;
};

/// The surroundings of \a window: its parent's window, with or without \a frame, or for a window
/// without a parent, the room of the screen under the pointer.
Surroundings SurroundingsOf(const QWidget* window, bool frame)
{
    const QWidget* host = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!host) {
        const QRect room = ScreenAreaAt(QCursor::pos());
        return {room, room};
    }
    const QRect area = frame ? host->frameGeometry() : QRect(host->mapToGlobal(QPoint()), host->size());
    // The host may span several screens; the one under its middle is the one the user looks at.
    return {area, ScreenAreaAt(area.center())};
}

} // namespace

QRect CentredWithin(const QSize& size, const QRect& host, const QRect& screen)
{
    const QSize fitted = size.boundedTo(screen.size());
    const int x = host.x() + (host.width() - fitted.width()) / 2;
    const int y = host.y() + (host.height() - fitted.height()) / 2;
    return {QPoint(std::clamp(x, screen.left(), screen.left() + screen.width() - fitted.width()),
                   std::clamp(y, screen.top(), screen.top() + screen.height() - fitted.height())),
            fitted};
}

void CentreOverParentWindow(QWidget* window, const QSize& size)
{
    const Surroundings around = SurroundingsOf(window, true);
    const QRect place = CentredWithin(size, around.host, around.room);
    if (place.size() != window->size()) {
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(place.size());
        else
            window->resize(place.size());
    }
    window->move(place.topLeft());
}

void CentreDialogOverParentWindow(QWidget* window)
{
    const Surroundings around = SurroundingsOf(window, false);
    window->move(CentredWithin(window->size(), around.host, around.room).topLeft());
}

void SetVisiblePlacedFirst(QWidget* window, bool visible, const std::function<void()>& place,
                           const std::function<void(bool)>& setVisible)
{
    const bool placing = visible && window->isWindow() && !window->isVisible() && !window->testAttribute(Qt::WA_Moved);
    QPoint placed;
    if (placing) {
        window->ensurePolished();
        if (QLayout* layout = window->layout())
            layout->activate();
        place();
        placed = window->pos();
    }

    const QPointer<QWidget> alive(window);
    setVisible(visible);
    // Unless the host moved it while it was shown.
    if (placing && alive && window->pos() == placed)
        window->setAttribute(Qt::WA_Moved, false);
}

} // namespace YVGUI
