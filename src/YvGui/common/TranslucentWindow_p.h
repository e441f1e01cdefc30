#pragma once

class QColor;
class QPainter;
class QPainterPath;
class QWidget;

namespace YVGUI {

/// Gives \a window, a top-level window with a shadow or a shaped outline, a translucent background
/// if its screen can show one, and says whether it did. If not, the caller draws the window opaque:
/// without its shadow and the margin for it, with a flat border in the skin's border colour, and
/// cut to its outline by CutToOutline(). Call it before the window is first shown; the choice then
/// holds for the window's life.
bool UseTranslucentBackground(QWidget* window);

/// Whether the pixels that \a widget leaves unpainted show what lies beneath it: true for a child
/// widget, and for a window that UseTranslucentBackground() made translucent.
bool IsSeeThrough(const QWidget* widget);

/// Cuts \a widget to \a outline, in its own coordinates, if it is an opaque window, so that what
/// lies around the outline shows through as on a translucent background; otherwise leaves it whole.
/// The cut has hard edges and includes the pixels on the outline.
void CutToOutline(QWidget* widget, const QPainterPath& outline);

/// Fills an opaque window's cut with \a border, so that the edge of the cut is part of its border.
/// Paints nothing on a widget that IsSeeThrough().
void PaintCutEdge(QPainter& painter, const QWidget* widget, const QColor& border);

/// Keeps \a window cut to its rectangle with corners of \a radius as it resizes, if it is opaque:
/// for a window whose skin rounds its corners. Does nothing to a translucent one.
void KeepCutToRoundedRect(QWidget* window, int radius);

} // namespace YVGUI
