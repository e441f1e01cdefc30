/*
 * Goes through the addresses of all network interfaces in Qt's order and gives the first of the
 * wanted protocol as text.
 */
#include <YvGui/theme/services/LocalAddress.h>

#include <QNetworkInterface>

namespace YVGUI {

QString GetLocalIP(QAbstractSocket::NetworkLayerProtocol protocol)
{
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == protocol)
            return address.toString();
    }
    return {};
}

} // namespace YVGUI
