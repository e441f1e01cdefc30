#pragma once

#include <QByteArray>
#include <QColor>
#include <QVector>

namespace YVGUI {

/// The text of \a svg as PixmapColorChange() renders it; empty if it is not well-formed.
QByteArray RecolorSvg(const QByteArray& svg, const QColor& color, const QVector<QString>& tags);

} // namespace YVGUI
