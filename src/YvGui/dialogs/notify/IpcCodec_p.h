#pragma once

#include <YvGui/dialogs/notify/YvLocalIPCMsg.h>

#include <QByteArray>

namespace YVGUI::Notify {

QByteArray EncodeIpc(const UserMsg& message);

struct DecodedIpc
{
    /// Texts that are missing, cut short or malformed are empty.
    YvLocalIPCMsg message;
    /// Whether further bytes could still add to it.
    bool wantsMore = false;
};

DecodedIpc DecodeIpc(const QByteArray& bytes);

} // namespace YVGUI::Notify
