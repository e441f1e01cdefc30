#include <YvGui/common/SkinPixmap_p.h>

#include <YvGui/theme/ResourceCache_p.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>

namespace YVGUI {

namespace {

constexpr char kScreenPixmapName[] = "yvgui-screen-pixmap";

/// Keeps a label's picture drawn for the screen of its window. Qt tells each widget of a window that
/// it went to another screen; a window that is made, or a label that changes windows, may have
/// come to another screen without it.
class ScreenPixmap : public QObject
{
public:
    explicit ScreenPixmap(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(QLatin1String(kScreenPixmapName));
        label->installEventFilter(this);
    }

    static ScreenPixmap* Of(QLabel* label)
    {
        auto* shown = label->findChild<ScreenPixmap*>(QLatin1String(kScreenPixmapName), Qt::FindDirectChildrenOnly);
        return shown ? shown : new ScreenPixmap(label);
    }

    void Set(PixmapForRatio make)
    {
        m_make = std::move(make);
        m_ratio = ScreenRatioOf(*m_label);
        m_label->setPixmap(m_make ? m_make(m_ratio) : QPixmap());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_label && m_make
            && (type == QEvent::ScreenChangeInternal || type == QEvent::Show || type == QEvent::ParentChange)) {
            const qreal ratio = ScreenRatioOf(*m_label);
            if (!qFuzzyCompare(ratio, m_ratio)) {
                m_ratio = ratio;
                m_label->setPixmap(m_make(ratio));
            }
        }
        return false;
    }

private:
    QLabel* const m_label;
    PixmapForRatio m_make;
    qreal m_ratio = 0;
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

    return CachedPixmap(path, QLatin1String("tint") + color.name(), ratio, [&](qreal r) {
        const QPixmap source = LoadPixmap(path, r);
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

QPixmap SkinPixmapWithin(const QString& path, const QSize& room, qreal ratio)
{
    const QString variant = QStringLiteral("within %1x%2").arg(room.width()).arg(room.height());
    return CachedPixmap(path, variant, ratio, [&](qreal r) {
        QSvgRenderer renderer(path);
        QSize size = renderer.defaultSize();
        if (size.isEmpty() || room.isEmpty())
            return QPixmap();
        size.scale(room, Qt::KeepAspectRatio);
        QPixmap pixmap((QSizeF(size) * r).toSize());
        pixmap.setDevicePixelRatio(r);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
        return pixmap;
    });
}

QIcon SkinIcon(const QString& path)
{
    QList<qreal> ratios{ImageRatio()};
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (std::none_of(ratios.cbegin(), ratios.cend(),
                         [screen](qreal ratio) { return qFuzzyCompare(ratio, screen->devicePixelRatio()); }))
            ratios.append(screen->devicePixelRatio());
    }
    QIcon icon;
    for (const qreal ratio : ratios) {
        const QPixmap pixmap = SkinPixmap(path, ratio);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

void ShowPixmapForScreen(QLabel* label, PixmapForRatio make)
{
    ScreenPixmap::Of(label)->Set(std::move(make));
}

void ShowSkinPixmap(QLabel* label, const QString& path)
{
    ShowPixmapForScreen(label, [path](qreal ratio) { return SkinPixmap(path, ratio); });
}

} // namespace YVGUI
