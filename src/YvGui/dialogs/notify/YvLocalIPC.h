#pragma once

#include <YvGui/Export.h>
#include <YvGui/dialogs/notify/YvLocalIPCMsg.h>

#include <QObject>

#include <memory>

namespace YVGUI {

/// A one-way channel for short messages between the processes of one user.
///
/// One process becomes the receiver for an identifier; any other that knows it may send.
/// \code
/// YvLocalIPC channel("viewer");
/// if (!channel.initReceiver())
///     channel.sendMessage(message, nullptr, 500);
/// \endcode
/// Diagnostics go to the debug output.
class YVGUI_EXPORT YvLocalIPC : public QObject
{
    Q_OBJECT

public:
    /// An empty \a identifier stands for the application's file path.
    explicit YvLocalIPC(const QString& identifier = {}, QObject* parent = nullptr);
    ~YvLocalIPC() override;

    /// The name of the socket for \a identifier. It holds only a 16-bit checksum of it.
    static QString appSessionId(const QString& identifier);
    /// The id of this process, in decimal.
    static QString currentProcessId();

    /// Starts listening, until the channel is destroyed. False if it already does, if another
    /// receiver answers under the same name, or if the socket cannot be opened.
    bool initReceiver();
    bool isReceiver() const;

    /// Sends \a message, and returns whether it has left this process. A receiver does not send.
    ///
    /// Waits up to \a timeout milliseconds for the connection, whose socket is a child of \a parent
    /// during the call. After a failure it processes events for 250 ms and tries once more.
    bool sendMessage(const UserMsg& message, QObject* parent, int timeout);

signals:
    /// A message has arrived. One that stays incomplete for a second lacks its missing texts.
    void messageAvailable(YVGUI::YvLocalIPCMsg& message);

private slots:
    void OnDealConnection();

private:
    const std::unique_ptr<class YvLocalIPCPrivate> m_d;
};

} // namespace YVGUI
