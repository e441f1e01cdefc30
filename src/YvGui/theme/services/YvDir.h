#pragma once

#include <YvGui/Export.h>

#include <QString>

namespace YVGUI {

/// The two folders that a host may name. Each is the application folder while unset or empty.
class YVGUI_EXPORT YvDir
{
public:
    /// Where the notification program lies.
    static void SetCurrentPath(const QString& path);
    static QString GetCurrentPath();

    /// Where the library may write, for one the remembered sizes of dialogs.
    static void SetLocalDataDirPath(const QString& path);
    static QString GetLocalDataDirPath();
};

} // namespace YVGUI
