#pragma once

#include "TestSupport.h"

#include <YvGui/theme/services/HostSettings.h>

#include <QTimer>

namespace Test {

/// Long enough for a busy machine, yet shorter than the client's own wait for an acknowledgement.
constexpr int kPatienceMs = 25000;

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

/// Makes the running \a timer fire now.
inline void Expire(QTimer& timer)
{
    QVERIFY(timer.isActive());
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

} // namespace Test
