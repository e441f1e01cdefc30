#include <YvGui/common/TranslucentWindow_p.h>

#include <YvGui/platform/Compositing_p.h>

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace YVGUI {

namespace {

/// A mask that shows no pixel of a window.
constexpr QRect kNowhere(-1, -1, 1, 1);

QPainterPath RoundedRect(const QWidget* window, int radius)
{
    QPainterPath path;
    path.addRoundedRect(window->rect().adjusted(0, 0, -1, -1), radius, radius);
    return path;
}

constexpr char kRoundedCutName[] = "_yv_roundedCut";

/// Cuts the window that it watches anew whenever the window changes size.
class RoundedCut : public QObject
{
public:
    explicit RoundedCut(QWidget* window)
        : QObject(window)
    {
        setObjectName(QLatin1String(kRoundedCutName));
        window->installEventFilter(this);
    }

    void SetRadius(int radius)
    {
        m_radius = radius;
        auto* window = static_cast<QWidget*>(parent());
        CutToOutline(window, RoundedRect(window, m_radius));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            CutToOutline(window, RoundedRect(window, m_radius));
        }
        return false;
    }

private:
    int m_radius = 0;
};

} // namespace

bool TranslucentWindowsAvailable()
{
    return ShowsTranslucentWindows();
}

bool UseTranslucentBackground(QWidget* window)
{
    const bool translucent = !window->isWindow() || TranslucentWindowsAvailable();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    return translucent;
}

void SetUpRoundedWindow(QWidget* window, int radius)
{
    if (!UseTranslucentBackground(window))
        KeepCutToRoundedRect(window, radius);
}

bool IsSeeThrough(const QWidget* widget)
{
    return !widget->isWindow() || widget->testAttribute(Qt::WA_TranslucentBackground);
}

void CutToOutline(QWidget* widget, const QPainterPath& outline)
{
    if (IsSeeThrough(widget) || widget->size().isEmpty()) {
        widget->clearMask();
        return;
    }

    QBitmap shape(widget->size());
    shape.clear();
    QPainter painter(&shape);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline);
    painter.end();
    CutToShape(widget, shape);
}

void CutToShape(QWidget* widget, const QBitmap& shape)
{
    if (IsSeeThrough(widget)) {
        widget->clearMask();
        return;
    }
    // To Qt an empty mask is none at all, which would show the whole window.
    const QRegion region(shape);
    widget->setMask(region.isEmpty() ? QRegion(kNowhere) : region);
}

void PaintCutEdge(QPainter& painter, const QWidget* widget, const QColor& border)
{
    if (!IsSeeThrough(widget))
        painter.fillRect(widget->rect(), border);
}

void KeepCutToRoundedRect(QWidget* window, int radius)
{
    if (IsSeeThrough(window))
        return;
    auto* cut = static_cast<RoundedCut*>(
        window->findChild<QObject*>(QLatin1String(kRoundedCutName), Qt::FindDirectChildrenOnly));
    if (!cut)
        cut = new RoundedCut(window);
    cut->SetRadius(radius);
}

} // namespace YVGUI
