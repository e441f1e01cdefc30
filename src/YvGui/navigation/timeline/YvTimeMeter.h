#pragma once

#include <YvGui/Export.h>

#include <QObject>

#include <memory>

namespace YVGUI {

/// A stopwatch that reports its count once a second as "mm:ss". The minutes go on beyond 59 and 99.
class YVGUI_EXPORT YvTimeMeter : public QObject
{
    Q_OBJECT

public:
    explicit YvTimeMeter(QObject* parent = nullptr);
    ~YvTimeMeter() override;

    /// Reports the count, and goes on from it.
    void StartTimeMeter();
    /// Keeps the count.
    void StopTimeMeter();
    /// Starts again from "00:00", also when stopped.
    void ResetTimeMeter();

signals:
    void SignalUpdateFormatTime(QString strFormatTime);

private slots:
    void OnTimeOut();

private:
    const std::unique_ptr<class YvTimeMeterPrivate> m_d;
};

} // namespace YVGUI
