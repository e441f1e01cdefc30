#include <YvGui/dialogs/window/YvWindowGeometryFactory.h>

#include <YvGui/platform/WindowManagerDrag_p.h>

#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace YVGUI {

namespace {

constexpr char kTypeProperty[] = "_Yv_WindowType_";
constexpr char kGeometryProperty[] = "_Yv_WindowGeometry_";

enum WindowType : uint { Normal = 0, Maximized = 1, FullScreen = 2 };

uint TypeOf(const QWidget* window)
{
    return window ? window->property(kTypeProperty).toUInt() : uint(Normal);
}

/// Where \a window stands in Qt's coordinates of the screen that Qt has it on, which it goes back
/// to on that screen. Qt may keep the place that it took by the scale of another, when the window
/// manager has moved the window across the bezel of monitors of two scales.
QPoint PlaceOnItsScreen(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const std::optional<QPoint> origin = ServerOriginOf(handle);
    if (!origin || !handle->screen())
        return window->mapToGlobal({});
    // Qt keeps each screen's top-left corner in both coordinates and scales the rest about it.
    const QPoint corner = handle->screen()->geometry().topLeft();
    return corner + (*origin - corner) / handle->screen()->devicePixelRatio();
}

/// Between maximised and full screen there is no normal geometry to save, and the old one stays.
void SaveNormalGeometry(QWidget* window)
{
    if (TypeOf(window) == Normal)
        window->setProperty(kGeometryProperty, QRect(PlaceOnItsScreen(window), window->size()));
}

void ShowAs(QWidget* window, WindowType type, const QRect& geometry)
{
    YvWindowGeometryFactory::SetWindowGeometry(window, geometry);
    window->setProperty(kTypeProperty, uint(type));
    window->show();
}

} // namespace

YvWindowGeometryFactory::~YvWindowGeometryFactory() = default;

bool YvWindowGeometryFactory::IsMaximizedWindow(const QWidget* window)
{
    return TypeOf(window) == Maximized;
}

bool YvWindowGeometryFactory::IsFullScreenWindow(const QWidget* window)
{
    return TypeOf(window) == FullScreen;
}

QRect YvWindowGeometryFactory::GetSavedGeometry(const QWidget* window)
{
    return window ? window->property(kGeometryProperty).toRect() : QRect();
}

void YvWindowGeometryFactory::SetWindowGeometry(QWidget* window, const QRect& geometry)
{
    if (window && !geometry.isEmpty()) {
        window->ensurePolished();
        window->setGeometry(geometry);
    }
}

void YvWindowGeometryFactory::ResizeWindow(QWidget* window, const QSize& size)
{
    if (window && !size.isEmpty()) {
        window->ensurePolished();
        window->resize(size);
    }
}

void YvWindowGeometryFactory::ShowMaximizedWindow(QWidget* window)
{
    if (!window || IsMaximizedWindow(window))
        return;

    const QRect workArea = window->screen()->availableGeometry();
    if (workArea.isValid()) {
        SaveNormalGeometry(window);
        ShowAs(window, Maximized, workArea);
    }
}

void YvWindowGeometryFactory::ShowFullScreenWindow(QWidget* window, bool save)
{
    if (!window || IsFullScreenWindow(window))
        return;

    if (save)
        SaveNormalGeometry(window);
    if (const QWidget* onScreen = save ? window : window->parentWidget())
        ShowAs(window, FullScreen, onScreen->screen()->geometry());
    else
        window->show();
}

void YvWindowGeometryFactory::ShowMinimizedWindow(QWidget* window)
{
    if (window)
        window->showMinimized();
}

void YvWindowGeometryFactory::ShowNormalWindow(QWidget* window, const QSize& size)
{
    if (!window)
        return;

    window->setProperty(kTypeProperty, uint(Normal));
    const QRect saved = GetSavedGeometry(window);
    if (saved.isEmpty()) {
        ResizeWindow(window, size);
        return;
    }

    window->setProperty(kGeometryProperty, QRect());
    ShowAs(window, Normal, {saved.topLeft(), size.isEmpty() ? saved.size() : size});
}

QWidget* GetTopWindow(QWidget* widget, const char* className)
{
    while (widget && (!widget->isWindow() || (className && widget->inherits(className))))
        widget = widget->parentWidget();
    return widget;
}

} // namespace YVGUI
