#include <YvGui/platform/WindowShape_p.h>

#include <QRegion>
#include <QVector>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>

namespace YVGUI {

namespace {

/// Rectangles in one request, well within the length that an X server takes without the
/// big-requests extension.
constexpr int kRectanglesPerRequest = 16384;

/// The connection to the X server on which \a window has a native window, which takes the XFixes
/// extension; null if there is none.
xcb_connection_t* ShapingConnection(const QWindow* window)
{
    if (!window || !window->handle() || !QX11Info::isPlatformX11())
        return nullptr;
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    return xfixes && xfixes->present ? connection : nullptr;
}

/// A region of the server's that holds \a shape; the caller destroys it.
xcb_xfixes_region_t ServerRegion(xcb_connection_t* connection, const QRegion& shape)
{
    QVector<xcb_rectangle_t> rectangles;
    rectangles.reserve(shape.rectCount());
    for (const QRect& rect : shape) {
        rectangles.append({int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    }

    const xcb_xfixes_region_t region = xcb_generate_id(connection);
    const int first = std::min<int>(rectangles.size(), kRectanglesPerRequest);
    xcb_xfixes_create_region(connection, region, first, rectangles.constData());
    for (int start = first; start < rectangles.size(); start += kRectanglesPerRequest) {
        const xcb_xfixes_region_t part = xcb_generate_id(connection);
        xcb_xfixes_create_region(connection, part, std::min<int>(rectangles.size() - start, kRectanglesPerRequest),
                                 rectangles.constData() + start);
        xcb_xfixes_union_region(connection, region, part, region);
        xcb_xfixes_destroy_region(connection, part);
    }
    return region;
}

void SetShape(xcb_connection_t* connection, const QWindow* window, xcb_shape_kind_t kind, const QRegion& shape)
{
    const xcb_xfixes_region_t region = ServerRegion(connection, shape);
    xcb_xfixes_set_window_shape_region(connection, xcb_window_t(window->winId()), kind, 0, 0, region);
    xcb_xfixes_destroy_region(connection, region);
    xcb_flush(connection);
}

} // namespace

bool CutNativeWindow(const QWindow* window, const QRegion& shape)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (connection)
        SetShape(connection, window, XCB_SHAPE_SK_BOUNDING, shape);
    return connection;
}

void UncutNativeWindow(const QWindow* window)
{
    if (xcb_connection_t* connection = ShapingConnection(window)) {
        xcb_xfixes_set_window_shape_region(connection, xcb_window_t(window->winId()), XCB_SHAPE_SK_BOUNDING, 0, 0,
                                           XCB_XFIXES_REGION_NONE);
        xcb_flush(connection);
    }
}

void LetMouseInputThrough(const QWindow* window)
{
    if (xcb_connection_t* connection = ShapingConnection(window))
        SetShape(connection, window, XCB_SHAPE_SK_INPUT, QRegion());
}

} // namespace YVGUI
