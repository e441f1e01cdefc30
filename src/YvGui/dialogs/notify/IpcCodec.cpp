#include <YvGui/dialogs/notify/IpcCodec_p.h>

#include <YvGui/dialogs/notify/NotifyProtocol_p.h>

#include <QDataStream>

#include <vector>

namespace YVGUI::Notify {

namespace {

constexpr int kStreamVersion = QDataStream::Qt_4_0;

std::vector<QString UserMsg::*> CarriedTexts(quint8 code)
{
    switch (code) {
    case ReplyUploadPicture:
        return {&UserMsg::strString};
    case ReplyUnused:
        return {&UserMsg::strString2};
    case ReplyOpenLocalVideo:
    case ReplyExtData:
    case ReplyExtDataToo:
        return {&UserMsg::strExtData};
    default:
        return {&UserMsg::strFunType, &UserMsg::strExtData};
    }
}

} // namespace

QByteArray EncodeIpc(const UserMsg& message)
{
    const auto code = quint8(message.iType);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << code;
    for (const auto text : CarriedTexts(code))
        stream << message.*text;
    return bytes;
}

DecodedIpc DecodeIpc(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    quint8 code = 0;
    stream >> code;

    YvLocalIPCMsg message;
    message.iType = code;
    for (const auto text : CarriedTexts(code)) {
        if (stream.status() == QDataStream::Ok)
            stream >> message.*text;
    }
    return {message, stream.status() == QDataStream::ReadPastEnd};
}

} // namespace YVGUI::Notify
