#include "Server.h"

#include <QLocalSocket>

using namespace YVGUI::Notify;

namespace Notifier {

bool Server::Listen(const QString& name)
{
    connect(&m_server, &QLocalServer::newConnection, this, &Server::Accept);
    QLocalServer::removeServer(name);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(name);
}

void Server::Accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, frames = FrameReader()]() mutable {
            const QByteArrayList payloads = frames.Feed(socket->readAll());
            for (const QByteArray& payload : payloads)
                Take(*socket, payload);
            if (frames.IsBroken())
                socket->abort();
        });
    }
}

void Server::Take(QLocalSocket& socket, const QByteArray& payload)
{
    const std::optional<NumberedMessage> numbered = FromXml(payload);
    if (!numbered)
        return;

    socket.write(Acknowledgement(numbered->id));
    socket.flush();
    // A client that missed the acknowledgement sends the same message again, id and all.
    if (std::exchange(m_lastPayload, payload) != payload)
        emit SignalMessage(numbered->message);
}

} // namespace Notifier
