/*
 * Feeds a window's native events to WindowOriginNotices, at the stage that may amend them before
 * Qt reads them. The state lives inside the reader, which goes with the window.
 */
#include <YvGui/common/ReshownPosition_p.h>

#include <YvGui/common/NativeEventReaders_p.h>
#include <YvGui/platform/WindowOrigin_p.h>

#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

/// What one kept window's native events have told so far.
class KeptWindow
{
public:
    explicit KeptWindow(QWidget* window)
        : m_window(window)
    {
    }

    void Read(const QByteArray& eventType, void* message)
    {
        // The native window is brought up to date first, so that what was learnt of an old one is
        // not applied to its successor.
        if (NativeEventReaders::FollowNativeWindow(m_window, m_native))
            m_notices.Restart();
        m_notices.Read(m_native, eventType, message);
    }

private:
    QWidget* const m_window;
    WId m_native = 0;
    WindowOriginNotices m_notices;
};

} // namespace

void KeepPositionTrueWhenReshown(QWidget* window)
{
    // The window itself is the key, so a second call for it adds nothing.
    NativeEventReaders::Add(window, NativeEventReaders::Stage::Amend,
                            [kept = KeptWindow(window)](const QByteArray& eventType, void* message) mutable {
                                kept.Read(eventType, message);
                                return false;
                            });
}

} // namespace YVGUI
