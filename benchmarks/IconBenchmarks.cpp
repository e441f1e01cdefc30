#include "Benchmark.h"

#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/SvgRecolor_p.h>

#include <QDir>
#include <QFile>

using namespace Benchmark;
using namespace YVGUI;

namespace {

/// Every drawing of the skin and every image that code loads by name, with its text.
const QVector<std::pair<QString, QByteArray>>& Drawings()
{
    static const QVector<std::pair<QString, QByteArray>> drawings = [] {
        QVector<std::pair<QString, QByteArray>> all;
        for (const char* folder : {":/Style/icons", ":/Style/public"}) {
            for (const QFileInfo& file : QDir(folder).entryInfoList({"*.svg"}, QDir::Files)) {
                QFile svg(file.filePath());
                svg.open(QIODevice::ReadOnly);
                all.append({file.filePath(), svg.readAll()});
            }
        }
        return all;
    }();
    return drawings;
}

/// What the icon cache makes for each drawing at \a ratio, recoloured as a button's icon is.
QVector<QPixmap> Recoloured(qreal ratio)
{
    QVector<QPixmap> pixmaps;
    for (const auto& [path, svg] : Drawings())
        pixmaps.append(RenderSvg(RecolorSvg(svg, Qt::darkCyan, {"path"}), ratio));
    return pixmaps;
}

double Bytes(const QVector<QPixmap>& pixmaps)
{
    double bytes = 0;
    for (const QPixmap& pixmap : pixmaps)
        bytes += double(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
    return bytes;
}

double MakingAtTwoAgainstOne()
{
    return Time([] { Recoloured(2); }) / Time([] { Recoloured(1); });
}

double MemoryAtTwoAgainstOne()
{
    return Bytes(Recoloured(2)) / Bytes(Recoloured(1));
}

double MemoryAtTwo()
{
    constexpr double kMebibyte = 1024 * 1024;
    return Bytes(Recoloured(2)) / kMebibyte;
}

/// What painting asks of the cache once every icon is in it.
double HitsAtTwoAgainstOne()
{
    const auto hits = [](qreal ratio) {
        return [ratio] {
            for (int round = 0; round < 20; ++round) {
                for (const auto& [path, svg] : Drawings()) {
                    CachedPixmap(path, QStringLiteral("benchmark"), ratio,
                                 [&svg = svg](qreal r) { return RenderSvg(svg, r); });
                }
            }
        };
    };
    return Time(hits(2)) / Time(hits(1));
}

const Registration making("theme", "Icon cache: drawing every skin icon, recoloured, at scale 2 against 1", AtMost(4),
                          MakingAtTwoAgainstOne);
const Registration memory("theme", "Icon cache: the memory of every skin icon at scale 2 against 1", AtMost(4.2),
                          MemoryAtTwoAgainstOne);
// The cache keeps 8 MiB of pictures at scale 1 and 32 MiB at 2, so that all of them fit at either.
const Registration memoryAtTwo("theme", "Icon cache: the memory of every skin icon at scale 2", AtMost(32, " MiB"),
                               MemoryAtTwo);
const Registration hits("theme", "Icon cache: asking for every skin icon when cached, at scale 2 against 1",
                        AtMost(1.5), HitsAtTwoAgainstOne);

} // namespace
