#include <YvGui/platform/SizeSteps_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <algorithm>
#include <array>

namespace YVGUI {

namespace {

/// The fields of WM_SIZE_HINTS, as the ICCCM lays them out, and the flags that say which are set.
enum SizeHintField { kFlags = 0, kWidthStep = 9, kHeightStep = 10, kFieldCount = 18 };
constexpr uint32_t kSteps = 1 << 6;

using SizeHints = std::array<uint32_t, kFieldCount>;

bool ReadHints(xcb_connection_t* x, xcb_window_t window, SizeHints& hints)
{
    const auto reply =
        Xcb::Ask(x, xcb_get_property_reply,
                 xcb_get_property(x, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, kFieldCount));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(sizeof(hints)))
        return false;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy(values, values + kFieldCount, hints.begin());
    return true;
}

/// Whether the hints of \a window asked for steps larger than one pixel, which are set to one now; those steps.
QSize ResetSteps(xcb_connection_t* x, xcb_window_t window)
{
    SizeHints hints{};
    if (!ReadHints(x, window, hints) || !(hints[kFlags] & kSteps)
        || (hints[kWidthStep] <= 1 && hints[kHeightStep] <= 1))
        return {};
    const QSize step{int(hints[kWidthStep]), int(hints[kHeightStep])};
    hints[kWidthStep] = hints[kHeightStep] = 1;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        kFieldCount, hints.data());
    return step;
}

/// Whether \a size is \a wanted rounded to \a step.
bool Rounded(const QSize& size, const QSize& wanted, const QSize& step)
{
    const QSize off = size - wanted;
    return size != wanted && qAbs(off.width()) < step.width() && qAbs(off.height()) < step.height();
}

QSize ServerSize(xcb_connection_t* x, xcb_window_t window)
{
    const auto geometry = Xcb::Ask(x, xcb_get_geometry_reply, xcb_get_geometry(x, window));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

} // namespace

void SizeStepNotices::Read(quintptr window, const QSize& wanted, const QByteArray& eventType, void* message)
{
    xcb_connection_t* x = QX11Info::connection();
    if (!window || !x || eventType != "xcb_generic_event_t" || !message)
        return;

    // The manager may have rounded the size before the hints were set to one, with the steps that it read
    // first, or do so after. What Qt wants is taken with the hints, which it writes with each size it asks
    // for: later it may have taken the rounded size for its own.
    QSize given;
    switch (Xcb::EventType(static_cast<xcb_generic_event_t*>(message))) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
        if (notice->window != window || notice->atom != XCB_ATOM_WM_NORMAL_HINTS
            || notice->state != XCB_PROPERTY_NEW_VALUE)
            return;
        if (const QSize step = ResetSteps(x, notice->window); !step.isEmpty()) {
            m_step = step;
            m_wanted = wanted;
            given = ServerSize(x, notice->window);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* notice = static_cast<const xcb_configure_notify_event_t*>(message);
        if (notice->window != window)
            return;
        given = QSize(notice->width, notice->height);
        break;
    }
    default:
        return;
    }
    if (!m_step.isEmpty() && Rounded(given, m_wanted, m_step)) {
        const uint32_t size[] = {uint32_t(m_wanted.width()), uint32_t(m_wanted.height())};
        xcb_configure_window(x, xcb_window_t(window), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    }
    xcb_flush(x);
}

} // namespace YVGUI
