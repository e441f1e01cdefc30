#pragma once

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>
#include <YvGui/dialogs/notify/YvLocalIPCMsg.h>

namespace Notifier {

/// What a pop-up shows and does.
struct Content
{
    struct Action
    {
        QString label;
        YVGUI::UserMsg reply;
    };

    /// The pop-up for \a message; nothing if its kind is not one of the notifications.
    static std::optional<Content> Of(const YVGUI::Notify::Message& message);

    /// The name by which the skin chooses the icon.
    QString look;
    QString title;
    QString text;
    /// A second, quieter text.
    QString detail;
    bool detailIsPath = false;
    std::optional<Action> action;
    /// Stands ahead of the others.
    bool pinned = false;
    /// Stays until the user deals with it.
    bool lasting = false;
};

} // namespace Notifier
