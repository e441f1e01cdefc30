#include <YvGui/common/SkinPixmap_p.h>

#include <YvGui/theme/ResourceCache_p.h>

#include <QImage>
#include <QPainter>

namespace YVGUI {

QPixmap SkinPixmap(const QString& path)
{
    return CachedImage(path);
}

QPixmap TintedPixmap(const QColor& color, const QString& path)
{
    if (!color.isValid())
        return SkinPixmap(path);

    return CachedPixmap(path, QLatin1String("tint") + color.name(), [&](qreal ratio) {
        const QPixmap source = LoadPixmap(path, ratio);
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.setDevicePixelRatio(1.0);
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor(color.rgb()));
            painter.end();
            image.setDevicePixelRatio(source.devicePixelRatio());
        }
        return QPixmap::fromImage(image);
    });
}

} // namespace YVGUI
