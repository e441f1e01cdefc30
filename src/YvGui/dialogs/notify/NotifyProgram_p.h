#pragma once

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <QProcess>

namespace YVGUI::Notify {

/// Starts, watches and ends the notification program. Every call waits for its outcome.
class Program
{
public:
    /// The process object becomes a child of \a owner, whose thread it thus shares.
    explicit Program(QObject* owner);
    Q_DISABLE_COPY_MOVE(Program)

    /// False if the program could not be run.
    bool Start(const LaunchOptions& options);

    /// The state as it is now, although the event loop may not have heard of the program's end.
    QProcess::ProcessState State();
    bool IsRunning() { return State() != QProcess::NotRunning; }
    qint64 ProcessId() const { return m_process.processId(); }

    /// Asks the program to end, and soon insists.
    void Stop();
    /// Ends the program by force, unlogged.
    void Close();
    /// Ends by force the program, and those copies of it that serve this host or a dead one.
    void KillMessageProcess();

private:
    QProcess m_process;
    QString m_serverName;
};

} // namespace YVGUI::Notify
