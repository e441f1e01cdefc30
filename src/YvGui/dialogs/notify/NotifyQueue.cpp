#include <YvGui/dialogs/notify/NotifyQueue_p.h>

namespace YVGUI::Notify {

void Queue::Push(const Message& message)
{
    constexpr qint64 kLastId = 99999;

    m_pending.push_back({m_nextId, message});
    m_nextId = m_nextId % kLastId + 1;
}

QByteArray Queue::Dispatch()
{
    m_awaiting = true;
    return ToFrame(ToXml(m_pending.front().id, m_pending.front().message));
}

bool Queue::Acknowledge(const QByteArray& answer)
{
    if (!m_awaiting || IsEmpty() || answer != Acknowledgement(m_pending.front().id))
        return false;

    m_pending.pop_front();
    m_awaiting = false;
    return true;
}

} // namespace YVGUI::Notify
