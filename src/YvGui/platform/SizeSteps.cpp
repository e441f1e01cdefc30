#include <YvGui/platform/SizeSteps_p.h>

#include <YvGui/platform/Xcb_p.h>

#include <QByteArray>
#include <QX11Info>

#include <algorithm>

namespace YVGUI {

namespace {

using SizeHints = SizeStepNotices::SizeHints;

/// The fields of WM_SIZE_HINTS that are read here, and the flags that say which are set.
enum SizeHintField {
    kFlags = 0,
    kMinWidth = 5,
    kMinHeight = 6,
    kWidthStep = 9,
    kHeightStep = 10,
    kBaseWidth = 15,
    kBaseHeight = 16
};
constexpr uint32_t kMinSize = 1 << 4;
constexpr uint32_t kSteps = 1 << 6;
constexpr uint32_t kBaseSize = 1 << 8;

/// The number of times that a manager may have rounded one size that Qt asked for: once from each of
/// the two base sizes that Qt's hints give a window.
constexpr int kRoundings = 2;
/// How often the size wanted is asked for again for one request: for the size that the window had
/// when the hints were read, and for each rounding. A manager that gives another size each time keeps
/// to a rule of its own.
constexpr int kMostAsks = kRoundings + 1;

bool ReadHints(xcb_connection_t* x, xcb_window_t window, SizeHints& hints)
{
    const auto reply = Xcb::Ask(
        x, xcb_get_property_reply,
        xcb_get_property(x, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, uint32_t(hints.size())));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(sizeof(hints)))
        return false;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy(values, values + hints.size(), hints.begin());
    return true;
}

/// The steps that \a hints ask for; empty where they ask for none larger than one pixel.
QSize Steps(const SizeHints& hints)
{
    if (!(hints[kFlags] & kSteps) || (hints[kWidthStep] <= 1 && hints[kHeightStep] <= 1))
        return {};
    return {int(std::max<uint32_t>(hints[kWidthStep], 1)), int(std::max<uint32_t>(hints[kHeightStep], 1))};
}

/// Whether \a size is one of those that \a hints offer in \a step: the base size, or else the least
/// one, and whole steps beyond it, where a manager that keeps to the steps leaves it as it is.
bool OnSteps(const QSize& size, const SizeHints& hints, const QSize& step)
{
    const auto field = [&hints](SizeHintField field) { return int(int32_t(hints[field])); };
    QSize base;
    if (hints[kFlags] & kBaseSize)
        base = {field(kBaseWidth), field(kBaseHeight)};
    else if (hints[kFlags] & kMinSize)
        base = {field(kMinWidth), field(kMinHeight)};
    const QSize beyond = size - base;
    return beyond.width() % step.width() == 0 && beyond.height() % step.height() == 0;
}

void WriteHints(xcb_connection_t* x, xcb_window_t window, const SizeHints& hints)
{
    Xcb::Send(x, xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                                             XCB_ATOM_WM_SIZE_HINTS, 32, uint32_t(hints.size()), hints.data()));
}

/// Whether \a given is a length that a manager gives for \a asked, rounded down to \a step, or for
/// \a wanted, where that is less than asked.
bool Answers(int given, int asked, int wanted, int step)
{
    const int lowest = std::min(wanted, asked - kRoundings * (step - 1));
    return given >= lowest && given <= asked;
}

QSize ServerSize(xcb_connection_t* x, xcb_window_t window)
{
    const auto geometry = Xcb::Ask(x, xcb_get_geometry_reply, xcb_get_geometry(x, window));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

} // namespace

void SizeStepNotices::Read(quintptr window, const QSize& asked, const QSize& wanted, const QByteArray& eventType,
                           void* message)
{
    xcb_connection_t* x = QX11Info::connection();
    if (!window || !x || eventType != "xcb_generic_event_t" || !message)
        return;

    switch (Xcb::EventType(static_cast<xcb_generic_event_t*>(message))) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
        if (notice->window != window || notice->atom != XCB_ATOM_WM_NORMAL_HINTS
            || notice->state != XCB_PROPERTY_NEW_VALUE)
            return;
        // The hints as they are by now, which may be newer than the notice: what this reader wrote, or
        // what Qt wrote with its latest request, which then is the one that the manager answers.
        SizeHints hints{};
        if (!ReadHints(x, notice->window, hints) || hints == m_written)
            return;
        const QSize step = Steps(hints);
        if (step.isEmpty()) {
            // Steps of one, as on a screen that Qt does not scale: nothing that the manager gives is rounded.
            m_request.reset();
            return;
        }
        m_request = Request{asked, wanted, step};
        hints[kWidthStep] = hints[kHeightStep] = 1;
        WriteHints(x, notice->window, hints);
        m_written = hints;
        // The manager may have rounded the size already, with the steps that it read first. Where the
        // window has what Qt asks for, and the steps hold it, there is nothing that it could round.
        const QSize given = ServerSize(x, notice->window);
        if (given == asked && asked == wanted && OnSteps(given, hints, step))
            m_request.reset();
        else
            AskAgain(window, given);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* notice = static_cast<const xcb_configure_notify_event_t*>(message);
        if (notice->window != window || !m_request)
            return;
        const QSize given(notice->width, notice->height);
        // Another size, far from the one asked for, may still come before the answer: the manager may
        // first round the size that the window had to the new hints.
        if (given == m_request->wanted)
            m_request.reset();
        else
            AskAgain(window, given);
        break;
    }
    default:
        return;
    }
    xcb_flush(x);
}

void SizeStepNotices::AskAgain(quintptr window, const QSize& given)
{
    Request& request = *m_request;
    if (given.isEmpty() || given == request.wanted || request.asks == kMostAsks
        || !Answers(given.width(), request.asked.width(), request.wanted.width(), request.step.width())
        || !Answers(given.height(), request.asked.height(), request.wanted.height(), request.step.height()))
        return;
    ++request.asks;
    const uint32_t size[] = {uint32_t(request.wanted.width()), uint32_t(request.wanted.height())};
    xcb_configure_window(QX11Info::connection(), xcb_window_t(window),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
}

} // namespace YVGUI
