/*
 * Wraps a QMovie that the first Start() makes and later ones replay, with the owner as its parent
 * and as the context of its frame callback.
 */
#include <YvGui/common/LoadingMovie_p.h>

#include <QWidget>

namespace YVGUI {

LoadingMovie::LoadingMovie(QWidget* owner, std::function<void(int)> onFrame)
    : m_owner(owner)
    , m_onFrame(onFrame ? std::move(onFrame) : [owner](int) { owner->update(); })
{
}

LoadingMovie::~LoadingMovie()
{
    // The QPointer is null if the owner has already deleted its child.
    delete m_movie;
}

QString LoadingMovie::ButtonSpinner(bool small)
{
    return small ? QStringLiteral(":/Style/public/loading_small.png") : QStringLiteral(":/Style/public/loading.png");
}

void LoadingMovie::Start(const QString& path)
{
    if (!m_movie) {
        m_movie = new QMovie(path, "apng", m_owner);
        QObject::connect(m_movie, &QMovie::frameChanged, m_owner, m_onFrame);
    }
    m_movie->start();
}

void LoadingMovie::Stop()
{
    // The movie is kept, so CurrentFrame() still gives its last frame afterwards.
    if (m_movie)
        m_movie->stop();
    m_owner->update();
}

QPixmap LoadingMovie::CurrentFrame() const
{
    return m_movie ? m_movie->currentPixmap() : QPixmap();
}

} // namespace YVGUI
