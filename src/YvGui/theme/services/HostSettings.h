#pragma once

#include <YvGui/Export.h>

#include <QString>

#include <functional>

namespace YVGUI {

/// The language of the host's user interface, such as "en". Set it before creating widgets.
YVGUI_EXPORT void SetLanguage(const QString& language);
YVGUI_EXPORT QString GetLanguage();

/// The folder under "./Skin" from which some widgets load the host's own images.
YVGUI_EXPORT void SetSkinVersion(const QString& version);
YVGUI_EXPORT QString GetSkinVersion();

/// The levels with which the library calls the log callback.
enum YvLogLevel : int {
    YvLogProgress = 4,
    YvLogFailure = 6,
};

/// Sends the library's log lines to \a callback; an empty one discards them. It runs on whichever
/// thread uses the notification client.
YVGUI_EXPORT void SetYVGUILogCallback(std::function<void(int level, const QString& text)> callback);

/// Passes a line to the log callback, if there is one.
YVGUI_EXPORT void PrintYVGUILog(int level, const QString& text);

} // namespace YVGUI
