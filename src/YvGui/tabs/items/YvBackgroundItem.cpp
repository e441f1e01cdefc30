#include <YvGui/tabs/items/YvBackgroundItem.h>

#include <QCursor>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kThinPulse = 2;
constexpr int kThickPulse = 4;

} // namespace

class YvBackgroundItemPrivate
{
public:
    QPen m_selectedPen{QColor(Qt::transparent)};
    bool m_pulseIsThin = false;
    QTimer m_pulse;
};

YvBackgroundItem::YvBackgroundItem(double x, double y, double width, double height, QGraphicsItem* parent)
    : QGraphicsRectItem(x, y, width, height, parent)
    , m_d(std::make_unique<YvBackgroundItemPrivate>())
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    connect(&m_d->m_pulse, &QTimer::timeout, this, &YvBackgroundItem::onTimeout);
}

YvBackgroundItem::~YvBackgroundItem() = default;

void YvBackgroundItem::SetSelectedPen(const QPen& pen)
{
    m_d->m_selectedPen = pen;
    update();
}

void YvBackgroundItem::SetSelectedTime(int intervalMs)
{
    if (intervalMs > 0)
        m_d->m_pulse.start(intervalMs);
    else
        m_d->m_pulse.stop();
}

void YvBackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QStyleOptionGraphicsItem stateless;
    QGraphicsRectItem::paint(painter, &stateless, widget);
    if (option && option->state & QStyle::State_Selected) {
        painter->setPen(m_d->m_selectedPen);
        painter->drawRect(option->rect);
    }
}

void YvBackgroundItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    setCursor(Qt::PointingHandCursor);
    emit SignalHoverEnter(this);
}

void YvBackgroundItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    setCursor(Qt::ArrowCursor);
    emit SignalHoverLeave();
}

void YvBackgroundItem::onTimeout()
{
    m_d->m_pulseIsThin = !m_d->m_pulseIsThin;
    QPen outline = pen();
    outline.setWidth(m_d->m_pulseIsThin ? kThinPulse : kThickPulse);
    setPen(outline);
}

} // namespace YVGUI

#include "moc_YvBackgroundItem.cpp"
