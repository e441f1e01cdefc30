#pragma once

#include <YvGui/Export.h>

#include <QSlider>

namespace YVGUI {

/// A slider for seeking in a recording. A press moves nothing; the handle follows a drag, and jumps
/// to where the button is released. Each step of the arrow and page keys, Home and End seeks too.
/// The wheel is left to the parent.
///
/// It starts vertical like any QSlider but always seeks along x, so make it horizontal.
class YVGUI_EXPORT YvPlaySlider : public QSlider
{
    Q_OBJECT

public:
    explicit YvPlaySlider(QWidget* parent);

    /// Moves the handle without SgnSliderMoved(). With \a emitMoved, Qt's sliderMoved() is emitted.
    void SetSliderValue(unsigned int value, bool emitMoved);

    /// The value at which the handle's centre lies at the x of \a point.
    qint64 MousePosToSliderPos(const QPoint& point) const;

signals:
    /// The user dragged, clicked or stepped with a key to \a iPos. The end of a drag repeats its last
    /// position.
    void SgnSliderMoved(int iPos);
    /// The left button went down.
    void SgnSliderMousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SeekTo(const QPoint& point, bool evenIfUnchanged);

    bool m_dragged = false;
};

} // namespace YVGUI
