#include <YvGui/tabs/bars/TabIndicator_p.h>

#include <QPainter>
#include <QPropertyAnimation>
#include <QWidget>

namespace YVGUI {

namespace {

constexpr int kSlideMs = 300;
constexpr int kThickness = 2;
constexpr int kRadius = 1;

} // namespace

TabIndicator::TabIndicator(QWidget* bar)
    : m_bar(bar)
    , m_animation(new QPropertyAnimation(bar))
{
    m_animation->setPropertyName("indicatorPos");
    m_animation->setDuration(kSlideMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
}

void TabIndicator::SetPosition(int x)
{
    m_position = x;
    m_bar->update();
}

void TabIndicator::Slide(int fromX, int toX)
{
    m_animation->stop();
    // Not in the constructor: this reads the property, which a bar under construction cannot answer.
    m_animation->setTargetObject(m_bar);
    m_animation->setStartValue(fromX);
    m_animation->setEndValue(toX);
    m_animation->start();
}

void TabIndicator::Follow(int x)
{
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->setEndValue(x);
    else
        m_position = x;
    m_bar->update();
}

void TabIndicator::Paint(int width, const QColor& color) const
{
    QPainter painter(m_bar);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRect(m_position, m_bar->height() - kThickness, width, kThickness), kRadius, kRadius);
}

} // namespace YVGUI
