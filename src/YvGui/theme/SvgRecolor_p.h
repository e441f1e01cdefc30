#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QVector>

namespace YVGUI {

/// The text of \a svg as PixmapColorChange() renders it; empty if it is not well-formed.
/// \a svg drawn at its own size in logical pixels for the device pixel ratio \a ratio: a pixmap of
/// that size times \a ratio, with that ratio set. Null if it is malformed or unreasonably large.
QPixmap RenderSvg(const QByteArray& svg, qreal ratio);

QByteArray RecolorSvg(const QByteArray& svg, const QColor& color, const QVector<QString>& tags);

} // namespace YVGUI
