#pragma once

#include <QWidget>

namespace Test {

/// The overlay that the watermark lays over \a covered; null if there is none.
inline QWidget* OverlayOf(const QWidget& covered)
{
    const auto children = covered.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->inherits("YVGUI::YvWaterMarkWidget"))
            return child;
    }
    return nullptr;
}

} // namespace Test
