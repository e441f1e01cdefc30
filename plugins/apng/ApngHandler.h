#pragma once

#include "Animation.h"

#include <QImageIOHandler>

namespace Png {

/// Gives QImageReader and QMovie the frames of an animated PNG, each composed on the whole canvas.
class ApngHandler : public QImageIOHandler
{
public:
    bool canRead() const override;
    bool read(QImage* image) override;

    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;

    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int currentImageNumber() const override;
    int imageCount() const override;
    int loopCount() const override;
    int nextImageDelay() const override;

private:
    /// Reads the device on first use. Null if the file is unusable.
    const Png::Animation* File() const;

    mutable bool m_loaded = false;
    mutable std::optional<Png::Animation> m_file;
    /// What the next frame is drawn on.
    QImage m_canvas;
    int m_nextFrame = 0;
};

} // namespace Png
