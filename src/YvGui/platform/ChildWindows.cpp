#include <YvGui/platform/ChildWindows_p.h>

#include <YvGui/platform/NativeEvents_p.h>
#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <map>
#include <optional>

#include <xcb/xcb.h>

namespace YVGUI {

namespace {

/// What the watches of one native window have asked of the server.
struct Selection
{
    int watches = 0;
    /// Whether Qt takes the events of the window's children itself, and so reads their notices.
    bool byQt = false;
};

/// The windows watched, by all watches of the application: it takes one set of events on each.
std::map<quintptr, Selection>& Selections()
{
    static std::map<quintptr, Selection> selections;
    return selections;
}

/// The events that the application's connection takes on \a window; nothing where the server knows
/// no such window, such as one that its owner has destroyed.
std::optional<uint32_t> EventMask(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes =
        Xcb::Ask(connection, xcb_get_window_attributes_reply, xcb_get_window_attributes(connection, window));
    if (!attributes)
        return std::nullopt;
    return attributes->your_event_mask;
}

void SetEventMask(xcb_connection_t* connection, xcb_window_t window, uint32_t mask)
{
    // The window may be gone by the time the server reads this, which is no fault. Sent at once:
    // another client, such as a decoder, may make a window in it at any moment, and the server tells
    // of it only once it has read this.
    Xcb::Send(connection, xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask));
    xcb_flush(connection);
}

void Select(xcb_window_t window)
{
    xcb_connection_t* connection = QX11Info::connection();
    if (!connection)
        return;
    Selection& selection = Selections()[window];
    if (selection.watches++ > 0)
        return;
    const std::optional<uint32_t> mask = EventMask(connection, window);
    selection.byQt = mask && (*mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    if (mask && !selection.byQt)
        SetEventMask(connection, window, *mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

/// Takes SubstructureNotify on \a window again where Qt has set the window's events anew without it.
/// Returns whether it had to.
bool Reselect(xcb_window_t window)
{
    xcb_connection_t* connection = QX11Info::connection();
    const auto selection = Selections().find(window);
    if (!connection || selection == Selections().end() || selection->second.byQt)
        return false;
    const std::optional<uint32_t> mask = EventMask(connection, window);
    if (!mask || (*mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY))
        return false;
    SetEventMask(connection, window, *mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    return true;
}

void Unselect(xcb_window_t window)
{
    const auto selection = Selections().find(window);
    if (selection == Selections().end() || --selection->second.watches > 0)
        return;
    const bool byQt = selection->second.byQt;
    Selections().erase(selection);
    xcb_connection_t* connection = QX11Info::connection();
    if (byQt || !connection)
        return;
    if (const std::optional<uint32_t> mask = EventMask(connection, window))
        SetEventMask(connection, window, *mask & ~uint32_t(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY));
}

/// The window that \a event, a \a Notice, was sent to and the child that it tells of.
template<typename Notice>
std::pair<xcb_window_t, xcb_window_t> EventAndWindow(const xcb_generic_event_t* event)
{
    const auto* notice = reinterpret_cast<const Notice*>(event);
    return {notice->event, notice->window};
}

/// The window that \a event was sent to and the child that it tells of, for the notices that
/// SubstructureNotify brings; nothing for any other event.
std::optional<std::pair<xcb_window_t, xcb_window_t>> SentToAndTellsOf(const xcb_generic_event_t* event)
{
    switch (Xcb::EventType(event)) {
    case XCB_CREATE_NOTIFY: {
        const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
        return std::pair(create->parent, create->window);
    }
    case XCB_MAP_NOTIFY:
        return EventAndWindow<xcb_map_notify_event_t>(event);
    case XCB_UNMAP_NOTIFY:
        return EventAndWindow<xcb_unmap_notify_event_t>(event);
    case XCB_DESTROY_NOTIFY:
        return EventAndWindow<xcb_destroy_notify_event_t>(event);
    case XCB_REPARENT_NOTIFY:
        return EventAndWindow<xcb_reparent_notify_event_t>(event);
    case XCB_CONFIGURE_NOTIFY:
        return EventAndWindow<xcb_configure_notify_event_t>(event);
    case XCB_GRAVITY_NOTIFY:
        return EventAndWindow<xcb_gravity_notify_event_t>(event);
    case XCB_CIRCULATE_NOTIFY:
        return EventAndWindow<xcb_circulate_notify_event_t>(event);
    default:
        return std::nullopt;
    }
}

} // namespace

ChildWindows::~ChildWindows()
{
    Watch(0);
}

void ChildWindows::Watch(quintptr window)
{
    if (window == m_window || !QX11Info::isPlatformX11())
        return;
    if (m_window)
        Unselect(xcb_window_t(m_window));
    m_window = window;
    if (window)
        Select(xcb_window_t(window));
}

ChildWindows::Notice ChildWindows::Read(const QByteArray& eventType, const void* message) const
{
    Notice notice;
    if (!m_window || eventType != "xcb_generic_event_t" || !message)
        return notice;
    if (NativeWindowOfNewFlags(eventType, message) == m_window) {
        if (Reselect(xcb_window_t(m_window)))
            notice.change = Notice::Change::Renewed;
        return notice;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto windows = SentToAndTellsOf(event);
    // A window's own notices come with StructureNotify, which Qt takes on its windows.
    if (!windows || windows->first != m_window || windows->second == m_window)
        return notice;

    const auto selection = Selections().find(m_window);
    notice.keepFromQt = selection != Selections().end() && !selection->second.byQt;
    notice.child = windows->second;
    switch (Xcb::EventType(event)) {
    case XCB_CREATE_NOTIFY:
    case XCB_MAP_NOTIFY:
        notice.change = Notice::Change::Came;
        break;
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
        notice.change = Notice::Change::Went;
        break;
    case XCB_REPARENT_NOTIFY: {
        const bool in = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->parent == m_window;
        notice.change = in ? Notice::Change::Came : Notice::Change::Went;
        break;
    }
    case XCB_CIRCULATE_NOTIFY:
        if (reinterpret_cast<const xcb_circulate_notify_event_t*>(event)->place == XCB_PLACE_ON_TOP)
            notice.change = Notice::Change::Came;
        break;
    case XCB_CONFIGURE_NOTIFY:
        notice.change = Notice::Change::Configured;
        notice.below = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->above_sibling;
        break;
    default:
        break;
    }
    return notice;
}

} // namespace YVGUI
