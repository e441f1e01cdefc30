#include <YvGui/common/FollowerLift_p.h>

#include <YvGui/platform/NativeEvents_p.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace YVGUI {

FollowerLift::FollowerLift(QWidget* followed, Followers followers)
    : m_followed(followed)
    , m_followers(std::move(followers))
{
}

FollowerLift::~FollowerLift()
{
    SetWatching(false);
}

void FollowerLift::SetWatching(bool watching)
{
    if (watching == m_watching)
        return;
    m_watching = watching;
    QCoreApplication* application = QCoreApplication::instance();
    if (watching) {
        m_followed->installEventFilter(this);
        if (application)
            application->installNativeEventFilter(this);
    } else {
        m_followed->removeEventFilter(this);
        if (application)
            application->removeNativeEventFilter(this);
    }
}

bool FollowerLift::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::ZOrderChange)
        LiftLater();
    return false;
}

bool FollowerLift::nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/)
{
    if (IsOfFamily(NativePressOrFocusWindow(eventType, message)))
        LiftLater();
    return false;
}

bool FollowerLift::IsOfFamily(quintptr window) const
{
    if (!window)
        return false;
    for (const QWindow* member = m_followed->windowHandle(); member; member = member->transientParent()) {
        if (member->handle() && member->winId() == window)
            return true;
    }
    return false;
}

void FollowerLift::LiftLater()
{
    if (!std::exchange(m_liftPending, true))
        QMetaObject::invokeMethod(this, &FollowerLift::Lift, Qt::QueuedConnection);
}

void FollowerLift::Lift()
{
    m_liftPending = false;
    if (!m_watching)
        return;
    const QWidgetList followers = m_followers();
    for (QWidget* follower : followers) {
        if (follower && follower->isVisible())
            follower->raise();
    }
}

} // namespace YVGUI
