#pragma once

#include <YvGui/Export.h>
#include <YvGui/timeaxis/intervals/BasicInterval.h>

#include <QMetaType>

/// A span of time on a YvTimeAxisEx.
struct YVGUI_EXPORT IntervalEx : BasicInterval<IntervalEx>
{
    using BasicInterval::BasicInterval;
    using BasicInterval::pos;
    using BasicInterval::validEx;

    /// Orders by the start alone.
    bool operator<(const IntervalEx& other) const { return start < other.start; }
};

using SummaryIntervalEx = BasicSummary<IntervalEx>;

/// Writes both times in the theme's time format.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const IntervalEx& interval);
/// Writes each entry as a message of its own.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const QList<IntervalEx>& list);

Q_DECLARE_METATYPE(IntervalEx)
