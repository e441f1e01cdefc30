#include <YvGui/platform/WindowShape_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QColor>
#include <QVector>
#include <QWindow>
#include <QX11Info>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <limits>

namespace YVGUI {

namespace {

/// The connection, if \a window has a native window and HasNativeShapes().
xcb_connection_t* ShapingConnection(const QWindow* window)
{
    return window && window->handle() && HasNativeShapes() ? QX11Info::connection() : nullptr;
}

xcb_rectangle_t ToXcb(const QRect& rect)
{
    constexpr int kMax = std::numeric_limits<int16_t>::max();
    return {int16_t(qBound(-kMax, rect.x(), kMax)), int16_t(qBound(-kMax, rect.y(), kMax)),
            uint16_t(qBound(0, rect.width(), kMax)), uint16_t(qBound(0, rect.height(), kMax))};
}

/// Rectangles in one request, well within the length that an X server takes without the
/// big-requests extension.
constexpr int kRectanglesPerRequest = 16384;

bool HasXFixes(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    return xfixes && xfixes->present;
}

/// A region of the server's that holds \a rectangles, made in parts; the caller destroys it.
xcb_xfixes_region_t ServerRegion(xcb_connection_t* connection, const QVector<xcb_rectangle_t>& rectangles)
{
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

/// Gives the native window \a window the shape \a rectangles of \a kind in one step, so that a
/// window manager copies it once.
void SetShapeInParts(xcb_connection_t* connection, xcb_window_t window, xcb_shape_kind_t kind,
                     const QVector<xcb_rectangle_t>& rectangles)
{
    const xcb_xfixes_region_t region = ServerRegion(connection, rectangles);
    xcb_xfixes_set_window_shape_region(connection, window, kind, 0, 0, region);
    xcb_xfixes_destroy_region(connection, region);
}

/// How the visual \a id describes a pixel, from the server's set-up.
const xcb_visualtype_t* VisualType(xcb_connection_t* connection, xcb_visualid_t id)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id)
                    return visuals.data;
            }
        }
    }
    return nullptr;
}

/// \a value, from 0 to 255, scaled to the bits of \a mask and placed in them.
uint32_t InMask(int value, uint32_t mask)
{
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    return uint32_t(value) * (mask >> shift) / 255u << shift;
}

/// The pixel of \a color in a window of \a depth bits and \a visual: what the depth has beyond
/// red, green and blue is alpha.
uint32_t PixelOf(const QColor& color, const xcb_visualtype_t& visual, uint8_t depth)
{
    const uint32_t all = depth < 32 ? (1u << depth) - 1 : ~0u;
    const uint32_t alpha = all & ~(visual.red_mask | visual.green_mask | visual.blue_mask);
    return InMask(color.red(), visual.red_mask) | InMask(color.green(), visual.green_mask)
           | InMask(color.blue(), visual.blue_mask) | InMask(color.alpha(), alpha);
}

} // namespace

bool HasNativeShapes()
{
    if (!QX11Info::isPlatformX11())
        return false;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(QX11Info::connection(), &xcb_shape_id);
    return shape && shape->present;
}

bool SetNativeShape(const QWindow* window, const QRegion& region)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return false;

    QVector<xcb_rectangle_t> rectangles;
    rectangles.reserve(region.rectCount());
    for (const QRect& rect : region)
        rectangles.append(ToXcb(rect));
    if (rectangles.size() > kRectanglesPerRequest && HasXFixes(connection)) {
        SetShapeInParts(connection, xcb_window_t(window->winId()), XCB_SHAPE_SK_BOUNDING, rectangles);
    } else {
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                             xcb_window_t(window->winId()), 0, 0, uint32_t(rectangles.size()), rectangles.constData());
    }
    xcb_flush(connection);
    return true;
}

bool ClearNativeShape(const QWindow* window)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return false;
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window->winId()), 0, 0, XCB_NONE);
    xcb_flush(connection);
    return true;
}

std::optional<QRegion> NativeShape(const QWindow* window)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());

    const auto extents =
        Xcb::TakeReply(xcb_shape_query_extents_reply(connection, xcb_shape_query_extents(connection, id), nullptr));
    if (!extents || !extents->bounding_shaped)
        return std::nullopt;

    const auto reply = Xcb::TakeReply(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, id, XCB_SHAPE_SK_BOUNDING), nullptr));
    if (!reply)
        return std::nullopt;
    QVector<QRect> rects;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        rects.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void LetMouseInputThrough(const QWindow* window)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return;
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window->winId()), 0, 0, 0, nullptr);
    xcb_flush(connection);
}

bool FillNativeWindow(const QWindow* window, const QColor& color)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return false;
    const auto id = xcb_window_t(window->winId());
    const auto attributes =
        Xcb::TakeReply(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    const auto geometry = Xcb::TakeReply(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_visualtype_t* visual = attributes ? VisualType(connection, attributes->visual) : nullptr;
    if (!visual || !geometry)
        return false;

    const uint32_t pixel = PixelOf(color, *visual, geometry->depth);
    const xcb_gcontext_t context = xcb_generate_id(connection);
    xcb_create_gc(connection, context, id, XCB_GC_FOREGROUND, &pixel);
    const xcb_rectangle_t whole{0, 0, geometry->width, geometry->height};
    xcb_poly_fill_rectangle(connection, id, context, 1, &whole);
    xcb_free_gc(connection, context);
    xcb_flush(connection);
    return true;
}

} // namespace YVGUI
