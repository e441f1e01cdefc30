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

/// The letters that the watermark lays over \a covered where it has no translucent window of its own:
/// into the native window of a covered window, or beside the native window of a covered child
/// widget, in its native parent's, over the child; null if there are none.
inline QWindow* LettersOver(const QWidget& covered)
{
    const QWidget* holder = covered.isWindow() ? &covered : covered.nativeParentWidget();
    const QWindow* handle = holder ? holder->windowHandle() : nullptr;
    if (!handle)
        return nullptr;
    const QRect over(holder->mapFromGlobal(covered.mapToGlobal(QPoint())), covered.size());
    const auto all = handle->findChildren<QWindow*>("yvWaterMarkLetters", Qt::FindDirectChildrenOnly);
    for (QWindow* letters : all) {
        if (covered.isWindow() || letters->geometry() == over)
            return letters;
    }
    return nullptr;
}

/// Whether the watermark over \a covered shows, in whichever form it takes.
inline bool ShowsWaterMark(const QWidget& covered)
{
    const QWidget* overlay = OverlayOf(covered);
    const QWindow* letters = LettersOver(covered);
    return (overlay && overlay->isVisible()) || (letters && letters->isVisible());
}

} // namespace Test
