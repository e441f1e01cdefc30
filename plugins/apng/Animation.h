#pragma once

#include "PngChunks.h"

#include <QImage>
#include <QRect>

namespace Png {

/// One step of an animation: a patch of the canvas, still compressed.
struct Frame
{
    /// What becomes of the patch's area before the next frame.
    enum class Disposal : quint8 { Keep, Clear, Restore };

    QRect area;
    int delayMs = 0;
    Disposal disposal = Disposal::Keep;
    /// Whether the patch is drawn over the canvas instead of replacing its pixels.
    bool blends = false;
    QByteArray data;
};

/// The structure of an animated PNG. A still PNG is an animation of one frame.
struct Animation
{
    /// Nothing if \a file is malformed, or its canvas is larger than any animation has use for.
    static std::optional<Animation> Parse(const QByteArray& file);

    /// The pixels of \a frame's patch; null if its data is corrupt.
    QImage Decode(const Frame& frame) const;

    QSize size;
    /// 0 for ever.
    int plays = 1;
    /// Never empty.
    std::vector<Frame> frames;
    /// The header's fields after the size: depth, colour type and so on.
    QByteArray pixelFormat;
    /// The palette and transparency that all frames share.
    Chunks colors;
};

} // namespace Png
