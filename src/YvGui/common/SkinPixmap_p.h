#pragma once

#include <YvGui/theme/ResourceCache_p.h>

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;

namespace YVGUI {

/// The image at \a path in its own colours, for the device pixel ratio \a ratio. An SVG is drawn
/// for it and carries it (see LogicalSize()); a bitmap stays as it is. Resources are cached for each
/// ratio, so this may be called while painting, with RatioOf() the painter.
QPixmap SkinPixmap(const QString& path, qreal ratio);

/// The image at \a path with every pixel in \a color, keeping the pixel's own alpha. An invalid
/// colour changes nothing. Cached like SkinPixmap().
QPixmap TintedPixmap(const QColor& color, const QString& path, qreal ratio);

/// The SVG at \a path as large as fits in \a room, in logical pixels, keeping its proportions, for
/// the device pixel ratio \a ratio. Cached like SkinPixmap().
QPixmap SkinPixmapWithin(const QString& path, const QSize& room, qreal ratio);

/// The image at \a path as an icon, for a widget of Qt's that takes one: drawn at each paint for the
/// device pixels that it is asked for, as large as fits, in its own colours. Null where the skin has
/// no such image.
QIcon SkinIcon(const QString& path);

/// What a picture is for a device pixel ratio.
using PixmapForRatio = std::function<QPixmap(qreal ratio)>;

/// Makes \a label show what \a make draws for the ratio of the screen of its window, and show it
/// anew whenever the window goes to a screen of another ratio, for as long as the label lives.
/// Replaces what an earlier call gave it; a null \a make clears the label.
void ShowPixmapForScreen(QLabel* label, PixmapForRatio make);

/// ShowPixmapForScreen() with the image at \a path in its own colours.
void ShowSkinPixmap(QLabel* label, const QString& path);

} // namespace YVGUI
