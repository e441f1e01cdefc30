/*
 * Raises the followers of a window again after events that may have put them below it. While it
 * watches, triggers come by two ways: Qt's events on the followed window through eventFilter(),
 * and native presses and focus changes that IsOfFamily() finds to concern the window's family.
 * Both end in LiftLater(), which queues a single Lift(). Watching must end before the followed
 * window goes, since it is held by a plain pointer.
 */
#include <YvGui/common/FollowerLift_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/platform/NativeEvents_p.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace YVGUI {

FollowerLift::FollowerLift(QWidget* followed, Followers followers)
    : m_followed(followed)
    , m_followers(std::move(followers))
{
}

FollowerLift::~FollowerLift()
{
    // Ends the reader while the members that it uses still exist.
    SetWatching(false);
}

void FollowerLift::SetWatching(bool watching)
{
    if (watching == m_watching)
        return;
    m_watching = watching;
    if (watching) {
        m_followed->installEventFilter(this);
        NativeEventReaders::Add(this, NativeEventReaders::Stage::Read,
                                [this](const QByteArray& eventType, void* message) {
                                    ReadNativeEvent(eventType, message);
                                    return false;
                                });
    } else {
        m_followed->removeEventFilter(this);
        NativeEventReaders::Remove(this);
    }
}

bool FollowerLift::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The filter sits on the followed window alone, so the ZOrderChange that raise() sends to a
    // follower in Lift() starts no new lift.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::ZOrderChange)
        LiftLater();
    return false;
}

void FollowerLift::ReadNativeEvent(const QByteArray& eventType, const void* message)
{
    if (IsOfFamily(NativePressOrFocusWindow(eventType, message)))
        LiftLater();
}

namespace {

/// The top-level window of this application's that holds the native window \a id, which may be
/// that of a native child; null for a window of another client.
const QWindow* TopLevelOf(quintptr id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* window : windows) {
        // handle() is tested first because winId() would create a native window where there is
        // none.
        if (window->handle() && window->winId() == id) {
            // Climbs from a native child but stops before transient parents, or a follower would
            // be taken for the window it follows.
            while (const QWindow* parent = window->parent(QWindow::ExcludeTransients))
                window = parent;
            return window;
        }
    }
    return nullptr;
}

} // namespace

bool FollowerLift::IsOfFamily(quintptr window) const
{
    const QWindow* topLevel = window ? TopLevelOf(window) : nullptr;
    if (!topLevel)
        return false;
    for (const QWindow* member = m_followed->windowHandle(); member; member = member->transientParent()) {
        if (member == topLevel)
            return true;
    }
    const QWidgetList followers = m_followers();
    return std::any_of(followers.cbegin(), followers.cend(), [topLevel](const QWidget* follower) {
        return follower && follower->windowHandle() == topLevel;
    });
}

void FollowerLift::LiftLater()
{
    // A press that also activates the window triggers twice but queues one lift.
    if (!std::exchange(m_liftPending, true))
        QMetaObject::invokeMethod(this, &FollowerLift::Lift, Qt::QueuedConnection);
}

void FollowerLift::Lift()
{
    // Cleared before raising, so that a trigger from here on queues another lift.
    m_liftPending = false;
    // Watching may have ended while the call was queued.
    if (!m_watching)
        return;
    const QWidgetList followers = m_followers();
    for (QWidget* follower : followers) {
        if (follower && follower->isVisible())
            follower->raise();
    }
}

} // namespace YVGUI
