#pragma once

#include <QtGlobal>

#include <optional>

namespace YVGUI {

/// How the system's local clock is set at one instant.
struct LocalClock
{
    int utcOffset = 0; ///< The seconds by which it is ahead of UTC.
    bool daylightSaving = false;
};

/// The local clock at \a seconds after the epoch; nothing if the system cannot convert that instant.
std::optional<LocalClock> LocalClockAt(qint64 seconds);

} // namespace YVGUI
