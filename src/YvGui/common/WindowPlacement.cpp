#include <YvGui/common/WindowPlacement_p.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace YVGUI {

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
    const QWidget* host = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // The host may span several screens; the one under its middle is the one the user looks at.
    const QScreen* screen = host ? QGuiApplication::screenAt(host->frameGeometry().center()) : nullptr;
    if (!screen)
        screen = host ? host->screen() : window->screen();
    const QRect room = screen->availableGeometry();

    const QRect place = CentredWithin(size, host ? host->frameGeometry() : room, room);
    if (place.size() != window->size()) {
        const bool fixed = window->minimumSize() == window->maximumSize();
        fixed ? window->setFixedSize(place.size()) : window->resize(place.size());
    }
    window->move(place.topLeft());
}

} // namespace YVGUI
