#pragma once

#include <QtGlobal>

namespace YVGUI {

/// Whether the other end of the connected local socket \a descriptor belongs to this process's user.
bool IsPeerSameUser(qintptr descriptor);

} // namespace YVGUI
