#pragma once

#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QWidget>

namespace YVGUI {

/// The overlay that shows the watermark over its parent. Where a window cannot be translucent (X11
/// without a compositing manager), the overlay window is cut to the shapes of its letters, which
/// then show in the watermark's colour without its opacity.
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

private:
    void FollowWindowType();
    void FollowGeometry();
    void FollowVisibility();
    /// Draws the tiled text where it meets \a area, in the painter's pen.
    void PaintTiles(QPainter& painter, const QRect& area) const;
    void UpdateCut();

    YvWaterMarkManager::WaterMarkData m_data;
};

} // namespace YVGUI
