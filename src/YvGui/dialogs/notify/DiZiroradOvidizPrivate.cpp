#include <YvGui/dialogs/notify/DiZiroradOvidiz_p.h>

#include <YvGui/common/TranslucentWindow_p.h>
#include <YvGui/platform/SocketPeer_p.h>
#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/Waiting.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

namespace YVGUI {

using namespace Notify;

namespace {

constexpr int kAcknowledgementMs = 30000;
constexpr int kReconnectMs = 5000;
constexpr int kHandOverMs = 30000;
constexpr int kFirstConnectMs = 30000;
constexpr int kRetryConnectMs = 2500;

/// The distance of the anchor from the parent's top or bottom edge.
constexpr int kAnchorInset = 56;

bool Refuse(const char* reason)
{
    PrintYVGUILog(YvLogFailure, QLatin1String(reason));
    return false;
}

/// A progress bar that was up when the window was minimised must still come down.
bool PassesWhileMinimised(const Message& message)
{
    return message.type == Kind::kLoadingWaitUi || (message.type == Kind::kProgressBar && message.value == kHide);
}

} // namespace

DiZiroradOvidizPrivate::DiZiroradOvidizPrivate(DiZiroradOvidiz* owner)
    : QObject(owner)
    , m_owner(owner)
    , m_pLocalSocket(std::make_unique<QLocalSocket>(owner))
    , m_program(owner)
    , m_receiver(YvLocalIPC::currentProcessId(), this)
{
    m_options.hostPid = YvLocalIPC::currentProcessId();
    m_options.serverName = ServerName(QCoreApplication::arguments().value(0), m_options.hostPid);
    m_acknowledgementTimer.setSingleShot(true);
    m_acknowledgementTimer.setInterval(kAcknowledgementMs);
    m_reconnectTimer.setInterval(kReconnectMs);
}

std::shared_ptr<DiZiroradOvidiz> DiZiroradOvidizPrivate::CreateClient()
{
    return {new DiZiroradOvidiz, std::default_delete<QObject>()};
}

bool DiZiroradOvidizPrivate::IsOwnThread() const
{
    return QThread::currentThread() == thread();
}

void DiZiroradOvidizPrivate::Run(const std::function<void()>& work)
{
    if (IsOwnThread())
        return work();

    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(this, [work, done] {
        work();
        done->release();
    });
    done->tryAcquire(1, kHandOverMs);
}

void DiZiroradOvidizPrivate::Announce(const Message& message, bool enterCenter, const QString& file,
                                      const QString& title, const QString& extData)
{
    Run([this, message] { SendNotify(message); });
    if (enterCenter)
        emit m_owner->SgnEnterNotificationCenter(message.type, message.text, file, title, extData);
}

void DiZiroradOvidizPrivate::SendNotify(const Message& message)
{
    if (HasCustomSender())
        return m_customSender(message.type, message.text, message.value, m_customUserData);
    if (!MaySend(message))
        return;
    if (!ConnectServer())
        return PrintYVGUILog(YvLogFailure, QStringLiteral("DiZiroradOvidiz:ConnectServer failed."));

    PrintYVGUILog(YvLogProgress, message.text);
    if (m_titlePending && !m_title.isEmpty()) {
        m_titlePending = false;
        AddNotify({Kind::kTitle, m_title, message.value});
    }
    AddNotify(PointMessage(Kind::kPoint, GetAnchorPoint()));
    AddNotify(message);
}

bool DiZiroradOvidizPrivate::MaySend(const Message& message) const
{
    if (!m_pLocalSocket)
        return Refuse("m_pLocalSocket is NULL");
    if (!m_pParent)
        return Refuse("m_pParent is NULL");
    if (m_parentDeleted)
        return false;
    if (m_bMinimise && !PassesWhileMinimised(message))
        return Refuse("m_bMinimise is true");
    return true;
}

QPoint DiZiroradOvidizPrivate::GetAnchorPoint() const
{
    if (!m_pParent)
        return {};
    const bool atBottom = m_anchorType == DiZiroradOvidiz::MessageNotifyBottomRight;
    return m_pParent->mapToGlobal({m_pParent->width(), atBottom ? m_pParent->height() - kAnchorInset : kAnchorInset});
}

void DiZiroradOvidizPrivate::FollowParent()
{
    AddNotify(PointMessage(Kind::kMove, GetAnchorPoint()));
}

void DiZiroradOvidizPrivate::AddNotify(const Message& message)
{
    if (!m_pLocalSocket)
        return;
    m_queue.Push(message);
    if (!m_queue.IsAwaiting())
        SendNextNotify();
}

void DiZiroradOvidizPrivate::AddNotifyInNoConnect(const Message& message)
{
    PrintYVGUILog(YvLogProgress, QStringLiteral("<------------ AddNotifyInNoConnect------------>"));
    if (!m_pLocalSocket)
        return;
    m_queue.Push(message);
    if (!m_reconnectTimer.isActive())
        m_reconnectTimer.start();
}

void DiZiroradOvidizPrivate::SendNextNotify()
{
    if (!m_pLocalSocket || m_queue.IsEmpty())
        return m_acknowledgementTimer.stop();

    // Without a connection the message still counts as sent: its timeout then starts the program.
    const QByteArray frame = m_queue.Dispatch();
    m_acknowledgementTimer.start();
    if (m_pLocalSocket->state() == QLocalSocket::ConnectedState) {
        m_pLocalSocket->write(frame);
        m_pLocalSocket->flush();
    }
}

bool DiZiroradOvidizPrivate::ConnectServer()
{
    if (!IsConnected()) {
        if (!m_pLocalSocket || !MakeConnection()) {
            // Whoever may have answered is not the program, and must not be sent anything.
            Disconnect();
            return false;
        }
        SendNextNotify();
    }
    m_reconnectTimer.stop();
    m_nReconnectCount = 0;
    return true;
}

bool DiZiroradOvidizPrivate::IsConnected()
{
    if (!m_pLocalSocket)
        return false;

    const QProcess::ProcessState process = m_program.State();
    const QLocalSocket::LocalSocketState socket = m_pLocalSocket->state();
    const bool connected = m_pLocalSocket->isValid() && process != QProcess::NotRunning
                           && (socket == QLocalSocket::ConnectingState || socket == QLocalSocket::ConnectedState);
    PrintYVGUILog(YvLogProgress, QStringLiteral("---IsConnected = %1 --- LocalSocket state= %2--- Process state= %3")
                                     .arg(int(connected))
                                     .arg(int(socket))
                                     .arg(int(process)));
    return connected;
}

bool DiZiroradOvidizPrivate::MakeConnection()
{
    TryConnect(kFirstConnectMs);
    PrintYVGUILog(YvLogProgress, QStringLiteral("---connectToServer--- ServerName = %1").arg(m_options.serverName));
    if (IsConnected())
        return true;

    PrintYVGUILog(YvLogProgress, QStringLiteral("---YVGUI---DiZiroradOvidiz:ConnectServer not connected."));
    return !m_program.IsRunning() && StartAndConnect();
}

bool DiZiroradOvidizPrivate::TryConnect(int timeoutMs)
{
    Disconnect();
    m_pLocalSocket->connectToServer(m_options.serverName, QIODevice::ReadWrite | QIODevice::Unbuffered);
    // The name is easy to guess, so another user could be listening under it.
    const bool connected =
        m_pLocalSocket->waitForConnected(timeoutMs) && IsPeerSameUser(m_pLocalSocket->socketDescriptor());
    if (!connected)
        Disconnect();
    return connected;
}

bool DiZiroradOvidizPrivate::StartAndConnect()
{
    Disconnect();
    m_titlePending = true;
    if (!m_program.Start(m_options)) {
        PrintYVGUILog(YvLogProgress, QStringLiteral("---YVGUI---DiZiroradOvidiz:ConnectServer NotRunning."));
        return false;
    }

    int failures = 0;
    bool connected = false;
    while (!connected && failures < m_connectTries && m_program.IsRunning()) {
        connected = TryConnect(kRetryConnectMs);
        if (!connected) {
            ++failures;
            qSleep(m_retryPauseMs);
        }
    }

    PrintYVGUILog(YvLogProgress, QStringLiteral("---YVGUI---DiZiroradOvidiz:ConnectServer Try%1times").arg(failures));
    if (!connected)
        PrintYVGUILog(YvLogProgress, QStringLiteral("---YVGUI---DiZiroradOvidiz:ConnectServer Try twice failed."));
    return connected && IsConnected();
}

void DiZiroradOvidizPrivate::Disconnect()
{
    if (m_pLocalSocket) {
        m_pLocalSocket->abort();
        m_pLocalSocket->close();
    }
}

void DiZiroradOvidizPrivate::SetModalFrameShown(bool shown)
{
    m_modalFrame.reset();
    if (!shown)
        return;

    m_modalFrame = std::make_unique<QDialog>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    m_modalFrame->setWindowModality(Qt::ApplicationModal);
    m_modalFrame->resize(1, 1);
    // Only its modality matters; an opaque one is cut away to nothing.
    if (!MakeTranslucent(m_modalFrame.get()))
        CutAway(m_modalFrame.get());
    m_modalFrame->show();
    m_modalFrame->raise();
}

void DiZiroradOvidizPrivate::ReleaseMessageProcess()
{
    m_acknowledgementTimer.stop();
    m_reconnectTimer.stop();
    m_modalFrame.reset();
    Disconnect();
    m_pLocalSocket.reset();
    m_program.Stop();
}

} // namespace YVGUI
