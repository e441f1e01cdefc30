#include <YvGui/platform/Processes_p.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace YVGUI {

namespace {

/// To kill(), zero and negative numbers mean whole groups of processes.
bool IsProcessId(qint64 id)
{
    return id > 0 && id <= std::numeric_limits<pid_t>::max();
}

QString ProcPath(qint64 id, const char* entry)
{
    return QStringLiteral("/proc/%1/%2").arg(id).arg(QLatin1String(entry));
}

QByteArray ReadProc(qint64 id, const char* entry)
{
    QFile file(ProcPath(id, entry));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ArgumentsOf(qint64 id)
{
    // Each word, the last too, ends with a NUL.
    const QByteArrayList words = ReadProc(id, "cmdline").split('\0');
    QStringList arguments;
    for (int i = 1; i < words.size() - 1; ++i)
        arguments << QString::fromLocal8Bit(words[i]);
    return arguments;
}

} // namespace

std::vector<RunningProcess> FindProcesses(const QString& program)
{
    const QString file = QFileInfo(program).canonicalFilePath();
    if (file.isEmpty())
        return {};

    std::vector<RunningProcess> found;
    const QFileInfoList entries = QDir(QStringLiteral("/proc")).entryInfoList({QStringLiteral("[1-9]*")}, QDir::Dirs);
    for (const QFileInfo& entry : entries) {
        const qint64 id = entry.fileName().toLongLong();
        const QString running = QFile::symLinkTarget(ProcPath(id, "exe"));
        if ((running == file || running == file + QLatin1String(" (deleted)")) && entry.ownerId() == geteuid())
            found.push_back({id, ArgumentsOf(id)});
    }
    return found;
}

bool IsProcessAlive(qint64 id)
{
    if (!IsProcessId(id) || (kill(pid_t(id), 0) != 0 && errno == ESRCH))
        return false;

    // A process that has ended keeps its id until its parent asks. The state follows the bracketed name.
    const QByteArray status = ReadProc(id, "stat");
    return !status.mid(status.lastIndexOf(')') + 1).startsWith(" Z");
}

bool KillProcess(qint64 id)
{
    return IsProcessId(id) && (kill(pid_t(id), SIGKILL) == 0 || errno == ESRCH);
}

} // namespace YVGUI
