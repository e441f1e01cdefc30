#pragma once

#include <YvGui/Export.h>

#include <QtGlobal>

namespace YVGUI {

/// Processes events for \a milliseconds, and at least once. Any slot may run meanwhile.
YVGUI_EXPORT void qWait(int milliseconds);

/// Blocks the calling thread for \a milliseconds.
YVGUI_EXPORT void qSleep(int milliseconds);

} // namespace YVGUI
