#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace YVGUI {

/// The pixmap of \a icon, such as a host's, at \a size in logical pixels, for the window that shows
/// \a widget, or for the application's ratio without a widget or a window. Where the application asks
/// for pixmaps of the screens' ratios (Qt::AA_UseHighDpiPixmaps), QIcon::pixmap() of a size alone
/// makes them for the highest ratio of all screens, which a window at a lower ratio shrinks without
/// smoothing. Without that attribute, both give ratio 1.
QPixmap IconPixmap(const QIcon& icon, const QWidget* widget, const QSize& size, QIcon::Mode mode = QIcon::Normal,
                   QIcon::State state = QIcon::Off);

/// The size in which \a pixmap is laid out and painted: its pixels divided by its device pixel ratio.
QSize LogicalSize(const QPixmap& pixmap);

/// The pixmap that \a make derives from the image at \a path for the device pixel ratio \a ratio;
/// \a variant tells the derivations of one image apart. Results are kept in a bounded cache keyed
/// by path, variant and ratio, but only for resources, which cannot change, and never failures.
QPixmap CachedPixmap(const QString& path, const QString& variant, qreal ratio,
                     const std::function<QPixmap(qreal ratio)>& make);

/// The image at \a path for the device pixel ratio \a ratio: an SVG drawn at its own size in
/// logical pixels, a pixmap of that size times \a ratio; any other image as it is, at ratio 1.
/// Not cached.
QPixmap LoadPixmap(const QString& path, qreal ratio);

/// The image at \a path as LoadPixmap() gives it for \a ratio, cached like CachedPixmap().
QPixmap CachedImage(const QString& path, qreal ratio);

} // namespace YVGUI
