#pragma once

#include <QObject>
#include <QWidgetList>

#include <functional>

namespace YVGUI {

/// Keeps the windows that follow a window above it, such as a dialog's follow widget or its
/// watermark. A follower is transient for the window that it follows, which keeps it on top under
/// most window managers; but openbox, for one, stacks a modal window above every non-modal one of
/// its family whenever it raises any of them. It raises the family on raise() of the window, and
/// when the window, one that it is transient for or a follower is clicked or given the focus, be it
/// on a native child window inside one of them (a video surface, and all that Qt makes native beside
/// it); after each of those the followers are raised again.
class FollowerLift : public QObject
{
public:
    /// The followers, lowest first. Read at each lift, because the owner may change them; a null
    /// or hidden one is passed over.
    using Followers = std::function<QWidgetList()>;

    FollowerLift(QWidget* followed, Followers followers);
    ~FollowerLift() override;

    /// Watches while a follower is shown.
    void SetWatching(bool watching);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadNativeEvent(const QByteArray& eventType, const void* message);
    /// Whether a click on the native window \a window, or its focus, raises the followed window's
    /// family: whether it lies in the window, one that it is transient for, or a follower.
    bool IsOfFamily(quintptr window) const;
    /// Queued, so that the window manager has dealt with what caused it.
    void LiftLater();
    void Lift();

    QWidget* const m_followed;
    const Followers m_followers;
    bool m_watching = false;
    bool m_liftPending = false;
};

} // namespace YVGUI
