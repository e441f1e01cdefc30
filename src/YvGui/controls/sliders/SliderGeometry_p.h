#pragma once

#include <QRect>
#include <QStyleOptionSlider>

class QSlider;

namespace YVGUI {

/// Where the style puts a slider's handle and groove at this moment.
class SliderGeometry
{
public:
    explicit SliderGeometry(const QSlider& slider);

    QRect Handle() const { return m_handle; }
    QRect Groove() const { return m_groove; }
    bool HandleContains(const QPoint& point) const { return m_handle.isValid() && m_handle.contains(point); }
    bool GrooveContains(const QPoint& point) const { return m_groove.isValid() && m_groove.contains(point); }

    /// The value at which the handle's left or top edge lies at \a pixel.
    int ValueAtEdge(int pixel, Qt::Orientation axis) const;
    /// The value at which the handle's centre lies at \a point.
    int ValueAtCenter(const QPoint& point, Qt::Orientation axis) const;

private:
    QStyleOptionSlider m_option;
    QRect m_handle;
    QRect m_groove;
};

} // namespace YVGUI
