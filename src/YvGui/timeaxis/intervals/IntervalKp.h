#pragma once

#include <YvGui/Export.h>
#include <YvGui/timeaxis/intervals/BasicInterval.h>

#include <QMetaType>

/// A span of time on a YvTimeAxisKp.
struct YVGUI_EXPORT IntervalKp : BasicInterval<IntervalKp>
{
    using BasicInterval::BasicInterval;
};

using SummaryIntervalKp = BasicSummary<IntervalKp>;

/// Writes both times in the theme's time format.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const IntervalKp& interval);
/// Writes each entry as a message of its own.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const QList<IntervalKp>& list);

Q_DECLARE_METATYPE(IntervalKp)
