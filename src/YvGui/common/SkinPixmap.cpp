/*
 * Turns images of the skin into pixmaps, icons and label pictures that suit the device pixel ratio
 * they are shown at. The pixmap functions go through the resource cache, where a tint or a room to
 * fit into makes a variant of its path. SkinIcon() defers the choice of ratio to each paint
 * through its engine, while the label functions leave a callback with ScreenRatioWatch that makes
 * the picture for the ratio it is given.
 */
#include <YvGui/common/SkinPixmap_p.h>

#include <YvGui/theme/ResourceCache_p.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace YVGUI {

namespace {

// Keep() and Stop() must name a label's watch alike, or clearing the label would leave the watch
// running.
constexpr char kScreenPixmap[] = "screen pixmap";

/// The skin's image at a path, drawn for the device pixels of each request: Qt asks an icon for the
/// pixels of the window or the painter that shows it at each paint, so the picture follows its window
/// from screen to screen with nothing to renew.
class SkinIconEngine : public QIconEngine
{
public:
    explicit SkinIconEngine(const QString& path)
        : m_path(path)
        , m_size(LogicalSize(SkinPixmap(path, 1)))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Also keeps the divisions below from dividing by zero.
        if (m_size.isEmpty() || size.isEmpty())
            return {};
        // As large as fits into the size asked, which Qt gives in device pixels.
        const qreal ratio = qMin(qreal(size.width()) / m_size.width(), qreal(size.height()) / m_size.height());
        // An image of 16 by 16 asked for at 24 by 32 gets the smaller of 1.5 and 2, so 1.5.
        QPixmap pixmap = SkinPixmap(m_path, ratio);
        // Active looks the same as Normal; the style greys or highlights the other two.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = RatioOf(*painter);
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        // Replaces the ratio that the picture was fetched for by the painter's: 64 device pixels
        // at a ratio of 2 then measure 32, and fill a rect of 32.
        drawn.setDevicePixelRatio(ratio);
        QRect target({}, LogicalSize(drawn));
        target.moveCenter(rect.center());
        painter->drawPixmap(target, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Shrinks but never enlarges: an image of 20 by 10 gives 10 by 5 for 10 by 10, and stays
        // 20 by 10 for 40 by 40. pixmap() does enlarge.
        return m_size.width() > size.width() || m_size.height() > size.height()
                   ? m_size.scaled(size, Qt::KeepAspectRatio)
                   : m_size;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) const override { return {m_size}; }
    QIconEngine* clone() const override { return new SkinIconEngine(*this); }
    QString key() const override { return QStringLiteral("yvgui-skin"); }

    void virtual_hook(int id, void* data) override
    {
        // Lets QIcon::isNull() tell that the skin has no such image.
        if (id == QIconEngine::IsNullHook)
            *static_cast<bool*>(data) = m_size.isEmpty();
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    QString m_path;
    /// In logical pixels; empty where the skin has no such image.
    QSize m_size;
};

} // namespace

QPixmap SkinPixmap(const QString& path, qreal ratio)
{
    return CachedImage(path, ratio);
}

QPixmap TintedPixmap(const QColor& color, const QString& path, qreal ratio)
{
    if (!color.isValid())
        return SkinPixmap(path, ratio);

    // name() leaves out the alpha, as the opaque fill below does, so colours that differ only in
    // alpha rightly share an entry.
    return CachedPixmap(path, QLatin1String("tint") + color.name(), ratio, [&](qreal r) {
        const QPixmap source = LoadPixmap(path, r);
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            // At a ratio of 1 the painter's units are the image's own pixels, which image.rect()
            // counts in; the ratio is put back after painting.
            image.setDevicePixelRatio(1.0);
            QPainter painter(&image);
            // Keeps the image's alpha and replaces its colours.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor(color.rgb()));
            painter.end();
            image.setDevicePixelRatio(source.devicePixelRatio());
        }
        return QPixmap::fromImage(image);
    });
}

QPixmap SkinPixmapWithin(const QString& path, const QSize& room, qreal ratio)
{
    // The room is part of the cache's key, since one path gives another picture for each room.
    const QString variant = QStringLiteral("within %1x%2").arg(room.width()).arg(room.height());
    return CachedPixmap(path, variant, ratio, [&](qreal r) {
        QSvgRenderer renderer(path);
        QSize size = renderer.defaultSize();
        // A file that is no readable SVG has an empty default size, and gives a null pixmap.
        if (size.isEmpty() || room.isEmpty())
            return QPixmap();
        // An SVG of 100 by 50 in a room of 40 by 40 becomes 40 by 20, which at a ratio of 1.5
        // takes 60 by 30 device pixels.
        size.scale(room, Qt::KeepAspectRatio);
        QPixmap pixmap((QSizeF(size) * r).toSize());
        pixmap.setDevicePixelRatio(r);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // In logical units, since the pixmap already carries its ratio; multiplying here too would
        // scale twice.
        renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
        return pixmap;
    });
}

QIcon SkinIcon(const QString& path)
{
    return QIcon(new SkinIconEngine(path));
}

void ShowPixmapForScreen(QLabel* label, PixmapForRatio make)
{
    if (!make) {
        // Stopped before clearing, so that no later change of ratio brings the old picture back.
        ScreenRatioWatch::Stop(label, kScreenPixmap);
        label->setPixmap({});
        return;
    }
    ScreenRatioWatch::Keep(label, kScreenPixmap,
                           [label, make = std::move(make)](qreal ratio) { label->setPixmap(make(ratio)); });
}

void ShowSkinPixmap(QLabel* label, const QString& path)
{
    // The path is captured by value because the callback outlives this call.
    ShowPixmapForScreen(label, [path](qreal ratio) { return SkinPixmap(path, ratio); });
}

} // namespace YVGUI
