/*
 * Keeps two folder paths for the whole process. The setters store them as given, and the getters
 * put the application folder in place of an empty one.
 */
#include <YvGui/theme/services/YvDir.h>

#include <QCoreApplication>

namespace YVGUI {

namespace {

struct Folders
{
    QString current;
    QString localData;
};

Folders& HostFolders()
{
    static Folders folders;
    return folders;
}

QString OrApplicationFolder(const QString& path)
{
    // Done at each read, since applicationDirPath() needs the application object, which may not
    // exist yet when a path is set.
    return path.isEmpty() ? QCoreApplication::applicationDirPath() : path;
}

} // namespace

void YvDir::SetCurrentPath(const QString& path)
{
    HostFolders().current = path;
}

QString YvDir::GetCurrentPath()
{
    return OrApplicationFolder(HostFolders().current);
}

void YvDir::SetLocalDataDirPath(const QString& path)
{
    HostFolders().localData = path;
}

QString YvDir::GetLocalDataDirPath()
{
    return OrApplicationFolder(HostFolders().localData);
}

} // namespace YVGUI
