/*
 * Lets the user seek by click, drag or keyboard, and reports each seek through SgnSliderMoved.
 * Mouse moves and releases go through SeekTo(), while SetSliderValue() moves the handle without
 * that signal. A press only marks the slider as down.
 */
#include <YvGui/controls/sliders/YvPlaySlider.h>

#include <YvGui/common/TabFocus_p.h>
#include <YvGui/controls/sliders/SliderGeometry_p.h>

#include <QMouseEvent>
#include <QPointer>

namespace YVGUI {

YvPlaySlider::YvPlaySlider(QWidget* parent)
    : QSlider(parent)
{
    TrackTabFocus(this);
}

void YvPlaySlider::SetSliderValue(unsigned int value, bool emitMoved)
{
    setSliderPosition(static_cast<int>(value));
    if (emitMoved)
        emit sliderMoved(static_cast<int>(value));
}

qint64 YvPlaySlider::MousePosToSliderPos(const QPoint& point) const
{
    return SliderGeometry(*this).ValueAtCenter(point, Qt::Horizontal);
}

void YvPlaySlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setSliderDown(true);
    emit SgnSliderMousePress();
}

void YvPlaySlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before any signal goes out, so that the next press starts without a drag whatever a
    // slot does.
    const bool dragged = std::exchange(m_dragged, false);
    const QPointer<YvPlaySlider> alive(this);
    // Emits sliderReleased, whose slots may delete or disable the slider; hence the checks that
    // follow.
    setSliderDown(false);
    if (!alive || !isEnabled() || event->button() != Qt::LeftButton)
        return;

    // After a drag the handle is mostly at the pointer already, so the final seek is reported even
    // if nothing changed. A click on the present position reports nothing.
    SeekTo(event->pos(), dragged);
    if (alive && dragged)
        QSlider::mouseReleaseEvent(event);
}

void YvPlaySlider::mouseMoveEvent(QMouseEvent* event)
{
    // A skin's hover rule switches mouse tracking on.
    if (event->buttons() == Qt::NoButton)
        return;
    m_dragged = true;
    SeekTo(event->pos(), false);
}

void YvPlaySlider::keyPressEvent(QKeyEvent* event)
{
    const int before = sliderPosition();
    const QPointer<YvPlaySlider> alive(this);
    QSlider::keyPressEvent(event);
    // A step of the keyboard seeks as a click does, so that the time shown follows the handle.
    if (alive && sliderPosition() != before)
        emit SgnSliderMoved(sliderPosition());
}

void YvPlaySlider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a page around the slider can scroll.
    event->ignore();
}

void YvPlaySlider::SeekTo(const QPoint& point, bool evenIfUnchanged)
{
    const int position = static_cast<int>(MousePosToSliderPos(point));
    if (position == sliderPosition() && !evenIfUnchanged)
        return;
    setSliderPosition(position);
    emit SgnSliderMoved(position);
}

} // namespace YVGUI

#include "moc_YvPlaySlider.cpp"
