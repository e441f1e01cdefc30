#include <YvGui/platform/LocalClock_p.h>

#include <ctime>

namespace YVGUI {

std::optional<LocalClock> LocalClockAt(qint64 seconds)
{
    // Unlike localtime(), localtime_r() need not notice that the zone has changed.
    tzset();

    const auto instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&instant, &local))
        return std::nullopt;
    return LocalClock{static_cast<int>(local.tm_gmtoff), local.tm_isdst > 0};
}

} // namespace YVGUI
