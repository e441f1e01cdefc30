#pragma once

#include <YvGui/Export.h>
#include <YvGui/timeaxis/intervals/BasicInterval.h>

#include <QMetaType>

/// A span of time on a YvTimeAxis.
struct YVGUI_EXPORT Interval : BasicInterval<Interval>
{
    using BasicInterval::BasicInterval;
    using BasicInterval::pos;
    using BasicInterval::validEx;
};

using SummaryInterval = BasicSummary<Interval>;

/// Writes both times in the theme's time format.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const Interval& interval);
/// Writes each entry as a message of its own.
YVGUI_EXPORT QDebug operator<<(QDebug debug, const QList<Interval>& list);

Q_DECLARE_METATYPE(Interval)
