/*
 * Paints three channels in tiles and reports clicks on them. Show stores the state and asks for a
 * repaint; painting and clicking both take their geometry from TileRect, so they agree.
 */
#include "CameraWall.h"

#include "../SampleScenes.h"

#include <QMouseEvent>
#include <QPainter>

namespace Gallery {

namespace {

// Between the tiles, and at either side of the text in a blank one.
constexpr int kGap = 4;
constexpr QRgb kBlank = 0x10141c;
constexpr QRgb kBlankText = 0x9aa4b5;

} // namespace

void CameraWall::Show(const Cameras& cameras, const std::array<bool, kChannels>& recorded, qint64 time)
{
    m_cameras = cameras;
    m_recorded = recorded;
    m_time = time;
    update();
}

void CameraWall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int channel = 0; channel < kChannels; ++channel) {
        const QRect tile = TileRect(channel);
        if (m_recorded[channel]) {
            PaintSampleScene(painter, tile, m_cameras[channel], QDateTime::fromMSecsSinceEpoch(m_time),
                             channel == 0 ? SceneCaption::Shown : SceneCaption::Hidden);
        } else {
            painter.fillRect(tile, QColor(kBlank));
            painter.setPen(QColor(kBlankText));
            const int room = tile.width() - 2 * kGap;
            QStringList lines{SampleSceneName(m_cameras[channel]), "No recording"};
            // Shortened line by line, as the two are joined by a line break only afterwards.
            for (QString& line : lines)
                line = painter.fontMetrics().elidedText(line, Qt::ElideRight, room);
            painter.drawText(tile, Qt::AlignCenter, lines.join('\n'));
        }
    }
}

void CameraWall::mousePressEvent(QMouseEvent* event)
{
    // The tiles do not overlap, so a click sends one signal at most, and none from a gap.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (TileRect(channel).contains(event->pos()))
            emit SignalChannelClicked(channel);
    }
}

QRect CameraWall::TileRect(int channel) const
{
    // Laid out for a wide wall; a tall one is the same with the axes swapped.
    const bool wide = width() > 2 * height();
    const QSize room = wide ? size() : size().transposed();
    // At 904 by 400 the large tile is 602 wide, and the small ones are 298 by 198, at y 0 and 202.
    // The last one is placed from the far edge, so an odd pixel widens the gap.
    const int split = room.width() * 2 / 3;
    const int small = (room.height() - kGap) / 2;
    const QRect tile = channel == 0 ? QRect(0, 0, split, room.height())
                                    : QRect(split + kGap, channel == 1 ? 0 : room.height() - small,
                                            room.width() - split - kGap, small);
    return wide ? tile : QRect(tile.y(), tile.x(), tile.height(), tile.width());
}

} // namespace Gallery

#include "moc_CameraWall.cpp"
