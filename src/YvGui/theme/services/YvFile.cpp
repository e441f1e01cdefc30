/*
 * Reads files in one go and asks Qt for file icons, holding no state between calls.
 */
#include <YvGui/theme/services/YvFile.h>

#include <QDebug>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>

namespace YVGUI {

QByteArray YvFile::ReadAll(const QString& fileName, const QString& folder)
{
    // The separator goes in only when there is a folder; otherwise "a.qss" would become "/a.qss",
    // at the root of the file system.
    QFile file(folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();

    qDebug("YvFile::ReadAll failed.");
    return {};
}

QByteArray YvFile::ReadAll(const QStringList& fileNames, const QString& folder)
{
    QByteArray contents;
    // A file that fails to open adds nothing, and the rest are still read.
    for (const QString& fileName : fileNames)
        contents += ReadAll(fileName, folder);
    return contents;
}

QIcon YvIconProvider::GetIcon(const QString& path)
{
    return QFileIconProvider().icon(QFileInfo(path));
}

bool loadStyleSheet(const QString& path, QString& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = QString::fromLatin1(file.readAll().constData());
    return true;
}

} // namespace YVGUI
