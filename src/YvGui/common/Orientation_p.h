#pragma once

#include <QPoint>
#include <QSize>

namespace YVGUI {

/// The coordinate of \a point on \a axis.
constexpr int Along(Qt::Orientation axis, const QPoint& point)
{
    return axis == Qt::Horizontal ? point.x() : point.y();
}

/// The extent of \a size on \a axis.
constexpr int Along(Qt::Orientation axis, const QSize& size)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}

} // namespace YVGUI
