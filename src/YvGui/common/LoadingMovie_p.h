#pragma once

#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace YVGUI {

/// A widget's spinner: an animated PNG of the skin that is opened on first use.
class LoadingMovie
{
public:
    /// \a onFrame runs at each new frame; without one, \a owner is repainted.
    explicit LoadingMovie(QWidget* owner, std::function<void(int frame)> onFrame = {});
    ~LoadingMovie();
    Q_DISABLE_COPY_MOVE(LoadingMovie)

    /// The spinner that buttons show.
    static QString ButtonSpinner(bool small = false);

    /// Plays the animation. Only the first call's \a path counts.
    void Start(const QString& path);
    /// Stops it, and repaints the owner.
    void Stop();

    /// Null before the first start, and if the skin lacks the file.
    QPixmap CurrentFrame() const;

private:
    QWidget* const m_owner;
    const std::function<void(int)> m_onFrame;
    QPointer<QMovie> m_movie;
};

} // namespace YVGUI
