// Draws one loading animation at build time; spinners.txt describes the arguments.

#include "PngChunks.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

/// One turn takes a second.
constexpr quint16 kFrameCount = 30;
constexpr int kArcDegrees = 110;
/// QPainter's angles are sixteenths of a degree, anticlockwise from three o'clock.
constexpr int kDegree = 16;

struct Spinner
{
    int canvas;
    qreal ring;
    qreal stroke;
    QColor arcColor;
    QColor ringColor;
};

QImage DrawFrame(const Spinner& spinner, int frame)
{
    QImage image(spinner.canvas, spinner.canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const qreal inset = (spinner.canvas - spinner.ring + spinner.stroke) / 2;
    const QRectF circle = QRectF(image.rect()).adjusted(inset, inset, -inset, -inset);
    const int start = 90 - 360 * frame / kFrameCount;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(spinner.ringColor, spinner.stroke));
    painter.drawEllipse(circle);
    // Replaces the ring, which would otherwise show as a fringe around the arc.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, spinner.stroke + 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, start * kDegree, -kArcDegrees * kDegree);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(spinner.arcColor, spinner.stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(circle, start * kDegree, -kArcDegrees * kDegree);
    painter.end();
    return image;
}

Png::Chunks Encode(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "png");
    return Png::Split(buffer.data()).value();
}

QByteArray Animate(const Spinner& spinner)
{
    constexpr quint32 kForEver = 0;
    constexpr quint32 kOrigin = 0;
    constexpr quint8 kKeep = 0;
    constexpr quint8 kReplace = 0;

    const quint32 side = spinner.canvas;
    quint32 sequence = 0;
    Png::Chunks file;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        const Png::Chunks still = Encode(DrawFrame(spinner, frame));
        if (frame == 0)
            file = {still.front(), {"acTL", Png::Pack(quint32(kFrameCount), kForEver)}};

        file.push_back(
            {"fcTL", Png::Pack(sequence++, side, side, kOrigin, kOrigin, quint16(1), kFrameCount, kKeep, kReplace)});
        for (const Png::Chunk& chunk : still) {
            if (chunk.type == "IDAT")
                file.push_back(frame == 0 ? chunk : Png::Chunk{"fdAT", Png::Pack(sequence++) + chunk.data});
        }
    }
    file.push_back({"IEND", {}});
    return Png::Join(file);
}

} // namespace

int main(int argc, char* argv[])
{
    enum Argument { Path = 1, Canvas, Ring, Stroke, ArcColor, RingColor, RingOpacity, ArgumentCount };
    if (argc != ArgumentCount) {
        qCritical("Usage: %s FILE CANVAS RING STROKE ARC-COLOR RING-COLOR RING-OPACITY", argv[0]);
        return EXIT_FAILURE;
    }

    const auto number = [argv](Argument argument) { return QByteArray(argv[argument]).toDouble(); };
    Spinner spinner{int(number(Canvas)), number(Ring), number(Stroke), QColor(argv[ArcColor]), QColor(argv[RingColor])};
    if (spinner.canvas <= 0 || !spinner.arcColor.isValid() || !spinner.ringColor.isValid()) {
        qCritical("%s: needs a size and two opaque colours", argv[Path]);
        return EXIT_FAILURE;
    }
    spinner.ringColor.setAlphaF(number(RingOpacity));

    QFile file(QFile::decodeName(argv[Path]));
    if (!file.open(QIODevice::WriteOnly) || file.write(Animate(spinner)) < 0 || !file.flush()) {
        qCritical("%s: %s", argv[Path], qPrintable(file.errorString()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
