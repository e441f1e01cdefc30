#include <YvGui/platform/NativeEvents_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <X11/extensions/XI2proto.h>
#include <xcb/xcb.h>

namespace YVGUI {

quintptr NativePressOrFocusWindow(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return 0;

    switch (Xcb::EventType(static_cast<const xcb_generic_event_t*>(message))) {
    case XCB_BUTTON_PRESS:
        return static_cast<const xcb_button_press_event_t*>(message)->event;
    case XCB_FOCUS_IN: {
        // A grab moves the keyboard to a menu and back without the window manager's doing.
        const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
        const bool grab = event->mode == XCB_NOTIFY_MODE_GRAB || event->mode == XCB_NOTIFY_MODE_UNGRAB;
        return grab ? 0 : event->event;
    }
    case XCB_GE_GENERIC: {
        // Qt takes the pointer through the input extension, whose events all come as generic ones.
        // Another extension's event that passed for a press would only lift a window once more.
        const auto* event = static_cast<const xXIDeviceEvent*>(message);
        return event->evtype == XI_ButtonPress ? event->event : 0;
    }
    default:
        return 0;
    }
}

quintptr NativeWindowOfNewFlags(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t" || !message || !QX11Info::isPlatformX11())
        return 0;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (Xcb::EventType(event) != XCB_PROPERTY_NOTIFY)
        return 0;
    static const char kWindowType[] = "_NET_WM_WINDOW_TYPE";
    static const xcb_atom_t windowType = Xcb::Atom(QX11Info::connection(), kWindowType, sizeof kWindowType - 1);
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    return windowType && property->atom == windowType ? property->window : 0;
}

quintptr NativeWindowNow(const QWidget* widget)
{
    const QWindow* handle = widget ? widget->windowHandle() : nullptr;
    return handle && handle->handle() ? handle->winId() : 0;
}

} // namespace YVGUI
