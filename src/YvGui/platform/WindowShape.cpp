/*
 * Sets, clears and reads window shapes through the X server's shape extension, in device pixels.
 * The public functions that take a window first get their connection from ShapingConnection(), and
 * a null one ends the call with nothing sent. SetNativeShape() sends a region in a single request,
 * or, when it has too many rectangles for one and XFixes is there, builds it on the server in
 * parts and applies it whole. The functions that change a shape flush but do not wait, so their
 * success means that the request was sent.
 */
#include <YvGui/platform/WindowShape_p.h>

#include <YvGui/platform/Xcb_p.h>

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

// Clamps to what the protocol's 16-bit fields hold, as a plain cast would wrap: an x of 40000
// becomes 32767, where the cast would give -25536.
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
    // A full part of 16384 rectangles at 8 bytes each is 131072 bytes, about half of the longest
    // plain request. For 40000 rectangles, the region starts with 16384, and the loop adds 16384
    // from index 16384 and the last 7232 from index 32768.
    const int first = std::min<int>(rectangles.size(), kRectanglesPerRequest);
    xcb_xfixes_create_region(connection, region, first, rectangles.constData());
    for (int start = first; start < rectangles.size(); start += kRectanglesPerRequest) {
        const xcb_xfixes_region_t part = xcb_generate_id(connection);
        xcb_xfixes_create_region(connection, part, std::min<int>(rectangles.size() - start, kRectanglesPerRequest),
                                 rectangles.constData() + start);
        // The region is both a source and the destination, so it grows in place. The part can be
        // destroyed straight after, because the server handles the requests in order.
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
    // The window keeps its shape: the server copied the region when it set it.
    xcb_xfixes_destroy_region(connection, region);
}

} // namespace

bool HasNativeShapes()
{
    // Tested first because off X11 there is no connection to ask about extensions.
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
    // Exactly 16384 rectangles still go in one request, and so does a larger region where XFixes
    // is missing.
    if (rectangles.size() > kRectanglesPerRequest && HasXFixes(connection)) {
        SetShapeInParts(connection, xcb_window_t(window->winId()), XCB_SHAPE_SK_BOUNDING, rectangles);
    } else {
        // The ordering is a promise to the server that the rectangles come in bands from top to
        // bottom, and from left to right within each. QRegion iterates in that order, so they must
        // not be reordered on the way here.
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
    // Setting the mask to none removes the shape altogether, unlike a list of no rectangles, which
    // would leave the window shaped and showing nothing.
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

    // Asked before the rectangles because for an unshaped window the server would answer that
    // request with the window's default rectangle, which looks like a shape.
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
    // setRects() does not sort or merge, so it relies on the server's banded order. A window
    // shaped to nothing gives an empty region here, not nullopt.
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void LetMouseInputThrough(const QWindow* window)
{
    xcb_connection_t* connection = ShapingConnection(window);
    if (!connection)
        return;
    // No rectangles with the set operation make the input region empty. The bounding shape is left
    // as it is, so the window stays visible.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window->winId()), 0, 0, 0, nullptr);
    xcb_flush(connection);
}

} // namespace YVGUI
