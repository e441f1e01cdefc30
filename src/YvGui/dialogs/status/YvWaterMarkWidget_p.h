#pragma once

#include <YvGui/common/FollowerLift_p.h>
#include <YvGui/dialogs/status/WaterMarkTiles_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>
#include <YvGui/platform/ChildWindows_p.h>

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace YVGUI {

class LetterWindow;

/// The overlay that shows the watermark over its parent, the covered widget, in the Form that
/// FormFor(), in YvWaterMarkWidget.cpp, chooses. In every form the X server passes the mouse input on it to what lies
/// beneath, and it never takes the keyboard.
class YvWaterMarkWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Form {
        /// Nothing shows: the watermark is off, or the covered widget is hidden or minimised.
        None,
        /// The overlay is a child widget that paints the tiled text over the covered child widget.
        Painted,
        /// The overlay is a translucent window of its own that paints the text and that it keeps
        /// above the covered window.
        Window,
        /// The overlay stays hidden, and LetterWindow children of the native windows of the covered
        /// widget and of the window that follows it show the letters, in the watermark's colour
        /// without its opacity, above the native children of those windows, such as video, those
        /// that Qt does not know among them, which the X server tells of.
        Letters,
    };

    YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data);
    ~YvWaterMarkWidget() override;

    void SetData(const YvWaterMarkManager::WaterMarkData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend void SetWaterMarkFollower(QWidget* window, QWidget* follower);

    /// Shows the watermark in the form that FormFor() gives now.
    void TakeForm();
    /// Takes the form anew if it has changed, or the covered window has gone to another layer of
    /// the window manager's, and otherwise lays the letters again above what has come beneath them.
    void CheckForm();
    /// Whether the overlay, as a window, stacks in the covered window's layer.
    bool InCoveredLayer() const;
    void OnCoveredEvent(QEvent* event);
    void FollowGeometry();
    void OnFollowerEvent(QEvent::Type type);
    /// Checks the form again when the X server tells of a window that came above the others in the
    /// native window that holds the covered widget, or in the follower's, such as a video surface or
    /// a decoder's own window, or went; and when a compositor starts or stops. True for a notice
    /// that Qt must not see.
    bool ReadNativeEvent(const QByteArray& eventType, void* message);
    /// Reads the X server's notices of what the form depends on now: the child windows of the
    /// native windows that hold what the overlay covers, and, over a window, the compositor.
    void WatchServer();
    /// Watches the window that follows the covered one now, if any.
    void WatchFollower();
    /// Lets the overlay window keep itself above the covered window, except while a follow widget
    /// shows: the dialog then lifts both, the overlay last.
    void LiftItselfUnlessFollowed();
    QWidget* Follower() const;
    void LayLetters();
    /// Lays \a letters into the native window of \a holder, over \a size from the covered widget's
    /// top left, cut to \a shape, and just above the native window \a above, or above all of
    /// holder's native children for 0; hides them where \a holder shows none.
    void LayLettersInto(QPointer<LetterWindow>& letters, QWidget* holder, const QSize& size, const QRegion& shape,
                        WId above = 0);
    void HideLetters();
    /// The size of the letters' cut: more than the covered window's, so that it can grow a while
    /// within it, but not more than it can take on its desktop.
    QSize CutSize() const;

    YvWaterMarkManager::WaterMarkData m_data;
    FollowerLift m_lift;
    Form m_form = Form::None;
    /// Gathers the changes below the covered widget into one CheckForm().
    QTimer m_formCheck;
    QPointer<QWidget> m_follower;
    QPointer<LetterWindow> m_letters;
    QPointer<LetterWindow> m_followerLetters;
    /// The size that the letters are cut for, from the covered widget's top left.
    QSize m_cut;
    LetterPixels m_letterPixels;
    ChildWindows m_coveredChildren;
    ChildWindows m_followerChildren;
    /// Whether the overlay reads the native events.
    bool m_reading = false;
};

/// The overlay windows laid over \a widget, lowest first; none where the overlay takes another form.
QWidgetList WaterMarksOver(const QWidget* widget);

/// \a follower, a window that \a window keeps above itself over part of it, carries the watermark
/// of \a window too while it is shown, its letters continuing those of \a window: the overlays of
/// \a window, present and future, lay their letters into it, or, as windows, leave their lift
/// above \a window to the caller, who lifts WaterMarksOver() \a window above \a follower. Null
/// for none.
void SetWaterMarkFollower(QWidget* window, QWidget* follower);

} // namespace YVGUI
