#pragma once

#include "TestSupport.h"

#include <YvGui/theme/services/HostSettings.h>

#include <QRandomGenerator>

namespace Test {

/// Keeps the sockets of a test, and of the programs it starts, apart from those of all others.
class SocketFolder : public QTemporaryDir
{
public:
    SocketFolder() { qputenv("TMPDIR", QFile::encodeName(path())); }
};

/// Collects the lines of the log callback while it lives, each as "level text".
class HostLog : public QStringList
{
public:
    HostLog()
    {
        YVGUI::SetYVGUILogCallback(
            [this](int level, const QString& text) { append(QString::number(level) + ' ' + text); });
    }
    ~HostLog() { YVGUI::SetYVGUILogCallback({}); }
    Q_DISABLE_COPY_MOVE(HostLog)
};

/// \a bytes with a few of them changed, repeated or cut out.
inline QByteArray Mutated(QByteArray bytes, QRandomGenerator& random)
{
    for (int edits = random.bounded(1, 5); edits > 0 && !bytes.isEmpty(); --edits) {
        const int at = random.bounded(bytes.size());
        const int length = random.bounded(1, 12);
        const int edit = random.bounded(3);
        if (edit == 0)
            bytes[at] = char(random.generate());
        else if (edit == 1)
            bytes.insert(random.bounded(bytes.size()), bytes.mid(at, length));
        else
            bytes.remove(at, length);
    }
    return bytes;
}

} // namespace Test
