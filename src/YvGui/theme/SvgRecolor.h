#pragma once

#include <YvGui/Export.h>

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace YVGUI {

/// Renders the SVG at \a svgPath at its own size, with the elements named in \a tags recoloured.
///
/// That size is in logical pixels: the pixmap is drawn for the highest device pixel ratio of the
/// application's screens and carries that ratio, so its width() and height() are device pixels;
/// divide them by devicePixelRatio() for its size on the screen. QPainter and QLabel do so.
///
/// Fill and stroke attributes are replaced, and an element with neither is filled. Elements with
/// an opacity of exactly "0", a fill of "none" and colours given in a style attribute or by a
/// group are left alone. An invalid \a color paints black. The result is null if the file is
/// missing or malformed. Results for resources are cached, so this may be called while painting.
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, const QVector<QString>& tags);

/// \overload
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, QString tag);

/// The SVG with its "path" elements in the image table's colour for \a role (a YvBgImageType) and
/// \a state (a ColorState). Null if the table has no such entry.
YVGUI_EXPORT QPixmap GetConvertPixmap(int role, int state, const QString& svgPath);

} // namespace YVGUI
