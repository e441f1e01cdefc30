#pragma once

#include <YvGui/Export.h>

#include <QAbstractSocket>
#include <QString>

namespace YVGUI {

/// This machine's first address of \a protocol, which may be the loopback address; null if it has none.
YVGUI_EXPORT QString GetLocalIP(QAbstractSocket::NetworkLayerProtocol protocol);

} // namespace YVGUI
