#pragma once

#include <QString>

namespace YVGUI {

/// A message to send with YvLocalIPC. Its code decides which of the texts travel:
///
/// | code      | texts                     |
/// |-----------|---------------------------|
/// | 1         | strString                 |
/// | 2         | strString2                |
/// | 4, 5, 6   | strExtData                |
/// | any other | strFunType and strExtData |
struct UserMsg
{
    int iType = 0; ///< The code. Only its low 8 bits travel.
    QString strExtData;
    QString strString;
    QString strReserved; ///< Never travels.
    QString strString2;
    QString strFunType;
};

/// A message as it arrives: a code from 0 to 255, and empty texts for those that did not travel.
class YvLocalIPCMsg : public UserMsg
{
};

} // namespace YVGUI
