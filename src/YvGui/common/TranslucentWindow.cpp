#include <YvGui/common/TranslucentWindow_p.h>

#include <YvGui/platform/Compositing_p.h>

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace YVGUI {

namespace {

/// A mask that shows no pixel of a window.
constexpr QRect kNowhere(-1, -1, 1, 1);

constexpr char kRoundedCutName[] = "_yv_roundedCut";

/// Cuts the window anew whenever the window or the part to which it is cut changes its geometry.
class RoundedCut : public QObject
{
public:
    explicit RoundedCut(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QLatin1String(kRoundedCutName));
        window->installEventFilter(this);
    }

    void Set(int radius, QWidget* part)
    {
        if (m_part && m_part != m_window)
            m_part->removeEventFilter(this);
        m_radius = radius;
        m_part = part ? part : m_window;
        m_part->installEventFilter(this);
        Cut();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((watched == m_window || watched == m_part) && (type == QEvent::Resize || type == QEvent::Move))
            Cut();
        return false;
    }

private:
    void Cut()
    {
        const QRect shown = m_part && m_part != m_window ? m_part->geometry() : m_window->rect();
        QPainterPath path;
        path.addRoundedRect(shown.adjusted(0, 0, -1, -1), m_radius, m_radius);
        CutToOutline(m_window, path);
    }

    QWidget* const m_window;
    QPointer<QWidget> m_part;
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

void KeepCutToRoundedRect(QWidget* window, int radius, QWidget* part)
{
    if (IsSeeThrough(window))
        return;
    auto* cut = static_cast<RoundedCut*>(
        window->findChild<QObject*>(QLatin1String(kRoundedCutName), Qt::FindDirectChildrenOnly));
    if (!cut)
        cut = new RoundedCut(window);
    cut->Set(radius, part);
}

} // namespace YVGUI
