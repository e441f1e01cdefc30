#pragma once

#include <YvGui/Export.h>

#include <QSlider>

#include <memory>

namespace YVGUI {

/// A slider that shows its value in a bubble above the handle whenever the value changes.
///
/// In style type 0 the bubble fades by itself. In the others it also shows on hover, and stays
/// until the pointer leaves the slider. All these sliders share one bubble.
class YVGUI_EXPORT YvSliderWithoutNum : public QSlider
{
    Q_OBJECT

public:
    /// A vertical slider.
    explicit YvSliderWithoutNum(QWidget* parent = nullptr);
    explicit YvSliderWithoutNum(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~YvSliderWithoutNum() override;

    /// Whether to show the bubble from now on; true by default.
    void SetBubbleTipVisible(bool visible);

    /// The coordinate of \a point along the groove.
    int GetPick(const QPoint& point) const;
    /// The value at which the handle's left or top edge lies at \a pixel.
    int PixelPosToRangeValue(int pixel) const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnValueChanged(int changedValue);

private:
    const std::unique_ptr<class YvSliderWithoutNumPrivate> m_d;
};

} // namespace YVGUI
