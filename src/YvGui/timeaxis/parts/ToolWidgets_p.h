#pragma once

#include <QPointer>
#include <QWidget>

namespace YVGUI::Axis {

/// The two empty widgets in the lower corners of an axis, which the host fills.
struct ToolWidgets
{
    /// The height that they need of the util region.
    static constexpr int kUtilHeight = 26;

    bool supported = false;
    QPointer<QWidget> left;
    QPointer<QWidget> right;

    /// Makes \a corner, which is left or right, if tool widgets are supported.
    void Create(QPointer<QWidget>& corner, QWidget* axis, int width, bool tracksMouse);
    /// Moves them into the corners.
    void Place(const QWidget* axis) const;
    bool Contain(const QPoint& position) const;
};

} // namespace YVGUI::Axis
