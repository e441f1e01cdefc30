#pragma once

// A window is translucent when its unpainted pixels show what lies beneath it. Whether the screen
// can show translucent windows at all is ShowsTranslucentWindows(), of the platform.
#include <YvGui/platform/Compositing_p.h>

class QColor;
class QPainter;
class QPainterPath;
class QWidget;

namespace YVGUI {

/// Gives \a window, a top-level window with a shadow or a shaped outline, a translucent background
/// if its screen can show one, and says whether it did. If not, the caller draws the window opaque:
/// without its shadow and the margin for it, with a flat border in the skin's border colour, and
/// cut to its outline by CutToOutline(). Call it once the window has its window flags and before it
/// is first shown; the choice then holds for the window's life. A child widget always gets the
/// translucent background.
bool MakeTranslucent(QWidget* window);

/// For a window whose skin rounds its corners: MakeTranslucent(), and if that fails,
/// KeepCutToRoundedRect() with \a radius.
void SetUpRoundedWindow(QWidget* window, int radius);

/// Whether the pixels that \a widget leaves unpainted show what lies beneath it: true for a child
/// widget, and for a window that MakeTranslucent() made translucent.
bool IsTranslucent(const QWidget* widget);

/// Cuts \a widget to \a outline, in its own coordinates, if it is an opaque window, so that what
/// lies around the outline shows through as on a translucent background; otherwise leaves it whole.
/// The cut keeps the device pixels that the outline covers by half or more when it is filled and
/// stroked one logical pixel wide with antialiasing, as the window paints it, so that it fits the
/// painted shape at every scale. It holds when the window is made anew or changes screens.
void CutToOutline(QWidget* widget, const QPainterPath& outline);

/// Cuts away the whole of \a window if it is an opaque window, so that nothing of it is seen while
/// it is shown: for a window that is there only for what it does, such as blocking input by its
/// modality. A translucent window, which paints nothing, is left whole.
void CutAway(QWidget* window);

/// Fills an opaque window's cut with \a border, so that the edge of the cut is part of its border.
/// Paints nothing on a widget that IsTranslucent().
void PaintCutEdge(QPainter& painter, const QWidget* widget, const QColor& border);

/// Keeps \a window cut to its rectangle with corners of \a radius, the outer edge of a border that a
/// style sheet draws with that radius, as it resizes, if it is opaque:
/// for a window whose skin rounds its corners. With \a part, a child of the window, the cut
/// follows the rectangle of that child instead. Does nothing to a translucent window. A second call
/// replaces the radius and the part.
void KeepCutToRoundedRect(QWidget* window, int radius, QWidget* part = nullptr);

} // namespace YVGUI
