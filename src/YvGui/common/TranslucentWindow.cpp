#include <YvGui/common/TranslucentWindow_p.h>

#include <YvGui/platform/Compositing_p.h>
#include <YvGui/platform/WindowShape_p.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QBitmap>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace YVGUI {

namespace {

/// A mask that shows no pixel of a window.
constexpr QRect kNowhere(-1, -1, 1, 1);

/// What keeps an opaque window's native window cut to its outline in device pixels: again when the
/// window is made anew or goes to a screen of another ratio, and at its first showing if it had no
/// native window when it was cut.
constexpr char kOutlineCut[] = "outline cut";

/// What a window's cut keeps, in device pixels, for a device pixel ratio.
using DevicePixels = std::function<QRegion(qreal ratio)>;

/// The device pixels within \a area that \a outline covers by half or more when it is filled and
/// stroked one logical pixel wide with antialiasing, as the window paints it.
QRegion CoveredPixels(const QRect& area, qreal ratio, const QPainterPath& outline)
{
    if (area.isEmpty())
        return {};
    QImage coverage(area.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.scale(ratio, ratio);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(outline);
    painter.end();
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask(Qt::ThresholdAlphaDither))).translated(area.topLeft());
}

/// CoveredPixels() of the rectangle \a shown with corners of \a radius, the outer edge of its
/// border. Only the bands along its edges are drawn, so that a large window costs little more.
QRegion RoundedPixels(const QRect& shown, int radius, qreal ratio)
{
    // Stroked half a pixel inside, the outline's outer edge is the rectangle with its corners.
    const qreal half = 0.5;
    const qreal inner = std::max(radius - half, 0.0);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(shown).adjusted(half, half, -half, -half), inner, inner);

    const QRectF scaled(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio);
    const QRect device(QPoint(qFloor(scaled.left()), qFloor(scaled.top())),
                       QPoint(qCeil(scaled.right()) - 1, qCeil(scaled.bottom()) - 1));
    const int band = qCeil((radius + 1) * ratio) + 1;
    if (device.width() <= 2 * band || device.height() <= 2 * band)
        return CoveredPixels(device, ratio, outline);

    const int middle = device.height() - 2 * band;
    QRegion pixels(device.adjusted(band, band, -band, -band));
    pixels += CoveredPixels({device.left(), device.top(), device.width(), band}, ratio, outline);
    pixels += CoveredPixels({device.left(), device.bottom() - band + 1, device.width(), band}, ratio, outline);
    pixels += CoveredPixels({device.left(), device.top() + band, band, middle}, ratio, outline);
    pixels += CoveredPixels({device.right() - band + 1, device.top() + band, band, middle}, ratio, outline);
    return pixels;
}

/// Cuts \a widget to \a pixels if it is an opaque window; otherwise leaves it whole.
void CutToPixels(QWidget* widget, DevicePixels pixels)
{
    if (IsTranslucent(widget) || widget->size().isEmpty()) {
        widget->clearMask();
        ClearNativeShape(widget->windowHandle());
        ScreenRatioWatch::Stop(widget, kOutlineCut);
        return;
    }
    if (HasNativeShapes()) {
        ScreenRatioWatch::Keep(widget, kOutlineCut, [widget, pixels = std::move(pixels)](qreal ratio) {
            SetNativeShape(widget->windowHandle(), pixels(ratio));
        });
        return;
    }
    // Elsewhere Qt's mask, in logical pixels, is the only cut there is.
    const QRegion region = pixels(1);
    widget->setMask(region.isEmpty() ? QRegion(kNowhere) : region);
}

/// Cuts the window anew whenever its size or the geometry of the part to which it is cut changes.
class RoundedCut : public QObject
{
    Q_OBJECT

public:
    explicit RoundedCut(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    void Set(int radius, QWidget* part)
    {
        if (m_part && m_part != m_window)
            m_part->removeEventFilter(this);
        m_radius = radius;
        m_part = part ? part : m_window;
        if (m_part != m_window)
            m_part->installEventFilter(this);
        Cut();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The window's own moves change nothing of its cut; its part's moves within it do.
        const bool changed = type == QEvent::Resize || (type == QEvent::Move && watched != m_window);
        if ((watched == m_window || watched == m_part) && changed)
            Cut();
        return false;
    }

private:
    void Cut()
    {
        const QRect shown = m_part && m_part != m_window ? m_part->geometry() : m_window->rect();
        CutToPixels(m_window, [shown, radius = m_radius](qreal ratio) { return RoundedPixels(shown, radius, ratio); });
    }

    QWidget* const m_window;
    QPointer<QWidget> m_part;
    int m_radius = 0;
};

} // namespace

bool MakeTranslucent(QWidget* window)
{
    const bool translucent = !window->isWindow() || ShowsTranslucentWindows();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    return translucent;
}

void SetUpRoundedWindow(QWidget* window, int radius)
{
    if (!MakeTranslucent(window))
        KeepCutToRoundedRect(window, radius);
}

bool IsTranslucent(const QWidget* widget)
{
    return !widget->isWindow() || widget->testAttribute(Qt::WA_TranslucentBackground);
}

void CutToOutline(QWidget* widget, const QPainterPath& outline)
{
    CutToPixels(widget, [widget, outline](qreal ratio) {
        return CoveredPixels({QPoint(), (QSizeF(widget->size()) * ratio).toSize()}, ratio, outline);
    });
}

void CutAway(QWidget* window)
{
    CutToPixels(window, [](qreal) { return QRegion(); });
}

void PaintCutEdge(QPainter& painter, const QWidget* widget, const QColor& border)
{
    if (!IsTranslucent(widget))
        painter.fillRect(widget->rect(), border);
}

void KeepCutToRoundedRect(QWidget* window, int radius, QWidget* part)
{
    if (IsTranslucent(window))
        return;
    auto* cut = window->findChild<RoundedCut*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cut)
        cut = new RoundedCut(window);
    cut->Set(radius, part);
}

} // namespace YVGUI

#include "TranslucentWindow.moc"
