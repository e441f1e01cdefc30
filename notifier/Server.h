#pragma once

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <QLocalServer>

namespace Notifier {

/// The program's end of the notify channel: acknowledges each message, then passes it on.
class Server : public QObject
{
    Q_OBJECT

public:
    /// Takes \a name over from any earlier program, for this user only.
    bool Listen(const QString& name);
    QString ErrorString() const { return m_server.errorString(); }

signals:
    void SignalMessage(const YVGUI::Notify::Message& message);

private:
    void Accept();
    void Take(QLocalSocket& socket, const QByteArray& payload);

    QLocalServer m_server;
    QByteArray m_lastPayload;
};

} // namespace Notifier
