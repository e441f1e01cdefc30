/*
 * Asks the style once, on construction, for the handle and groove, and turns pixels into values
 * from that snapshot. Make a new object after the slider has changed.
 */
#include <YvGui/controls/sliders/SliderGeometry_p.h>

#include <YvGui/common/Orientation_p.h>

#include <QSlider>

namespace YVGUI {

namespace {

/// Only lends its name to a pointer to the protected member.
struct OptionAccess : QSlider
{
    using QSlider::initStyleOption;
};

} // namespace

SliderGeometry::SliderGeometry(const QSlider& slider)
{
    // The pointer has the type of a QSlider member, so it can be applied to any slider without a
    // cast.
    constexpr auto initStyleOption = &OptionAccess::initStyleOption;
    (slider.*initStyleOption)(&m_option);
    m_handle = slider.style()->subControlRect(QStyle::CC_Slider, &m_option, QStyle::SC_SliderHandle, &slider);
    m_groove = slider.style()->subControlRect(QStyle::CC_Slider, &m_option, QStyle::SC_SliderGroove, &slider);
}

int SliderGeometry::ValueAtEdge(int pixel, Qt::Orientation axis) const
{
    // The handle's edge can travel only the groove less the handle: 180 pixels for a groove of 200
    // and a handle of 20.
    const int travel = Along(axis, m_groove.size()) - Along(axis, m_handle.size());
    return QStyle::sliderValueFromPosition(m_option.minimum, m_option.maximum, pixel - Along(axis, m_groove.topLeft()),
                                           travel, m_option.upsideDown);
}

int SliderGeometry::ValueAtCenter(const QPoint& point, Qt::Orientation axis) const
{
    return ValueAtEdge(Along(axis, point - (m_handle.center() - m_handle.topLeft())), axis);
}

} // namespace YVGUI
