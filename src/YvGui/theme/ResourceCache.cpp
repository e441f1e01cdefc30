#include <YvGui/theme/ResourceCache_p.h>

#include <QCache>
#include <QCoreApplication>
#include <QLoggingCategory>

namespace YVGUI {

namespace {

// Silent by default. A skin's author turns it on with QT_LOGGING_RULES="yvgui.resources.debug=true".
Q_LOGGING_CATEGORY(resourceLog, "yvgui.resources", QtInfoMsg)

constexpr int kCachedPixels = 2 * 1024 * 1024;

using Key = QPair<QString, QString>;

QCache<Key, QPixmap>& Cache()
{
    static QCache<Key, QPixmap> cache(kCachedPixels);
    // Pixmaps must not outlive the application.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { cache.clear(); }), true);
    return cache;
}

} // namespace

QPixmap CachedPixmap(const QString& path, const QString& variant, const std::function<QPixmap()>& make)
{
    if (!path.startsWith(QLatin1Char(':')))
        return make();

    const Key key(path, variant);
    if (const QPixmap* cached = Cache().object(key))
        return *cached;

    QPixmap pixmap = make();
    if (pixmap.isNull())
        qCDebug(resourceLog) << "The skin has no image" << path;
    else
        Cache().insert(key, new QPixmap(pixmap), pixmap.width() * pixmap.height());
    return pixmap;
}

} // namespace YVGUI
