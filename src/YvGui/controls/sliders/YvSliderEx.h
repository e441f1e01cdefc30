#pragma once

#include <YvGui/controls/sliders/YvSlider.h>

namespace YVGUI {

/// A slider that jumps to a press just beside its groove, and tells the skin when the pointer is
/// over the handle. A press leaves its focus look alone.
class YVGUI_EXPORT YvSliderEx : public YvSlider
{
    Q_OBJECT
    Q_PROPERTY(bool handleHover READ handleHover WRITE setHandleHover)

public:
    /// A vertical slider.
    explicit YvSliderEx(QWidget* parent = nullptr);

    /// Whether the pointer is over the handle or dragging it.
    bool handleHover() const;
    /// Only stores \a hover; the slider is not restyled.
    void setHandleHover(bool hover);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ShowHandleHover(bool hover);

    bool m_handleHover = false;
};

} // namespace YVGUI
