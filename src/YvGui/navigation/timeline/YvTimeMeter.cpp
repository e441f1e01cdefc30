/*
 * Counts the ticks of a one-second timer instead of reading a clock, so time spent stopped does
 * not count. Starting reports the current count at once, and each tick then adds a second and
 * reports again.
 */
#include <YvGui/navigation/timeline/YvTimeMeter.h>

#include <QDebug>
#include <QTimer>

namespace YVGUI {

namespace {

constexpr int kTickMs = 1000;
constexpr int kSecondsPerMinute = 60;

// Two digits are a minimum, not a limit: 75 gives "01:15" and 6000 gives "100:00".
QString MinutesAndSeconds(qint64 seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / kSecondsPerMinute, 2, 10, QLatin1Char('0'))
        .arg(seconds % kSecondsPerMinute, 2, 10, QLatin1Char('0'));
}

} // namespace

class YvTimeMeterPrivate
{
public:
    explicit YvTimeMeterPrivate(QObject* owner)
        : m_timer(new QTimer(owner))
    {
    }

    QTimer* const m_timer;
    qint64 m_seconds = 0;
};

YvTimeMeter::YvTimeMeter(QObject* parent)
    : QObject(parent)
    , m_d(std::make_unique<YvTimeMeterPrivate>(this))
{
    connect(m_d->m_timer, &QTimer::timeout, this, &YvTimeMeter::OnTimeOut);
}

YvTimeMeter::~YvTimeMeter() = default;

void YvTimeMeter::StartTimeMeter()
{
    // Starting a running timer begins a new full second, and the part already elapsed is lost.
    m_d->m_timer->start(kTickMs);
    emit SignalUpdateFormatTime(MinutesAndSeconds(m_d->m_seconds));
}

void YvTimeMeter::StopTimeMeter()
{
    m_d->m_timer->stop();
}

void YvTimeMeter::ResetTimeMeter()
{
    m_d->m_seconds = 0;
    StartTimeMeter();
}

void YvTimeMeter::OnTimeOut()
{
    const QString time = MinutesAndSeconds(++m_d->m_seconds);
    qDebug() << time;
    emit SignalUpdateFormatTime(time);
}

} // namespace YVGUI

#include "moc_YvTimeMeter.cpp"
