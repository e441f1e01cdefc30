#pragma once

#include <YvGui/Export.h>

#include <QSlider>

#include <memory>

namespace YVGUI {

/// A slider that shows its value on the handle or above it, from the first change of value on.
///
/// The skin sizes the handle by the property "NumberPlace": "Handle", "Above" or "None".
class YVGUI_EXPORT YvSlider : public QSlider
{
    Q_OBJECT

public:
    /// A vertical slider.
    explicit YvSlider(QWidget* parent = nullptr);
    explicit YvSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~YvSlider() override;

    /// Hides the number, for good.
    void SetHideNum();
    /// Shows the number above the handle from the next change of value on, for good.
    void SetUponShowType();

    /// The coordinate of \a point along the groove.
    int GetPick(const QPoint& point) const;
    /// The value at which the handle's left or top edge lies at \a pixel.
    int PixelPosToRangeValue(int pixel) const;

public slots:
    /// \name Enabling
    /// These hide QWidget's slots, in order to restyle the number too.
    ///@{
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    ///@}

signals:
    /// A click that did not start on the handle ended on the groove.
    void sliderClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnValueChanged(int changedValue);

private:
    friend class YvSliderEx;

    /// Whether \a button is one with which the style steps by pages.
    bool IsPageButton(Qt::MouseButton button) const;
    /// Remembers until the release that \a press hit the handle, if it did.
    void NotePress(const QMouseEvent& press);
    bool IsPressedOnHandle() const;

    const std::unique_ptr<class YvSliderPrivate> m_d;
};

} // namespace YVGUI
