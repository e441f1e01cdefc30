#include <YvGui/dialogs/notify/YvLocalIPC.h>

#include <YvGui/dialogs/notify/IpcCodec_p.h>
#include <YvGui/dialogs/notify/NotifyProtocol_p.h>
#include <YvGui/theme/services/Waiting.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kReadWaitMs = 1000;
constexpr int kRetryPauseMs = 250;

void Trace(const YvLocalIPCMsg& message)
{
    switch (message.iType) {
    case Notify::ReplyUploadPicture:
    case Notify::ReplyUnused:
        // Each of the two carries just one of these texts.
        qDebug("qtsingleapplication-yvgui: string:%s", qUtf8Printable(message.strString + message.strString2));
        break;
    case Notify::ReplyOpenLocalVideo:
    case Notify::ReplyExtData:
    case Notify::ReplyExtDataToo:
    case Notify::ReplyModuleJump:
        qDebug("qtsingleapplication-yvgui: ExtData:%s", qUtf8Printable(message.strExtData));
        break;
    default:
        qDebug("qtsingleapplication-yvgui: strFunType:%s, ExtData:%s", qUtf8Printable(message.strFunType),
               qUtf8Printable(message.strExtData));
    }
}

/// Collects the one message of a connection without blocking, then has the socket deleted.
class IncomingMessage : public QObject
{
public:
    IncomingMessage(QLocalSocket* socket, YvLocalIPC* channel)
        : QObject(socket)
        , m_socket(socket)
        , m_channel(channel)
    {
        connect(socket, &QLocalSocket::readyRead, this, &IncomingMessage::Read);
        connect(socket, &QLocalSocket::disconnected, this, &IncomingMessage::Finish);
        connect(&m_deadline, &QTimer::timeout, this, &IncomingMessage::Finish);
        m_deadline.start(kReadWaitMs);
    }

private:
    void Read()
    {
        m_bytes += m_socket->readAll();
        if (!Notify::DecodeIpc(m_bytes).wantsMore)
            Finish();
    }

    void Finish()
    {
        m_deadline.stop();
        m_socket->disconnect(this);
        // If this thread was busy, the deadline can come before the news of bytes that were in time.
        if (m_socket->state() == QLocalSocket::ConnectedState)
            m_socket->waitForReadyRead(0);
        if (m_socket->bytesAvailable() > 0)
            m_bytes += m_socket->readAll();

        if (m_bytes.isEmpty())
            qDebug("qtsingleapplication-yvgui: wait for read %s", qUtf8Printable(m_socket->errorString()));
        else
            Deliver(Notify::DecodeIpc(m_bytes).message);
        m_socket->abort();
        m_socket->deleteLater();
    }

    /// Queued, so that no socket is at work while a slot deletes the channel or runs an event loop.
    void Deliver(YvLocalIPCMsg message)
    {
        Trace(message);
        QMetaObject::invokeMethod(
            m_channel, [channel = m_channel, message]() mutable { emit channel->messageAvailable(message); },
            Qt::QueuedConnection);
    }

    QLocalSocket* const m_socket;
    YvLocalIPC* const m_channel;
    QTimer m_deadline{this};
    QByteArray m_bytes;
};

/// Whether a server listens under \a name, as opposed to having left its socket file behind.
bool IsAnswered(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.state() != QLocalSocket::UnconnectedState;
}

bool Connect(QLocalSocket& socket, const QString& name, int timeout)
{
    socket.abort();
    socket.connectToServer(name, QIODevice::ReadWrite);
    return socket.waitForConnected(timeout);
}

bool WriteAll(QLocalSocket& socket, const QByteArray& bytes, int timeout)
{
    bool written = socket.write(bytes) == bytes.size();
    while (written && socket.bytesToWrite() > 0)
        written = socket.waitForBytesWritten(timeout);
    return written;
}

} // namespace

class YvLocalIPCPrivate
{
public:
    /// The reason why it failed; empty on success.
    QString Listen();

    QString m_socketName;
    QLocalServer* m_server = nullptr;
};

QString YvLocalIPCPrivate::Listen()
{
    // Different identifiers can share a name, and listening would take it from its owner.
    if (IsAnswered(m_socketName))
        return QStringLiteral("Address in use");

    if (!QLocalServer::removeServer(m_socketName))
        qDebug("qtsingleapplication-yvgui: could not clean up socket");
    m_server->listen(m_socketName);
    return m_server->errorString();
}

YvLocalIPC::YvLocalIPC(const QString& identifier, QObject* parent)
    : QObject(parent)
    , m_d(std::make_unique<YvLocalIPCPrivate>())
{
    m_d->m_socketName = appSessionId(identifier.isEmpty() ? QCoreApplication::applicationFilePath() : identifier);
}

YvLocalIPC::~YvLocalIPC()
{
    // Now, because closing its connections calls back into this object.
    delete m_d->m_server;
}

QString YvLocalIPC::appSessionId(const QString& identifier)
{
    const QByteArray bytes = identifier.toUtf8();
    const quint16 checksum = qChecksum(bytes.constData(), uint(bytes.size()));
    QString name = QLatin1String("qtsingleapplication-yvgui-") + QString::number(checksum, 16);
    qDebug("appSessionId:%s", qUtf8Printable(name));
    return name;
}

QString YvLocalIPC::currentProcessId()
{
    return QString::number(QCoreApplication::applicationPid());
}

bool YvLocalIPC::initReceiver()
{
    if (isReceiver()) {
        qDebug("qtsingleapplication-yvgui: had been initlalized");
        return false;
    }

    if (!m_d->m_server) {
        m_d->m_server = new QLocalServer(this);
        m_d->m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_d->m_server, &QLocalServer::newConnection, this, &YvLocalIPC::OnDealConnection);
    }

    const QString error = m_d->Listen();
    if (!isReceiver())
        qDebug("qtsingleapplication-yvgui: listen on local socket failed, %s", qUtf8Printable(error));
    return isReceiver();
}

bool YvLocalIPC::isReceiver() const
{
    return m_d->m_server && m_d->m_server->isListening();
}

bool YvLocalIPC::sendMessage(const UserMsg& message, QObject* parent, int timeout)
{
    if (isReceiver())
        return false;

    // The pause runs slots, which may delete the channel, the message or the parent.
    const QString name = m_d->m_socketName;
    const QByteArray bytes = Notify::EncodeIpc(message);
    const QPointer<QLocalSocket> socket = new QLocalSocket(parent);
    const auto release = qScopeGuard([&socket] { delete socket; });

    if (!Connect(*socket, name, timeout)) {
        qWait(kRetryPauseMs);
        if (!socket || !Connect(*socket, name, timeout)) {
            qDebug("qtsingleapplication-yvgui: can not connect server");
            return false;
        }
    }
    return WriteAll(*socket, bytes, timeout < 0 ? timeout : std::max(timeout, kReadWaitMs));
}

void YvLocalIPC::OnDealConnection()
{
    while (QLocalSocket* socket = m_d->m_server->nextPendingConnection())
        new IncomingMessage(socket, this);
}

} // namespace YVGUI

#include "moc_YvLocalIPC.cpp"
