/*
 * Reads and writes one value at a time in INI files of the local-data folder that YvDir gives.
 * Each call opens the file through its own short-lived settings object. Both functions build the
 * key's path the same way, so that one finds what the other wrote.
 */
#include <YvGui/theme/services/IniFile_p.h>

#include <YvGui/theme/services/YvDir.h>

#include <QSettings>

namespace YVGUI {

namespace {

class IniFile : public QSettings
{
public:
    explicit IniFile(const QString& fileName)
        : QSettings(YvDir::GetLocalDataDirPath() + QLatin1Char('/') + fileName, IniFormat)
    {
        // Without a codec, Qt 5 reads the bytes as Latin-1 and writes other characters as escapes.
        setIniCodec("UTF-8");
    }
};

QString KeyPath(const QString& group, const QString& key)
{
    // Both places are filled in one pass, so a "%2" inside the group's name stays as it is.
    return QStringLiteral("%1/%2").arg(group, key);
}

} // namespace

QVariant ReadIniValue(const QString& group, const QString& key, const QString& fileName)
{
    const QVariant value = IniFile(fileName).value(KeyPath(group, key));
    // QSettings splits an unquoted value at its commas.
    return value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value;
}

void WriteIniValue(const QString& group, const QString& key, const QVariant& value, const QString& fileName)
{
    IniFile file(fileName);
    file.setValue(KeyPath(group, key), value);
    file.sync();
}

} // namespace YVGUI
