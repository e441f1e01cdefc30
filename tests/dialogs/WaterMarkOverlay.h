#pragma once

#include <QWidget>
#include <QWindow>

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

/// The letters that the watermark lays into the native window of \a window, where it has no
/// translucent window of its own; null if there are none.
inline QWindow* LettersIn(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->findChild<QWindow*>("yvWaterMarkLetters", Qt::FindDirectChildrenOnly) : nullptr;
}

/// Whether the watermark over \a covered shows, in whichever form it takes.
inline bool ShowsWaterMark(const QWidget& covered)
{
    const QWidget* overlay = OverlayOf(covered);
    const QWindow* letters = LettersIn(covered);
    return (overlay && overlay->isVisible()) || (letters && letters->isVisible());
}

} // namespace Test
