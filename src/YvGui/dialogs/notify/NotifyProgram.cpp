#include <YvGui/dialogs/notify/NotifyProgram_p.h>

#include <YvGui/platform/Processes_p.h>
#include <YvGui/theme/services/HostSettings.h>
#include <YvGui/theme/services/YvDir.h>

#include <QCoreApplication>
#include <QLocalServer>

#include <algorithm>

namespace YVGUI::Notify {

namespace {

constexpr int kStartWaitMs = 30000;
constexpr int kKillWaitMs = 30000;
constexpr int kStopWaitMs = 300;

QString ProgramPath()
{
    return YvDir::GetCurrentPath() + QLatin1String("/DiZiroradOvidiz.exe");
}

bool IsStale(const RunningProcess& copy)
{
    bool hasHost = false;
    const qint64 host = LaunchOptions::FromArguments(copy.arguments).hostPid.toLongLong(&hasHost);
    return hasHost && (host == QCoreApplication::applicationPid() || !IsProcessAlive(host));
}

} // namespace

Program::Program(QObject* owner)
    : m_process(owner)
{
    // Nobody reads the output, which would pile up.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

bool Program::Start(const LaunchOptions& options)
{
    m_serverName = options.serverName;
    m_process.start(ProgramPath(), options.ToArguments(), QIODevice::ReadWrite);
    return m_process.waitForStarted(kStartWaitMs);
}

QProcess::ProcessState Program::State()
{
    if (m_process.state() == QProcess::Running)
        m_process.waitForFinished(0);
    return m_process.state();
}

void Program::Stop()
{
    if (IsRunning()) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStopWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kStopWaitMs);
        }
    }
    // A program ended by a signal leaves its socket file behind.
    if (!m_serverName.isEmpty())
        QLocalServer::removeServer(std::exchange(m_serverName, {}));
}

void Program::Close()
{
    m_process.close();
}

void Program::KillMessageProcess()
{
    std::vector<bool> outcomes;
    if (IsRunning()) {
        m_process.kill();
        outcomes.push_back(m_process.waitForFinished(kKillWaitMs));
    }
    for (const RunningProcess& copy : FindProcesses(ProgramPath())) {
        if (IsStale(copy))
            outcomes.push_back(KillProcess(copy.id));
    }

    if (outcomes.empty())
        return;
    const bool failed = std::find(outcomes.begin(), outcomes.end(), false) != outcomes.end();
    PrintYVGUILog(YvLogProgress, failed ? QStringLiteral("---Process Exist--- kill message process failed")
                                        : QStringLiteral("---Process Exist--- kill message process success"));
}

} // namespace YVGUI::Notify
