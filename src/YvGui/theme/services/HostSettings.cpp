#include <YvGui/theme/services/HostSettings.h>

#include <utility>

namespace YVGUI {

namespace {

struct HostSettings
{
    QString language;
    QString skinVersion;
    std::function<void(int, const QString&)> log;
};

HostSettings& Settings()
{
    static HostSettings settings;
    return settings;
}

} // namespace

void SetLanguage(const QString& language)
{
    Settings().language = language;
}

QString GetLanguage()
{
    return Settings().language;
}

void SetSkinVersion(const QString& version)
{
    Settings().skinVersion = version;
}

QString GetSkinVersion()
{
    return Settings().skinVersion;
}

void SetYVGUILogCallback(std::function<void(int, const QString&)> callback)
{
    Settings().log = std::move(callback);
}

void PrintYVGUILog(int level, const QString& text)
{
    if (Settings().log)
        Settings().log(level, text);
}

} // namespace YVGUI
