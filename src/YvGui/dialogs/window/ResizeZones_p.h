#pragma once

#include <YvGui/dialogs/window/YvBaseWindowTitle.h>

#include <QRect>

namespace YVGUI {

using ResizeZone = YvBaseWindowTitle::WindowStretchRectState;

/// The corners and edges of a widget from which its window can be resized.
class ResizeZones
{
public:
    enum Extent { AllRound, WithoutBottom };

    explicit ResizeZones(Extent extent);

    void FitTo(const QSize& size);
    /// Corners win where zones overlap. There are no zones before the first FitTo().
    ResizeZone At(const QPoint& position, bool cornersOnly) const;

private:
    Extent m_extent;
    QSize m_size;
};

bool IsBottomZone(ResizeZone zone);
Qt::CursorShape CursorOf(ResizeZone zone);

/// \a start with the sides of \a zone moved by \a distance. Along an axis where that is less than
/// \a minimum, the result has the minimum length and begins at \a currentTopLeft.
QRect Stretched(const QRect& start, ResizeZone zone, const QPoint& distance, const QSize& minimum,
                const QPoint& currentTopLeft);

} // namespace YVGUI
