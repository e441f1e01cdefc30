#pragma once

#include <QWidget>

#include <array>

namespace Gallery {

/// How many cameras play side by side.
constexpr int kChannels = 3;

/// The camera of each channel.
using Cameras = std::array<int, kChannels>;

/// Where a host would show video: the first channel large, the others beside or beneath it.
class CameraWall : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Shows the channels at \a time. Those not \a recorded say so.
    void Show(const Cameras& cameras, const std::array<bool, kChannels>& recorded, qint64 time);

signals:
    void SignalChannelClicked(int channel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect TileRect(int channel) const;

    Cameras m_cameras{};
    std::array<bool, kChannels> m_recorded{};
    qint64 m_time = 0;
};

} // namespace Gallery
