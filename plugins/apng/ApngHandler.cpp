#include "ApngHandler.h"

#include <QIODevice>
#include <QPainter>
#include <QVariant>

namespace Png {

namespace {

constexpr qint64 kMaximumFileSize = 64 * 1024 * 1024;
constexpr qint64 kBlockSize = 64 * 1024;
constexpr QImage::Format kCanvasFormat = QImage::Format_ARGB32_Premultiplied;

/// Stops at the limit, so that a longer file counts as cut short.
QByteArray ReadBounded(QIODevice& device)
{
    QByteArray file;
    for (QByteArray block; file.size() < kMaximumFileSize && !(block = device.read(kBlockSize)).isEmpty();)
        file += block;
    return file;
}

QImage Composed(QImage canvas, const Frame& frame, const QImage& patch)
{
    QPainter painter(&canvas);
    painter.setCompositionMode(frame.blends ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source);
    painter.drawImage(frame.area.topLeft(), patch.convertToFormat(kCanvasFormat));
    painter.end();
    return canvas;
}

/// Leaves on \a canvas what remains of \a frame, which was drawn on it to give \a shown.
void Dispose(QImage& canvas, const Frame& frame, const QImage& shown)
{
    if (frame.disposal == Frame::Disposal::Keep) {
        canvas = shown;
    } else if (frame.disposal == Frame::Disposal::Clear) {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(frame.area, Qt::transparent);
    }
}

} // namespace

bool ApngHandler::canRead() const
{
    if (m_nextFrame >= imageCount())
        return false;
    setFormat("apng");
    return true;
}

bool ApngHandler::read(QImage* image)
{
    if (!canRead())
        return false;

    if (m_nextFrame == 0) {
        m_canvas = QImage(m_file->size, kCanvasFormat);
        m_canvas.fill(Qt::transparent);
    }
    const Frame& frame = m_file->frames[m_nextFrame];
    const QImage patch = m_file->Decode(frame);
    if (patch.isNull() || m_canvas.isNull()) {
        m_file.reset();
        return false;
    }

    *image = Composed(m_canvas, frame, patch);
    Dispose(m_canvas, frame, *image);
    ++m_nextFrame;
    return true;
}

bool ApngHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Animation;
}

QVariant ApngHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        return File() ? File()->size : QSize();
    case ImageFormat:
        return int(kCanvasFormat);
    case Animation:
        return true;
    default:
        return {};
    }
}

bool ApngHandler::jumpToNextImage()
{
    return jumpToImage(m_nextFrame + 1);
}

bool ApngHandler::jumpToImage(int imageNumber)
{
    if (imageNumber < 0 || imageNumber >= imageCount())
        return false;

    // Each frame builds on those before it.
    if (imageNumber < m_nextFrame)
        m_nextFrame = 0;
    for (QImage skipped; m_nextFrame < imageNumber;) {
        if (!read(&skipped))
            return false;
    }
    return true;
}

int ApngHandler::currentImageNumber() const
{
    return m_nextFrame - 1;
}

int ApngHandler::imageCount() const
{
    return File() ? int(File()->frames.size()) : 0;
}

int ApngHandler::loopCount() const
{
    // Qt counts the repeats after the first play, and -1 is for ever.
    return File() ? File()->plays - 1 : 0;
}

int ApngHandler::nextImageDelay() const
{
    return File() ? File()->frames[std::max(currentImageNumber(), 0)].delayMs : 0;
}

const Png::Animation* ApngHandler::File() const
{
    if (!m_loaded && device()) {
        m_loaded = true;
        const qint64 start = device()->pos();
        m_file = Png::Animation::Parse(ReadBounded(*device()));
        // Qt offers a file that one reader refuses to the others.
        if (!m_file && !device()->isSequential())
            device()->seek(start);
    }
    return m_file ? &*m_file : nullptr;
}

} // namespace Png
