#pragma once

#include <QDir>

namespace Gallery {

class GalleryWindow;
struct PageInfo;

/// Writes into \a folder one PNG of the whole page, and one for each shot that the page asks for.
/// Returns false if a file could not be written.
bool WriteScreenshots(GalleryWindow& window, const PageInfo& info, const QDir& folder);

} // namespace Gallery
