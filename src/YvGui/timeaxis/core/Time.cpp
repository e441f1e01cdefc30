#include <YvGui/timeaxis/core/Time_p.h>

#include <QDateTime>

#include <chrono>
#include <cmath>

namespace YVGUI::Axis {

double TimeMapping::X(qint64 time) const
{
    constexpr double kRoundingError = 1e-10;
    if (msPerPixel == 0)
        return 0;
    const double x = Offset(time) / msPerPixel;
    const double pixel = std::floor(x + 0.5);
    return std::abs(x - pixel) < kRoundingError ? pixel : x;
}

qint64 TimeMapping::TimeAt(double x) const
{
    return static_cast<qint64>(x * msPerPixel + static_cast<double>(origin));
}

qint64 StartOfDay(qint64 time, int daysLater)
{
    return QDateTime::fromMSecsSinceEpoch(time).date().addDays(daysLater).startOfDay().toMSecsSinceEpoch();
}

qint64 StartOfHour(qint64 time, int hoursLater)
{
    return time - QDateTime::fromMSecsSinceEpoch(time).time().msecsSinceStartOfDay() % kHour + hoursLater * kHour;
}

qint64 ZoneOffset()
{
    static const qint64 offset = QDateTime::currentDateTime().offsetFromUtc() * kSecond;
    return offset % (kHour / 2) == 0 ? offset : 0;
}

qint64 SteadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace YVGUI::Axis
