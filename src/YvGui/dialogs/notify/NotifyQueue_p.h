#pragma once

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <deque>

namespace YVGUI::Notify {

/// The messages that the program has not acknowledged, oldest first. Only the head is ever in flight.
class Queue
{
public:
    /// Appends \a message under the next id.
    void Push(const Message& message);
    /// Forgets every message of \a type. If the head was in flight, its successor counts as such.
    void Drop(const QString& type);

    /// The head's frame. From now on the head is in flight; the queue must not be empty.
    QByteArray Dispatch();
    /// Removes the head if it is in flight and \a answer is exactly its acknowledgement.
    bool Acknowledge(const QByteArray& answer);

    bool IsEmpty() const { return m_pending.empty(); }
    bool IsAwaiting() const { return m_awaiting; }

private:
    struct PendingNotify
    {
        qint64 id;
        Message message;
    };

    std::deque<PendingNotify> m_pending;
    qint64 m_nextId = 1;
    bool m_awaiting = false;
};

} // namespace YVGUI::Notify
