#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

namespace YVGUI {

/// Keeps a dialog's follow widget above the dialog. The follow widget is transient for its dialog,
/// which keeps it on top under most window managers; but openbox, for one, stacks a modal window
/// above every non-modal one of its family whenever it raises any of them. It raises the family on
/// raise() of the dialog, and when the dialog or a window that it is transient for is clicked or
/// given the focus; after each of those the follow widget is raised again.
class FollowerLift : public QObject, public QAbstractNativeEventFilter
{
public:
    /// \a follower is read at each lift, because the dialog may change it.
    FollowerLift(QWidget* dialog, const QPointer<QWidget>& follower);
    ~FollowerLift() override;

    /// Watches while the follow widget is shown.
    void SetWatching(bool watching);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    /// Whether a click on the native window \a window, or its focus, raises the dialog's family.
    bool IsOfFamily(quintptr window) const;
    /// Queued, so that the window manager has dealt with what caused it.
    void LiftLater();
    void Lift();

    QWidget* const m_dialog;
    const QPointer<QWidget>& m_follower;
    bool m_watching = false;
    bool m_liftPending = false;
};

} // namespace YVGUI
