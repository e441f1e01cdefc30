#pragma once

#include <QStringList>

#include <vector>

namespace YVGUI {

struct RunningProcess
{
    qint64 id = 0;
    /// Without the program's own name.
    QStringList arguments;
};

/// This user's processes that run the file at \a program, even if it has been replaced since.
std::vector<RunningProcess> FindProcesses(const QString& program);

/// Whether the process \a id, of any user, exists and has not ended.
bool IsProcessAlive(qint64 id);

/// Ends the process \a id by force. True if it is, or is about to be, gone.
bool KillProcess(qint64 id);

} // namespace YVGUI
