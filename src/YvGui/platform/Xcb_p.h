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
template<typename Reply>
ReplyPointer<Reply> TakeReply(Reply* reply)
{
    return ReplyPointer<Reply>(reply);
}

/// The atom named \a name, made if the server has none yet; 0 where the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name, uint16_t length)
{
    const auto reply =
        TakeReply(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, length, name), nullptr));
    return reply ? reply->atom : 0;
}

} // namespace YVGUI::Xcb
