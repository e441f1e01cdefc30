#include <YvGui/common/BodyShadow_p.h>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QtMath>

#include <vector>

namespace YVGUI {

namespace {

/// What is left of the strength of a shadow's edge at the end of a QGraphicsDropShadowEffect's blur.
constexpr qreal kBlurCutOff = 2. / 255;
/// The shadow under menus and drop-downs: soft, and cast downwards.
constexpr qreal kDropDownBlur = 15;
constexpr QPoint kDropDownOffset(0, 6);
constexpr QRgb kDropDownColor = qRgba(0, 0, 0, 40);

/// Blurs \a count values from \a line on, \a stride apart, with weights that fall by \a falloff for
/// each step away: once forwards and once backwards, which weighs both sides alike.
void BlurLine(float* line, int count, int stride, float falloff)
{
    const float keep = 1 - falloff;
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum = line[i * stride] = keep * line[i * stride] + falloff * sum;
    sum = 0;
    for (int i = count - 1; i >= 0; --i)
        sum = line[i * stride] = keep * line[i * stride] + falloff * sum;
}

} // namespace

ShadowLook ShadowLook::OfBlur(const QColor& color, int radius, qreal blur, const QPoint& offset)
{
    ShadowLook look(color, radius);
    // The effect blurs with weights that fall to the cut-off over its blur radius.
    look.falloff = qPow(kBlurCutOff, 1 / blur);
    look.reach = qCeil(blur);
    look.offset = offset;
    return look;
}

ShadowLook DropDownShadow(int radius)
{
    return ShadowLook::OfBlur(QColor::fromRgba(kDropDownColor), radius, kDropDownBlur, kDropDownOffset);
}

BodyShadow::BodyShadow(QWidget* window, QWidget* body, const ShadowLook& look)
    : QObject(window)
    , m_window(window)
    , m_body(body)
    , m_look(look)
{
    window->installEventFilter(this);
    body->installEventFilter(this);
}

bool BodyShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_body)
        return false;
    // While the body is hidden, the close animation shows a picture of the window, shadow and all.
    if (watched == m_window && event->type() == QEvent::Paint && !m_body->isHidden()) {
        QPainter painter(m_window);
        Paint(painter, m_body->geometry());
    }
    if (watched == m_body) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            m_window->update();
            break;
        default:
            break;
        }
    }
    return false;
}

void BodyShadow::Paint(QPainter& painter, const QRect& body)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal reach = Reach(ratio) / ratio;
    const QRectF outer = QRectF(body.translated(m_look.offset)).adjusted(-reach, -reach, reach, reach);
    const QSize device = (QSizeF(body.size()) * ratio).toSize();
    const int inset = Inset(ratio);
    painter.save();
    painter.setClipRegion(Margin(outer.toAlignedRect(), body), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (device.width() <= 2 * inset || device.height() <= 2 * inset) {
        painter.drawImage(outer, Render(device, ratio));
        painter.restore();
        return;
    }

    // The corners as they are, the middle of each edge stretched along it. The body covers the rest.
    const QImage& tile = Tile(ratio);
    const int corner = Reach(ratio) + inset;
    const qreal side = corner / ratio;
    const qreal across[] = {outer.left(), outer.left() + side, outer.right() - side};
    const qreal down[] = {outer.top(), outer.top() + side, outer.bottom() - side};
    const qreal widths[] = {side, outer.width() - 2 * side, side};
    const qreal heights[] = {side, outer.height() - 2 * side, side};
    const int from[] = {0, corner, corner + 1};
    const int sizes[] = {corner, 1, corner};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            painter.drawImage(QRectF(across[column], down[row], widths[column], heights[row]), tile,
                              QRectF(from[column], from[row], sizes[column], sizes[row]));
        }
    }
    painter.restore();
}

QRegion BodyShadow::Margin(const QRect& outer, const QRect& body) const
{
    // The body covers all but its rounded corners, and a pixel along its edges that a fractional
    // ratio may leave to the shadow.
    const int corner = m_look.radius + 1;
    return QRegion(outer) - body.adjusted(corner, 1, -corner, -1) - body.adjusted(1, corner, -1, -corner);
}

QImage BodyShadow::Render(const QSize& size, qreal ratio) const
{
    const int reach = Reach(ratio);
    QImage coverage(size + QSize(2 * reach, 2 * reach), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath outline;
        const qreal radius = m_look.radius * ratio;
        outline.addRoundedRect(QRectF(QPointF(reach, reach), QSizeF(size)), radius, radius);
        painter.fillPath(outline, Qt::black);
    }

    const int width = coverage.width();
    const int height = coverage.height();
    std::vector<float> strength(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < width; ++x)
            strength[size_t(y) * size_t(width) + size_t(x)] = line[x] / 255.f;
    }
    const auto falloff = float(qPow(m_look.falloff, 1 / ratio));
    for (int y = 0; y < height; ++y)
        BlurLine(&strength[size_t(y) * size_t(width)], width, 1, falloff);
    for (int x = 0; x < width; ++x)
        BlurLine(&strength[size_t(x)], height, width, falloff);

    QImage shadow(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QColor& color = m_look.color;
            const qreal alpha = color.alphaF() * qreal(strength[size_t(y) * size_t(width) + size_t(x)]);
            line[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), qRound(alpha * 255)));
        }
    }
    return shadow;
}

const QImage& BodyShadow::Tile(qreal ratio)
{
    const int middle = 2 * Inset(ratio) + 1;
    const QSize size(middle + 2 * Reach(ratio), middle + 2 * Reach(ratio));
    if (m_tile.size() != size || !qFuzzyCompare(m_tile.devicePixelRatioF(), ratio)) {
        m_tile = Render({middle, middle}, ratio);
        m_tile.setDevicePixelRatio(ratio);
    }
    return m_tile;
}

int BodyShadow::Reach(qreal ratio) const
{
    return qCeil(m_look.reach * ratio);
}

int BodyShadow::Inset(qreal ratio) const
{
    return qCeil(m_look.radius * ratio) + Reach(ratio);
}

} // namespace YVGUI
