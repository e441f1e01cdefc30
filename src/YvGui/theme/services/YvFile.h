#pragma once

#include <YvGui/Export.h>

#include <QByteArray>
#include <QIcon>
#include <QStringList>

namespace YVGUI {

/// Reads whole files. A file that does not open counts as empty and is reported to the debug output.
class YVGUI_EXPORT YvFile
{
public:
    /// An empty \a folder means the working folder.
    static QByteArray ReadAll(const QString& fileName, const QString& folder);

    /// The files in list order, with nothing between them.
    static QByteArray ReadAll(const QStringList& fileNames, const QString& folder);
};

/// The icons that the system shows for files.
class YVGUI_EXPORT YvIconProvider
{
public:
    static QIcon GetIcon(const QString& path);
};

/// Sets \a out to the Latin-1 text of the file at \a path, up to its first zero byte. Returns false
/// and leaves \a out alone if the file does not open.
YVGUI_EXPORT bool loadStyleSheet(const QString& path, QString& out);

} // namespace YVGUI
