#pragma once

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <deque>

namespace YVGUI::Notify {

/// The messages that the program has not acknowledged, oldest first. Only the head is ever in flight.
class Queue
{
public:
    /// A queue whose first message takes \a firstId.
    explicit Queue(qint64 firstId = 1)
        : m_nextId(firstId)
    {
    }

    /// Appends \a message under the next id, the one after the last or 1 after 99999.
    void Push(const Message& message);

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
    qint64 m_nextId;
    bool m_awaiting = false;
};

} // namespace YVGUI::Notify
