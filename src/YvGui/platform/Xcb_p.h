// What every reader of the X server's events and replies needs, written once.

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace YVGUI::Xcb {

/// The bit that the X server sets in an event's type when another client sent the event.
constexpr uint8_t kSentByClient = 0x80;

/// The type of \a event, whether the server or another client sent it.
inline uint8_t EventType(const xcb_generic_event_t* event)
{
    return event->response_type & ~kSentByClient;
}

/// Frees a reply with the C library's free(), as xcb asks.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};

/// A reply that xcb allocated, freed when the pointer goes.
template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

/// Owns \a reply, as returned by an xcb_*_reply() call: null where the server answered with an error.
/// Called with no place for the error, xcb hands that error to Qt, which prints it: for requests that
/// should not fail. Ask() is for those that may.
template<typename Reply>
ReplyPointer<Reply> TakeReply(Reply* reply)
{
    return ReplyPointer<Reply>(reply);
}

// Requests whose error is expected: a question about a window that another client may have destroyed by
// the time the server reads it, or a change to such a window. xcb hands the error of a request made
// without these to Qt, which prints it as a fault; with them the error is taken here and dropped.

/// The reply to \a cookie through \a reply, its xcb_*_reply() function; null where the server answered
/// with an error.
template<typename Reply, typename Cookie>
ReplyPointer<Reply> Ask(xcb_connection_t* connection, Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                        Cookie cookie)
{
    xcb_generic_error_t* error = nullptr;
    auto answer = TakeReply(reply(connection, cookie, &error));
    std::free(error);
    return answer;
}

/// Lets \a cookie, of a request made through its xcb_*_checked() form, go without waiting for the
/// server: an error that it brings is dropped when it comes.
inline void Send(xcb_connection_t* connection, xcb_void_cookie_t cookie)
{
    xcb_discard_reply(connection, cookie.sequence);
}

/// The atom named \a name, made if the server has none yet; 0 where the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name, uint16_t length)
{
    const auto reply = Ask(connection, xcb_intern_atom_reply, xcb_intern_atom(connection, false, length, name));
    return reply ? reply->atom : 0;
}

} // namespace YVGUI::Xcb
