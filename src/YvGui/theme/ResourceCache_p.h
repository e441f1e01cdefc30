#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

namespace YVGUI {

/// The device pixel ratio for which icons are drawn: the highest of the application's screens, so
/// that an icon is sharp wherever its window goes. 1 without an application.
qreal ImageRatio();

/// The size in which \a pixmap is laid out and painted: its pixels divided by its device pixel ratio.
QSize LogicalSize(const QPixmap& pixmap);

/// The pixmap that \a make derives from the image at \a path for a device pixel ratio; \a variant
/// tells the derivations of one image apart. Results are kept, for each ratio, in a bounded cache,
/// but only for resources, which cannot change, and never failures.
QPixmap CachedPixmap(const QString& path, const QString& variant, const std::function<QPixmap(qreal ratio)>& make);

/// CachedPixmap() for the device pixel ratio \a ratio instead of ImageRatio().
QPixmap CachedPixmapAt(const QString& path, const QString& variant, qreal ratio,
                       const std::function<QPixmap(qreal ratio)>& make);

/// The image at \a path for the device pixel ratio \a ratio: an SVG drawn at its own size in
/// logical pixels, a pixmap of that size times \a ratio; any other image as it is, at ratio 1.
/// Not cached.
QPixmap LoadPixmap(const QString& path, qreal ratio);

/// The image at \a path as LoadPixmap() gives it for ImageRatio(), cached like CachedPixmap().
QPixmap CachedImage(const QString& path);

} // namespace YVGUI
