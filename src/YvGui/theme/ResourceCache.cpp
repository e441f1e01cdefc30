/*
 * Loads images for a given device pixel ratio and keeps those from Qt resources in a cache shared
 * by the whole process. CachedImage() asks CachedPixmap(), which looks up path, variant and ratio
 * and, on a miss, runs the function it was given, here LoadPixmap(). Entries are weighed by their
 * logical area, and QCache drops the least recently used ones when the total grows too large.
 */
#include <YvGui/theme/ResourceCache_p.h>

#include <YvGui/theme/SvgRecolor_p.h>

#include <QCache>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

// Silent by default. A skin's author turns it on with QT_LOGGING_RULES="yvgui.resources.debug=true".
Q_LOGGING_CATEGORY(resourceLog, "yvgui.resources", QtInfoMsg)

/// In logical pixels, so that a scaled screen keeps as many icons as one at scale 1: 8 MiB at 1,
/// four times that at 2.
constexpr int kCachedPixels = 2 * 1024 * 1024;

struct Key
{
    QString path;
    QString variant;
    qreal ratio;

    bool operator==(const Key& other) const
    {
        return path == other.path && variant == other.variant && qFuzzyCompare(ratio, other.ratio);
    }
};

uint qHash(const Key& key, uint seed = 0)
{
    // Keys that compare equal must hash alike, but qFuzzyCompare() lets ratios differ in the last
    // digits. Rounding to hundredths absorbs that: 1.25 and 1.2500000000001 both give 125.
    return ::qHash(key.path, seed) ^ ::qHash(key.variant, seed) ^ ::qHash(qRound(key.ratio * 100), seed);
}

QCache<Key, QPixmap>& Cache()
{
    static QCache<Key, QPixmap> cache(kCachedPixels);
    // Pixmaps must not outlive the application.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { cache.clear(); }), true);
    return cache;
}

bool IsSvg(const QString& path)
{
    const QByteArray format = QImageReader::imageFormat(path);
    return format == "svg" || format == "svgz";
}

} // namespace

QPixmap IconPixmap(const QIcon& icon, const QWidget* widget, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // A null window, also when the widget has no native window yet, makes QIcon use the
    // application's pixel ratio.
    return icon.pixmap(widget ? widget->window()->windowHandle() : nullptr, size, mode, state);
}

QSize LogicalSize(const QPixmap& pixmap)
{
    const qreal ratio = pixmap.devicePixelRatio();
    // A pixmap of 64 x 64 at ratio 2 is 32 x 32.
    return ratio == 1.0 ? pixmap.size() : (QSizeF(pixmap.size()) / ratio).toSize();
}

// The function make is not part of the key. Calls that make different pictures from one path need
// different variants, or the later call gets the earlier picture.
QPixmap CachedPixmap(const QString& path, const QString& variant, qreal ratio,
                     const std::function<QPixmap(qreal ratio)>& make)
{
    // A file on disk can change under the same path, so only resource paths are cached.
    if (!path.startsWith(QLatin1Char(':')))
        return make(ratio);

    const Key key{path, variant, ratio};
    if (const QPixmap* cached = Cache().object(key))
        return *cached;

    // A null result is not stored, so the next call tries again. Otherwise 64 x 64 at ratio 2
    // costs 4096 / 4 = 1024, as much as 32 x 32 at ratio 1. insert() takes ownership and may
    // delete its copy at once if it is too large, so the local pixmap is returned.
    QPixmap pixmap = make(ratio);
    if (pixmap.isNull())
        qCDebug(resourceLog) << "The skin has no image" << path;
    else
        Cache().insert(key, new QPixmap(pixmap), qMax(1, qRound(pixmap.width() * pixmap.height() / (ratio * ratio))));
    return pixmap;
}

QPixmap LoadPixmap(const QString& path, qreal ratio)
{
    // Only an SVG is rendered for the ratio; other formats come at their stored size.
    if (path.isEmpty() || !IsSvg(path))
        return QPixmap(path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? RenderSvg(file.readAll(), ratio) : QPixmap();
}

QPixmap CachedImage(const QString& path, qreal ratio)
{
    return CachedPixmap(path, {}, ratio, [&path](qreal r) { return LoadPixmap(path, r); });
}

} // namespace YVGUI
