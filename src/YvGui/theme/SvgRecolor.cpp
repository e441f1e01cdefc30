/*
 * Gives an SVG file a single colour and draws it: the text is parsed as XML, matching elements get
 * new paint attributes, and the rewritten text is rendered for a device pixel ratio. The public
 * functions all end in the PixmapColorChange() that takes a tag list and a ratio, which leaves the
 * work to CachedPixmap() as a callable. Failure travels as emptiness, from an empty text to a null
 * pixmap.
 */
#include <YvGui/theme/SvgRecolor.h>

#include <YvGui/theme/ColorTables.h>
#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/SvgRecolor_p.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QDomDocument>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace YVGUI {

namespace {

/// A file that claims to be larger is damaged, and would take gigabytes.
constexpr int kMaxSide = 8192;

struct Paint
{
    QString color;
    QString opacity;
};

void SetSvgColorAttribute(QDomElement& element, const Paint& paint)
{
    const QString fill = QStringLiteral("fill");
    const QString fillOpacity = QStringLiteral("fill-opacity");
    const QString stroke = QStringLiteral("stroke");
    const QString strokeOpacity = QStringLiteral("stroke-opacity");

    // Compared as text, so "0.0" does not count. A zero in either attribute spares the whole
    // element, its other paint included.
    const QLatin1String invisible("0");
    if (element.attribute(fillOpacity) == invisible || element.attribute(strokeOpacity) == invisible)
        return;

    const bool stroked = element.hasAttribute(stroke);
    const bool filled = element.hasAttribute(fill) ? element.attribute(fill) != QLatin1String("none") : !stroked;
    if (filled)
        element.setAttribute(fill, paint.color);
    if (filled || element.hasAttribute(fillOpacity))
        element.setAttribute(fillOpacity, paint.opacity);
    if (stroked)
        element.setAttribute(stroke, paint.color);
    if (stroked || element.hasAttribute(strokeOpacity))
        element.setAttribute(strokeOpacity, paint.opacity);
}

// QDomElement is a handle on a shared node, so changes made through this copy reach the document.
// Children of a matching element are visited too.
void RecolorTree(QDomElement element, const QVector<QString>& tags, const Paint& paint)
{
    if (tags.contains(element.tagName()))
        SetSvgColorAttribute(element, paint);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        RecolorTree(child, tags, paint);
}

} // namespace

QPixmap RenderSvg(const QByteArray& svg, qreal ratio)
{
    if (svg.isEmpty() || ratio <= 0)
        return {};
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    // A text that the renderer cannot load has an empty default size and ends here. The limit
    // applies to device pixels and is tested before the pixmap is allocated.
    if (size.isEmpty() || size.width() * ratio > kMaxSide || size.height() * ratio > kMaxSide)
        return {};

    // Rounded to whole pixels: a side of 15 at ratio 1.5 is 22.5 and becomes 23. The target below
    // is therefore 23 / 1.5 logical pixels, which fills the last pixel as well.
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(pixmap.size()) / ratio));
    return pixmap;
}

QByteArray RecolorSvg(const QByteArray& svg, const QColor& color, const QVector<QString>& tags)
{
    QDomDocument document;
    if (!document.setContent(svg))
        return {};

    // The alpha goes into the opacity attributes, replacing the element's own: alpha 128 gives
    // "0.50".
    const Paint paint{QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue()),
                      QString::number(color.alpha() / 255.0, 'f', 2)};
    RecolorTree(document.documentElement(), tags, paint);
    return document.toByteArray();
}

QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, const QVector<QString>& tags, qreal ratio)
{
    // The key must hold all that shapes the result besides path and ratio: opaque red on "path"
    // gives "ffff0000 path".
    QString variant = QString::number(color.rgba(), 16);
    for (const QString& tag : tags)
        variant.append(QLatin1Char(' ')).append(tag);

    return CachedPixmap(svgPath, variant, ratio, [&](qreal r) {
        QFile file(svgPath);
        const bool readable = !svgPath.isEmpty() && file.open(QIODevice::ReadOnly);
        return readable ? RenderSvg(RecolorSvg(file.readAll(), color, tags), r) : QPixmap();
    });
}

QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, QString tag, qreal ratio)
{
    return PixmapColorChange(color, svgPath, QVector<QString>{std::move(tag)}, ratio);
}

QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, const QVector<QString>& tags)
{
    return PixmapColorChange(color, svgPath, tags, ImageRatio());
}

QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, QString tag)
{
    return PixmapColorChange(color, svgPath, std::move(tag), ImageRatio());
}

QPixmap GetConvertPixmap(int role, int state, const QString& svgPath, qreal ratio)
{
    // An unknown role yields an empty list, so the range check covers it too.
    const QVector<QString> tokens = GetBackgroundImageColorMap().value(role);
    if (state < 0 || state >= tokens.size())
        return {};
    return PixmapColorChange(YvStyleConfigMgr::Instance().GetColor(tokens.at(state)), svgPath, QStringLiteral("path"),
                             ratio);
}

QPixmap GetConvertPixmap(int role, int state, const QString& svgPath)
{
    return GetConvertPixmap(role, state, svgPath, ImageRatio());
}

} // namespace YVGUI
