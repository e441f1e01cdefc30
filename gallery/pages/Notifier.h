#pragma once

#include <YvGui/dialogs/notify/DiZiroradOvidiz.h>
#include <YvGui/theme/YvStyleConfigMgr.h>
#include <YvGui/theme/services/HostSettings.h>

#include <QWidget>

namespace Gallery {

/// The notification client, set up to follow the window of \a page. Ask only when there is something
/// to show: a client that has a window starts the notification program sooner or later.
inline auto& Notifier(QWidget& page)
{
    auto& client = YVGUI::DiZiroradOvidiz::Instance();
    client.SetParam({}, {"skins"}, YVGUI::GetLanguage(), YVGUI::YvStyleConfigMgr::Instance().GetStyleType());
    client.SetParent(page.window());
    return client;
}

} // namespace Gallery
