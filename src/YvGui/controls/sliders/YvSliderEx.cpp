/*
 * Extends the slider's press area to a strip beside the groove and keeps handleHover in step with
 * the pointer. Moves and leaving update the hover state only while the handle is not held, so it
 * lasts through a drag. The release settles it by where the pointer is.
 */
#include <YvGui/controls/sliders/YvSliderEx.h>

#include <YvGui/common/Polish_p.h>
#include <YvGui/controls/sliders/SliderGeometry_p.h>

#include <QMouseEvent>

namespace YVGUI {

namespace {

constexpr int kReach = 3;

bool IsJustBeside(const QRect& groove, Qt::Orientation orientation, const QPoint& point)
{
    // The reach is across the groove, not past its ends. A horizontal groove on rows 10 to 13 also
    // takes 7 to 9 and 14 to 16.
    const QMargins reach =
        orientation == Qt::Horizontal ? QMargins(0, kReach, 0, kReach) : QMargins(kReach, 0, kReach, 0);
    return groove.isValid() && !groove.contains(point) && (groove + reach).contains(point);
}

} // namespace

YvSliderEx::YvSliderEx(QWidget* parent)
    : YvSlider(parent)
{
}

bool YvSliderEx::handleHover() const
{
    return m_handleHover;
}

void YvSliderEx::setHandleHover(bool hover)
{
    m_handleHover = hover;
}

void YvSliderEx::mousePressEvent(QMouseEvent* event)
{
    const SliderGeometry geometry(*this);
    // The jump comes before NotePress(), which then tests the press against the handle's new
    // place. Presses on the groove itself are left to QSlider.
    if (IsPageButton(event->button()) && IsJustBeside(geometry.Groove(), orientation(), event->pos()))
        setSliderPosition(geometry.ValueAtCenter(event->pos(), orientation()));

    NotePress(*event);
    if (IsPressedOnHandle())
        ShowHandleHover(true);
    // Past YvSlider's handler, which would drop the focus look.
    QSlider::mousePressEvent(event); // NOLINT(bugprone-parent-virtual-call) clazy:exclude=skipped-base-method
}

void YvSliderEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Must precede YvSlider's handler, which clears the pressed flag.
    if (IsPressedOnHandle() && !SliderGeometry(*this).HandleContains(event->pos()))
        ShowHandleHover(false);
    YvSlider::mouseReleaseEvent(event);
}

void YvSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsPressedOnHandle())
        ShowHandleHover(SliderGeometry(*this).HandleContains(event->pos()));
    YvSlider::mouseMoveEvent(event);
}

void YvSliderEx::leaveEvent(QEvent* event)
{
    if (!IsPressedOnHandle())
        ShowHandleHover(false);
    YvSlider::leaveEvent(event);
}

void YvSliderEx::ShowHandleHover(bool hover)
{
    // Moves arrive in quick succession, so only a real change restyles the slider.
    if (std::exchange(m_handleHover, hover) != hover)
        Repolish(this);
}

} // namespace YVGUI

#include "moc_YvSliderEx.cpp"
