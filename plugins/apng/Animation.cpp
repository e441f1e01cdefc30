#include "Animation.h"

#include <algorithm>
#include <limits>

namespace Png {

namespace {

constexpr quint32 kMaximumSide = 16384;
constexpr quint32 kMaximumPixels = 4096 * 4096;

constexpr int kHeaderSize = 13;
constexpr int kPixelFormatSize = 5;
constexpr int kAnimationControlSize = 8;
constexpr int kFrameControlSize = 26;
constexpr int kSequenceNumberSize = 4;

/// "As fast as possible" would keep a processor busy.
constexpr int kMinimumDelayMs = 10;

int DelayMs(quint16 numerator, quint16 denominator)
{
    constexpr int kDefaultDenominator = 100;
    return std::max(kMinimumDelayMs, 1000 * numerator / (denominator ? denominator : kDefaultDenominator));
}

/// Whether a run of \a length pixels from \a start lies within \a limit, and is not empty.
bool Fits(quint32 start, quint32 length, int limit)
{
    return length > 0 && quint64(start) + length <= quint64(limit);
}

/// Takes a file's chunks in order. Each Take function returns whether its chunk is valid where it stands.
class Parser
{
public:
    bool Take(const Chunk& chunk)
    {
        if (m_animation.size.isEmpty())
            return chunk.type == "IHDR" && TakeHeader(chunk.data);
        if (chunk.type == "IDAT")
            return TakeImageData(chunk.data);
        if (chunk.type == "acTL" && !m_hasImage)
            return TakeAnimationControl(chunk.data);
        if (chunk.type == "fcTL" && IsAnimated())
            return TakeSequenceNumber(chunk.data) && TakeFrameControl(chunk.data);
        if (chunk.type == "fdAT" && IsAnimated())
            return TakeSequenceNumber(chunk.data) && TakeFrameData(chunk.data);
        if (chunk.type == "PLTE" || chunk.type == "tRNS")
            m_animation.colors.push_back(chunk);
        return true;
    }

    std::optional<Animation> Finish()
    {
        const auto& frames = m_animation.frames;
        const auto lacksData = [](const Frame& frame) { return frame.data.isEmpty(); };
        if (frames.size() != std::max(m_announcedFrames, 1u) || std::any_of(frames.begin(), frames.end(), lacksData))
            return {};
        return std::move(m_animation);
    }

private:
    bool IsAnimated() const { return m_announcedFrames > 0; }

    bool TakeHeader(const QByteArray& data)
    {
        quint32 width = 0, height = 0;
        QDataStream(data) >> width >> height;
        if (data.size() != kHeaderSize || !Fits(0, width, kMaximumSide) || !Fits(0, height, kMaximumSide)
            || width * height > kMaximumPixels)
            return false;

        m_animation.size = QSize(int(width), int(height));
        m_animation.pixelFormat = data.right(kPixelFormatSize);
        return true;
    }

    bool TakeAnimationControl(const QByteArray& data)
    {
        if (data.size() != kAnimationControlSize || IsAnimated())
            return false;

        quint32 plays = 0;
        QDataStream(data) >> m_announcedFrames >> plays;
        m_animation.plays = int(std::min<quint32>(plays, std::numeric_limits<int>::max()));
        return IsAnimated();
    }

    bool TakeSequenceNumber(const QByteArray& data) { return data.startsWith(Pack(m_sequenceNumber++)); }

    bool TakeFrameControl(const QByteArray& data)
    {
        quint32 width = 0, height = 0, x = 0, y = 0;
        quint16 numerator = 0, denominator = 0;
        quint8 disposal = 0, blend = 0;
        QDataStream(data.mid(kSequenceNumberSize)) >> width >> height >> x >> y >> numerator >> denominator >> disposal
            >> blend;
        if (data.size() != kFrameControlSize || disposal > quint8(Frame::Disposal::Restore) || blend > 1
            || !Fits(x, width, m_animation.size.width()) || !Fits(y, height, m_animation.size.height()))
            return false;

        const QRect area{int(x), int(y), int(width), int(height)};
        m_animation.frames.push_back(
            {area, DelayMs(numerator, denominator), Frame::Disposal(disposal), blend == 1, {}});
        // A frame announced before the default image is that image, which fills the canvas.
        m_imageIsFrame = m_imageIsFrame || !m_hasImage;
        return m_hasImage || (m_animation.frames.size() == 1 && area.size() == m_animation.size);
    }

    bool TakeImageData(const QByteArray& data)
    {
        if (!IsAnimated() && !m_hasImage) {
            m_animation.frames.emplace_back().area = QRect(QPoint(), m_animation.size);
            m_imageIsFrame = true;
        }
        m_hasImage = true;
        if (m_imageIsFrame)
            m_animation.frames.front().data += data;
        return true;
    }

    bool TakeFrameData(const QByteArray& data)
    {
        if (m_animation.frames.size() <= (m_imageIsFrame ? 1u : 0u))
            return false;
        m_animation.frames.back().data += data.mid(kSequenceNumberSize);
        return true;
    }

    Animation m_animation;
    quint32 m_announcedFrames = 0;
    quint32 m_sequenceNumber = 0;
    bool m_hasImage = false;
    /// False if the default image is only there for readers that know no animation.
    bool m_imageIsFrame = false;
};

} // namespace

std::optional<Animation> Animation::Parse(const QByteArray& file)
{
    const std::optional<Chunks> chunks = Split(file);
    if (!chunks)
        return {};

    Parser parser;
    for (const Chunk& chunk : *chunks) {
        if (!parser.Take(chunk))
            return {};
    }
    return parser.Finish();
}

QImage Animation::Decode(const Frame& frame) const
{
    // Wrapped as a file of its own, the patch is something that Qt's PNG reader understands.
    Chunks still{{"IHDR", Pack(quint32(frame.area.width()), quint32(frame.area.height())) + pixelFormat}};
    still.insert(still.end(), colors.begin(), colors.end());
    still.push_back({"IDAT", frame.data});
    still.push_back({"IEND", {}});
    return QImage::fromData(Join(still), "png");
}

} // namespace Png
