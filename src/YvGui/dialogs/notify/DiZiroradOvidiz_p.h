#pragma once

#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>
#include <YvGui/dialogs/notify/NotifyProgram_p.h>
#include <YvGui/dialogs/notify/NotifyQueue_p.h>
#include <YvGui/dialogs/notify/YvLocalIPC.h>

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace YVGUI {

/// The client's connection to the program, and the rules for what is sent over it.
/// All but the first group of functions belong to the application's thread.
class DiZiroradOvidizPrivate : public QObject
{
public:
    explicit DiZiroradOvidizPrivate(DiZiroradOvidiz* owner);

    /// A client apart from the singleton, which cannot be revived once it is torn down. For tests.
    static std::shared_ptr<DiZiroradOvidiz> CreateClient();
    static DiZiroradOvidizPrivate& Of(DiZiroradOvidiz& client) { return *client.m_d; }

    bool IsOwnThread() const;
    /// Has \a work done in the application's thread. It must own what it uses: the wait is limited.
    void Run(const std::function<void()>& work);
    /// Sends \a message and, if \a enterCenter, reports its type and text with the given further texts.
    void Announce(const Notify::Message& message, bool enterCenter, const QString& file = {}, const QString& title = {},
                  const QString& extData = {});

    /// The way of every notification: to the custom sender, to the program, or to the log as dropped.
    void SendNotify(const Notify::Message& message);
    bool HasCustomSender() const { return m_customSender && m_customUserData; }
    void FollowParent();
    void AddNotify(const Notify::Message& message);
    /// Queues \a message for a connection that the reconnect timer is to make.
    void AddNotifyInNoConnect(const Notify::Message& message);
    void SendNextNotify();

    /// Connects, starting the program if need be. A new connection is sent the head of the queue.
    bool ConnectServer();
    void Disconnect();
    void SetModalFrameShown(bool shown);
    void ReleaseMessageProcess();

    DiZiroradOvidiz* const m_owner;
    /// Null after teardown.
    std::unique_ptr<QLocalSocket> m_pLocalSocket;
    Notify::Program m_program;
    Notify::LaunchOptions m_options;
    Notify::Queue m_queue;
    YvLocalIPC m_receiver;

    QPointer<QWidget> m_pParent;
    bool m_parentDeleted = false;
    bool m_bMinimise = false;
    DiZiroradOvidiz::MessageNotyfiDlgType m_anchorType = DiZiroradOvidiz::MessageNotifyTopRight;
    QString m_title;
    DiZiroradOvidiz::CustomNotifyFunc m_customSender = nullptr;
    void* m_customUserData = nullptr;

    QTimer m_acknowledgementTimer{this};
    QTimer m_reconnectTimer{this};
    int m_nReconnectCount = 0;
    /// How often, and how far apart, it tries to reach a program that has just started.
    int m_connectTries = 20;
    int m_retryPauseMs = 250;

private:
    bool MaySend(const Notify::Message& message) const;
    QPoint GetAnchorPoint() const;
    bool IsConnected();
    bool MakeConnection();
    bool TryConnect(int timeoutMs);
    bool StartAndConnect();

    /// Whether the running program has yet to hear the title.
    bool m_titlePending = false;
    std::unique_ptr<QDialog> m_modalFrame;
};

} // namespace YVGUI
