/*
 * Plays two animations side by side and copies the current frame of one of them into the button's
 * icon. The hover flag decides which one, and a frame change in either triggers the copy.
 */
#include <YvGui/controls/buttons/YvGifButton.h>

#include <QMovie>

namespace YVGUI {

class YvGifButtonPrivate
{
public:
    std::unique_ptr<QMovie> m_normal;
    std::unique_ptr<QMovie> m_hover;
    bool m_running = false;
    bool m_hovered = false;
};

YvGifButton::YvGifButton(QWidget* parent)
    : QPushButton(parent)
    , m_d(std::make_unique<YvGifButtonPrivate>())
{
}

YvGifButton::~YvGifButton() = default;

void YvGifButton::SetGifImage(const QString& normalPath, const QString& hoverPath)
{
    if (normalPath.isEmpty() || hoverPath.isEmpty())
        return;

    // The button is the parent, but the unique_ptr deletes the movie first, which also ends its
    // connection.
    const auto open = [this](const QString& path) {
        auto movie = std::make_unique<QMovie>(path, QByteArray(), this);
        connect(movie.get(), &QMovie::frameChanged, this, &YvGifButton::OnIconChanged);
        return movie;
    };
    m_d->m_normal = open(normalPath);
    m_d->m_hover = open(hoverPath);
    // The new movies are not running yet, so a playing button has to start them.
    if (m_d->m_running)
        SetGifStatus(true);
}

void YvGifButton::SetGifStatus(bool running)
{
    // Both movies are set together, so testing one is enough.
    if (!m_d->m_normal)
        return;

    m_d->m_running = running;
    if (running) {
        m_d->m_normal->start();
        m_d->m_hover->start();
    } else {
        m_d->m_normal->stop();
        m_d->m_hover->stop();
        // Stopping a movie would leave its last frame as the icon.
        setIcon({});
    }
}

void YvGifButton::OnIconChanged(int)
{
    if (const auto& movie = m_d->m_hovered ? m_d->m_hover : m_d->m_normal)
        setIcon(movie->currentPixmap());
}

void YvGifButton::enterEvent(QEvent*)
{
    // Only the flag changes; the icon follows with the next frame of either movie.
    m_d->m_hovered = true;
}

void YvGifButton::leaveEvent(QEvent*)
{
    m_d->m_hovered = false;
}

} // namespace YVGUI

#include "moc_YvGifButton.cpp"
