#pragma once

#include <YvGui/dialogs/status/YvWaterMarkManager.h>

#include <QWidget>

namespace YVGUI {

/// The overlay that shows the watermark over its parent.
class YvWaterMarkWidget : public QWidget
{
    Q_OBJECT

public:
    YvWaterMarkWidget(QWidget* parent, YvWaterMarkManager::WaterMarkData data);

    void SetData(const YvWaterMarkManager::WaterMarkData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowWindowType();
    void FollowGeometry();
    void FollowVisibility();

    YvWaterMarkManager::WaterMarkData m_data;
};

} // namespace YVGUI
