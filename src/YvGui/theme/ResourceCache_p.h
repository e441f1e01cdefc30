#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

namespace YVGUI {

/// The pixmap that \a make derives from the image at \a path; \a variant tells the derivations of
/// one image apart. Results are kept in a bounded cache, but only for resources, which cannot
/// change, and never failures.
QPixmap CachedPixmap(const QString& path, const QString& variant, const std::function<QPixmap()>& make);

} // namespace YVGUI
