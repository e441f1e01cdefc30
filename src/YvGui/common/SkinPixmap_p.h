#pragma once

#include <YvGui/theme/ResourceCache_p.h>

#include <QColor>
#include <QPixmap>
#include <QString>

namespace YVGUI {

/// The image at \a path in its own colours. An SVG is drawn for ImageRatio() and carries that ratio
/// (see LogicalSize()); a bitmap stays as it is. Resources are cached, so this may be called while painting.
QPixmap SkinPixmap(const QString& path);

/// The image at \a path with every pixel in \a color, keeping the pixel's own alpha. An invalid
/// colour changes nothing. Cached like SkinPixmap().
QPixmap TintedPixmap(const QColor& color, const QString& path);

} // namespace YVGUI
