#include <YvGui/common/TranslucentWindow_p.h>

#include <YvGui/platform/Compositing_p.h>

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace YVGUI {

namespace {

QPainterPath RoundedRect(const QWidget* window, int radius)
{
    QPainterPath path;
    path.addRoundedRect(window->rect().adjusted(0, 0, -1, -1), radius, radius);
    return path;
}

/// Cuts the window that it watches anew whenever the window changes size.
class RoundedCut : public QObject
{
public:
    RoundedCut(QWidget* window, int radius)
        : QObject(window)
        , m_radius(radius)
    {
        window->installEventFilter(this);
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
    const int m_radius;
};

} // namespace

bool UseTranslucentBackground(QWidget* window)
{
    const bool translucent = ShowsTranslucentWindows();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    return translucent;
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
    widget->setMask(shape);
}

void PaintCutEdge(QPainter& painter, const QWidget* widget, const QColor& border)
{
    if (!IsSeeThrough(widget))
        painter.fillRect(widget->rect(), border);
}

void KeepCutToRoundedRect(QWidget* window, int radius)
{
    if (!IsSeeThrough(window))
        new RoundedCut(window, radius);
}

} // namespace YVGUI
