#pragma once

#include <QLabel>

#include <optional>

namespace YVGUI {

/// The label in the bottom-right corner of a text edit by which the user resizes that edit.
class ResizeGrip : public QLabel
{
public:
    /// The grip starts hidden.
    explicit ResizeGrip(QWidget* edit);

    void SetActive(bool active);
    void MoveToCorner();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Drag
    {
        QPoint globalPress;
        QRect startGeometry;
    };

    std::optional<Drag> m_drag;
};

} // namespace YVGUI
