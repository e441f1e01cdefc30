#pragma once

#include "PlaybackDesk.h"

#include <YvGui/theme/YvStyleConfigMgr.h>

/// What the pages of YvTimeAxis and YvTimeAxisEx have in common.
namespace Gallery {

/// Shows a lock and a tag on \a day.
template<typename Axis>
void AddSampleMarks(Axis* axis, const QDate& day)
{
    axis->SetLockRegionShowEnable(true);
    axis->SetTagRegionShowEnable(true);
    axis->InsertLockInterval({TimeOfDay(15.2, day), TimeOfDay(16.4, day)});
    axis->InsertTagInterval({TimeOfDay(7, day), TimeOfDay(7.8, day)});
}

template<typename Axis>
void ServeMarks(PlaybackDesk* desk, Axis* axis)
{
    QObject::connect(axis, &Axis::sgnTagInterval, axis, &Axis::InsertTagInterval);
    QObject::connect(axis, &Axis::SignalMarkBtnClicked, desk,
                     [desk](qint64 time) { desk->Report("The mark at", time); });
}

/// Shows a video summary with its events, and the hits of a smart search, in place of the recordings.
template<typename Axis>
void ShowSampleFindings(Axis* axis)
{
    enum Key { Summary = 10, Events, Hits };

    axis->ClearTimeList(-1);
    axis->InsertLevelColor(Summary, QVector<QColor>{QColor(56, 128, 255, 40), QColor(56, 128, 255, 150)});
    // The events stand out from the summary in the colour of the axis's text, whether that is light or dark.
    QColor eventColor = YVGUI::YvStyleConfigMgr::Instance().GetColor("timeaxis-text");
    eventColor.setAlpha(220);
    axis->InsertLevelColor(Events, eventColor);
    axis->InsertLevelColor(Hits, QColor(255, 170, 60, 210));

    QList<qint64> events;
    for (int camera = 0; camera < 60; ++camera) {
        for (const Interval& motion : SampleRecordings(camera, SampleDay(), 1)) {
            if (motion.start > TimeOfDay(2) && motion.start < TimeOfDay(10))
                events << motion.start;
        }
    }
    axis->InsertSummaryInterval(Summary, Events, {TimeOfDay(2), TimeOfDay(10), events});
    for (const double hour : {13.2, 14.5, 17.1, 21.0})
        axis->InsertIntelligentInterval(Hits, {TimeOfDay(hour), TimeOfDay(hour + 0.4)});
}

} // namespace Gallery
