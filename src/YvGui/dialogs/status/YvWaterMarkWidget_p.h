#pragma once

#include <YvGui/common/FollowerLift_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QPointer>
#include <QWidget>

namespace YVGUI {

class LetterWindow;

/// The overlay that shows the watermark over its parent. It takes one of three forms:
/// - over a child widget, a child widget that paints the tiled text;
/// - over a window, where windows can be translucent, a translucent window of its own that paints
///   the text and that it keeps above that window;
/// - on X11, over a window without a compositing manager, where a translucent window would be
///   black, and over a child widget with native siblings, where Qt would make the overlay native
///   too: a hidden child widget that lays the letters into the native window of what it covers and
///   of the window that follows it, as native child windows cut to their shapes and filled with the
///   watermark's colour, without its opacity. The X server clips those to their windows, so they
///   need no change while the window moves or resizes within them, and they lie above the native
///   children of those windows, such as video.
///
/// In every form the X server passes the mouse input on it to what lies beneath, and it never
/// takes the keyboard.
class YvWaterMarkWidget : public QWidget
{
    Q_OBJECT

public:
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

    void FollowWindowType();
    void FollowGeometry();
    void FollowVisibility();
    void FollowFollower();
    void FollowLift();
    QWidget* Follower() const;
    /// Lays the letters into the windows that the overlay covers, in its inset form.
    void LayLetters();
    void LayLettersInto(QPointer<LetterWindow>& letters, QWidget* covered);
    void HideLetters();
    /// The size of the letters' cut: more than the covered window's, so that it can grow a while
    /// within it, but not more than it can take on its desktop.
    QSize CutSize() const;

    YvWaterMarkManager::WaterMarkData m_data;
    FollowerLift m_lift;
    bool m_inputLetThrough = false;
    bool m_inset = false;
    /// Whether the watermark shows: it is enabled and the covered widget is shown.
    bool m_shown = false;
    QSize m_cutSize;
    QPointer<QWidget> m_follower;
    QPointer<LetterWindow> m_letters;
    QPointer<LetterWindow> m_followerLetters;
};

/// The overlay windows laid over \a widget, lowest first; none where the overlay is inset.
QWidgetList WaterMarksOver(const QWidget* widget);

/// \a follower, a window that \a window keeps above itself over part of it, carries the watermark
/// of \a window too while it is shown, its letters continuing those of \a window: the overlays of
/// \a window, present and future, lay their letters into it, or, as windows, leave their lift
/// above \a window to the caller, who lifts WaterMarksOver() \a window above \a follower. Null
/// for none.
void SetWaterMarkFollower(QWidget* window, QWidget* follower);

} // namespace YVGUI
