/*
 * Asks the X server about the pointer and about windows, and passes a left-button drag on to the
 * window manager. HandDragToWindowManager() makes its checks first, from the held button through
 * the manager's support to the grip's place on the root, so that a refusal leaves the pointer grab
 * and Qt's state alone. Only then does it give up the grab, send the request and post Qt a
 * release. No answer is kept between calls: the queries wait for the server each time.
 */
#include <YvGui/platform/WindowManagerDrag_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QX11Info>

#include <algorithm>

#include <xcb/xcb.h>

namespace YVGUI {

namespace {

// The direction of the window manager's move (_NET_WM_MOVERESIZE_MOVE).
constexpr uint32_t kMove = 8;

bool ManagerMovesWindows(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t moveResize)
{
    constexpr char kSupported[] = "_NET_SUPPORTED";
    const xcb_atom_t supported = Xcb::Atom(connection, kSupported, sizeof kSupported - 1);
    // The length is counted in 32-bit units, so this reads up to 4096 atoms in one reply.
    const auto reply = Xcb::Ask(connection, xcb_get_property_reply,
                                xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 4096));
    // A root without the property still gives a reply, but one of format 0, which must not be read
    // as a list of atoms.
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, moveResize) != atoms + count;
}

Xcb::ReplyPointer<xcb_query_pointer_reply_t> Pointer()
{
    xcb_connection_t* connection = QX11Info::connection();
    return Xcb::Ask(connection, xcb_query_pointer_reply, xcb_query_pointer(connection, QX11Info::appRootWindow()));
}

} // namespace

std::optional<QPoint> PointerHeldDown()
{
    if (!QX11Info::isPlatformX11())
        return std::nullopt;
    const auto pointer = Pointer();
    // The mask carries modifier keys and the other buttons too, so only the left button's bit is
    // tested.
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return std::nullopt;
    return QPoint(pointer->root_x, pointer->root_y);
}

bool ServerHoldsLeftButton()
{
    return PointerHeldDown().has_value();
}

bool HandDragToWindowManager(QWindow* window, const QPointF& grip)
{
    // The handle is tested before winId() is called, since winId() would create a native window
    // where there is none.
    if (!window || !window->handle() || !QX11Info::isPlatformX11())
        return false;
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_window_t root = QX11Info::appRootWindow();
    const auto native = xcb_window_t(window->winId());

    if (!ServerHoldsLeftButton())
        return false;
    constexpr char kMoveResize[] = "_NET_WM_MOVERESIZE";
    const xcb_atom_t moveResize = Xcb::Atom(connection, kMoveResize, sizeof kMoveResize - 1);
    if (!moveResize || !ManagerMovesWindows(connection, root, moveResize))
        return false;

    // Where the grip lies on the screen, in the server's pixels: Qt's own coordinates of it are
    // those of the window's screen, which across a bezel are not the pointer's.
    const QPoint local = (grip * window->devicePixelRatio()).toPoint();
    // With a grip of (10.5, 20) at a ratio of 2, local is (21, 40); a window whose inside starts
    // at (100, 50) on the root then gives (121, 90).
    const auto start =
        Xcb::Ask(connection, xcb_translate_coordinates_reply,
                 xcb_translate_coordinates(connection, native, root, int16_t(local.x()), int16_t(local.y())));
    if (!start)
        return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = moveResize;
    message.data.data32[0] = uint32_t(start->dst_x);
    message.data.data32[1] = uint32_t(start->dst_y);
    message.data.data32[2] = kMove;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // asked by an application
    // The press grabbed the pointer for this client; the manager takes it now.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    // The event goes to the root with the masks that a window manager selects there, which is how
    // it receives requests about other clients' windows. It must follow the ungrab: the server
    // handles one connection's requests in order, and the manager cannot grab a pointer that this
    // client still holds.
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // No reply is awaited here, so without the flush both requests could stay in xcb's buffer
    // while the user drags.
    xcb_flush(connection);

    // The manager takes the release, and Qt would go on sending every move to the widget that took
    // the press, as if the button were still held.
    QCoreApplication::postEvent(window,
                                new QMouseEvent(QEvent::MouseButtonRelease, grip, window->mapToGlobal(grip.toPoint()),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    return true;
}

// Translates the window's own (0, 0) to the root, which gives a place on the screen however many
// frames lie between.
std::optional<QPoint> ServerOriginOf(const QWindow* window)
{
    if (!window || !window->handle() || !QX11Info::isPlatformX11())
        return std::nullopt;
    xcb_connection_t* connection = QX11Info::connection();
    const auto origin =
        Xcb::Ask(connection, xcb_translate_coordinates_reply,
                 xcb_translate_coordinates(connection, xcb_window_t(window->winId()), QX11Info::appRootWindow(), 0, 0));
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y);
}

std::optional<QRect> ServerRectOf(const QWindow* window)
{
    const std::optional<QPoint> origin = ServerOriginOf(window);
    if (!origin)
        return std::nullopt;
    xcb_connection_t* connection = QX11Info::connection();
    // Only the size is taken from this reply: its x and y are relative to the parent, which may be
    // a manager's frame. The size leaves out the window's border, in keeping with the origin,
    // which lies inside it.
    const auto geometry =
        Xcb::Ask(connection, xcb_get_geometry_reply, xcb_get_geometry(connection, xcb_window_t(window->winId())));
    if (!geometry)
        return std::nullopt;
    return QRect(*origin, QSize(geometry->width, geometry->height));
}

} // namespace YVGUI
