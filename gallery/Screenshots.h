#pragma once

#include <QDir>
#include <QImage>
#include <QVector>

class QScreen;

namespace Gallery {

class GalleryWindow;
struct PageInfo;

/// Unmanages \a window, so that it can grow as tall as a page, and shows it amid \a screen, by default
/// the primary one. Returns false, showing nothing, if the screen is smaller than the window: pop-ups
/// keep to the screen, so they would not open where they do for a user.
bool ShowForScreenshots(GalleryWindow& window, const QScreen* screen = nullptr);

/// A window that a shot showed above the gallery.
struct ShotWindow
{
    QRect geometry;
    Qt::WindowType type;
};

/// What the user sees once a shot is open.
struct ShotPicture
{
    QString name;
    /// In the screen's device pixels, with their ratio to the logical ones.
    QImage image;
    /// Where the image lies on the screen: over the gallery and whatever stands out of it.
    QRect area;
    QVector<ShotWindow> windows;
    /// Where the user pointed to open the shot, if anywhere; else where its anchor lay.
    QRect opener;
};

/// Shows \a info afresh and takes its shot \a index as a user would open it, then closes what it opened.
ShotPicture TakeShot(GalleryWindow& window, const PageInfo& info, std::size_t index);

/// Writes into \a folder one PNG of the whole page, and one for each shot that the page asks for.
/// Returns false if a file could not be written.
bool WriteScreenshots(GalleryWindow& window, const PageInfo& info, const QDir& folder);

/// Writes into \a folder one PNG of the page alone, its title and contents, as the catalogue of
/// widgets shows it. Returns false if it could not be written.
bool WritePagePicture(GalleryWindow& window, const PageInfo& info, const QDir& folder);

} // namespace Gallery
