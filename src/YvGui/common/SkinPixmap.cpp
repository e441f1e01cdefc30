#include <YvGui/common/SkinPixmap_p.h>

#include <YvGui/theme/ResourceCache_p.h>

#include <QImage>
#include <QPainter>

namespace YVGUI {

QPixmap SkinPixmap(const QString& path)
{
    return CachedPixmap(path, {}, [&path] { return QPixmap(path); });
}

QPixmap TintedPixmap(const QColor& color, const QString& path)
{
    if (!color.isValid())
        return SkinPixmap(path);

    return CachedPixmap(path, QLatin1String("tint") + color.name(), [&] {
        QImage image = SkinPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor(color.rgb()));
        }
        return QPixmap::fromImage(image);
    });
}

} // namespace YVGUI
