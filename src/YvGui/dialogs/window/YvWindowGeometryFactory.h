#pragma once

#include <YvGui/Export.h>

#include <QRect>

class QWidget;

namespace YVGUI {

/// Maximises and restores frameless windows, for which no window manager does it.
///
/// State and normal geometry are kept on the window, as the dynamic properties "_Yv_WindowType_"
/// and "_Yv_WindowGeometry_"; QWidget::windowState() knows nothing of them. A null window is ignored.
class YVGUI_EXPORT YvWindowGeometryFactory
{
public:
    virtual ~YvWindowGeometryFactory();

    static bool IsMaximizedWindow(const QWidget* window);
    static bool IsFullScreenWindow(const QWidget* window);
    /// Where the window returns to, in global coordinates; null while it is normal.
    static QRect GetSavedGeometry(const QWidget* window);

    /// Polishes the window first, so that the skin's limits apply. An empty \a geometry is ignored.
    static void SetWindowGeometry(QWidget* window, const QRect& geometry);
    /// The same for the size alone.
    static void ResizeWindow(QWidget* window, const QSize& size);

    /// Fills the work area of the window's screen.
    static void ShowMaximizedWindow(QWidget* window);
    /// With \a save, fills the window's screen and remembers the way back. Without, fills the screen
    /// of the window's parent; a window that has none is only shown.
    static void ShowFullScreenWindow(QWidget* window, bool save = true);
    static void ShowMinimizedWindow(QWidget* window);
    /// Returns to the saved geometry, with \a size in place of the saved size unless it is empty.
    static void ShowNormalWindow(QWidget* window, const QSize& size = {});
};

/// The nearest window at or above \a widget that does not inherit \a className; null if there is none.
YVGUI_EXPORT QWidget* GetTopWindow(QWidget* widget, const char* className = nullptr);

} // namespace YVGUI
