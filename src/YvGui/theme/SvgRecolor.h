#pragma once

#include <YvGui/Export.h>

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace YVGUI {

/// Renders the SVG at \a svgPath at its own size, with the elements named in \a tags recoloured.
///
/// That size is in logical pixels. The pixmap is drawn for the device pixel ratio \a ratio and
/// carries it, so its width() and height() are device pixels; divide them by devicePixelRatio() for
/// its size on the screen. QPainter and QLabel do so. While painting, pass the ratio of the device
/// painted on, painter.device()->devicePixelRatioF(); for a label, that of its window's screen
/// (QWidget::devicePixelRatioF() once the window is shown), and set the pixmap again when the
/// window moves to a screen of another ratio (QWindow::screenChanged()).
///
/// Fill and stroke attributes are replaced, and an element with neither is filled. Elements with
/// an opacity of exactly "0", a fill of "none" and colours given in a style attribute or by a
/// group are left alone. An invalid \a color paints black. The result is null if the file is
/// missing or malformed. Results for resources are cached for each ratio, so this may be called
/// while painting.
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, const QVector<QString>& tags,
                                       qreal ratio);

/// \overload
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, QString tag, qreal ratio);

/// \overload
///
/// Drawn for the lowest device pixel ratio of the application's screens: on a desktop whose
/// screens share one scale, sharp on all of them; where they differ, shown pixel for pixel on the
/// screens of the lowest scale and enlarged on the others, never shrunk.
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, const QVector<QString>& tags);

/// \overload
YVGUI_EXPORT QPixmap PixmapColorChange(const QColor& color, const QString& svgPath, QString tag);

/// The SVG with its "path" elements in the image table's colour for \a role (a YvBgImageType) and
/// \a state (a ColorState), drawn for the device pixel ratio \a ratio as PixmapColorChange() is.
/// Null if the table has no such entry.
YVGUI_EXPORT QPixmap GetConvertPixmap(int role, int state, const QString& svgPath, qreal ratio);

/// \overload
/// Drawn for the lowest device pixel ratio of the application's screens.
YVGUI_EXPORT QPixmap GetConvertPixmap(int role, int state, const QString& svgPath);

} // namespace YVGUI
