#pragma once

#include <QPoint>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace YVGUI {

/// Where a top-level window stands in the X server's pixels, which Qt keeps only in its own
/// coordinates: at a scale that is no whole number those name only two of every three of the
/// server's pixels, so a window that the window manager puts between them stands where no place in
/// Qt's coordinates says. It is where the server last said that the window stands, while Qt still
/// has the place that it took from that notice, and where Qt has asked it to stand once Qt has moved
/// it since. Neither asks the server, which during a drag answers with a place that Qt has left.
class ServerPlace
{
public:
    /// Watches the native events of \a window, and calls \a moved whenever the server tells of a new
    /// place, after Qt has read the notice.
    ServerPlace(QWidget* window, std::function<void()> moved);
    ~ServerPlace();

    /// Where the window stands, in the server's pixels.
    QPoint Origin() const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

/// Puts the top-level \a window with its top-left corner at \a origin, in the X server's pixels of
/// the screen that Qt has it on, where Qt's coordinates may name no such place: Qt takes the place
/// nearest to it in its coordinates, the one that it will read from the server's notice. Nothing
/// for a window that has no native window yet.
void PlaceInServerPixels(QWidget* window, const QPoint& origin);

/// \a point, in Qt's coordinates as the top-level \a window's events give them, in the X server's
/// pixels, by the screen that Qt has the window on; none for a window that has no native window.
std::optional<QPoint> InServerPixels(const QWidget* window, const QPointF& point);

} // namespace YVGUI
