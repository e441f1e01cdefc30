#pragma once

#include <YvGui/Export.h>

#include <QObject>

#include <memory>

class QRect;
class QSize;
class QWidget;

namespace YVGUI {

/// Slides a panel into or out of a container while the container's main widget makes room.
///
/// The container must not have a layout. The control keeps no shown or hidden state and does not
/// watch sizes: call ResizeWidget() when the container is resized. Nothing happens, and the
/// Get functions leave their outputs alone, unless all three widgets are set and alive.
class YVGUI_EXPORT YvAnimationControl : public QObject
{
    Q_OBJECT

public:
    /// The panel lies along the bottom edge for \a direction 0 and along the right edge for 1. For 2
    /// it enters from the right and covers the container. Any other has no geometry.
    explicit YvAnimationControl(QObject* parent = nullptr, int direction = 0);
    ~YvAnimationControl() override;

    /// Ignored unless \a mainWidget and the panel \a subWidget are children of \a container.
    void SetAnimationWidget(QWidget* container, QWidget* mainWidget, QWidget* subWidget);
    /// For later animations; 300 milliseconds by default.
    void SetDurationTime(int milliseconds);

    /// Slides the panel in or out, from the opposite state. Takes over from a running slide.
    void StartAnimation(bool show);
    /// Puts both widgets into their end state at once.
    void ResizeWidget(bool show);

    /// Where the panel starts and ends.
    void GetAnimationGeometry(bool show, QRect& start, QRect& end) const;
    /// The main widget's sizes at the start and at the end.
    void GetAnimationSize(bool show, QSize& start, QSize& end) const;
    /// Where the panel ends.
    void GetResizeGeometry(bool show, QRect& rect) const;
    /// The main widget's size at the end.
    void GetResizeSize(bool show, QSize& size) const;

signals:
    /// A slide has run to its end.
    void SignalAnimationFinish();

private:
    const std::unique_ptr<class YvAnimationControlPrivate> m_d;
};

} // namespace YVGUI
