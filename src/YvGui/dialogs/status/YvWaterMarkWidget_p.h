#pragma once

#include <YvGui/common/FollowerLift_p.h>
#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QWidget>

namespace YVGUI {

/// The overlay that shows the watermark over its parent. Where a window cannot be translucent (X11
/// without a compositing manager), the overlay window is cut to the shapes of its letters, which
/// then show in the watermark's colour without its opacity. Over a window the overlay is a window
/// too, which it keeps above that one. In every form the X server passes the mouse input on it to
/// what lies beneath, and it never takes the keyboard.
class YvWaterMarkWidget : public QWidget
{
    Q_OBJECT

public:
    YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data);

    void SetData(const YvWaterMarkManager::WaterMarkData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend void LeaveWaterMarksLift(QWidget* window, bool left);

    void FollowWindowType();
    void FollowGeometry();
    void FollowVisibility();
    void FollowLift();
    /// The size of the cut: the largest that the covered window can take on its desktop, so that
    /// resizing it within that needs no new cut; the X server clips the cut to the window.
    QSize CutSize() const;
    void UpdateCut();
    void Recut();

    YvWaterMarkManager::WaterMarkData m_data;
    FollowerLift m_lift;
    QSize m_cutSize;
    bool m_inputLetThrough = false;
};

/// The overlays laid over \a widget, lowest first.
QWidgetList WaterMarksOver(const QWidget* widget);

/// While \a left, the overlays over \a window, present and future, leave their lift above it to
/// the caller, who lifts WaterMarksOver() \a window above the other windows that follow it.
void LeaveWaterMarksLift(QWidget* window, bool left);

} // namespace YVGUI
