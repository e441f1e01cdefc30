#pragma once

#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>

#include <functional>

class QBoxLayout;

/// What a host does around its time axes.
namespace Gallery {

/// A square button of a playback tool bar, a child of \a parent from the start so that Tab reaches it
/// in the order it was made.
YVGUI::YvGhostButton* MakeToolButton(QWidget* parent, const QString& toolTip, const char* icon);

/// Appends the colours and names of the kinds of recording.
void AddLegend(QBoxLayout* row);

/// Keeps \a axes at one zoom and one time, and shows the pointer of each on the others.
void KeepInStep(const QList<YVGUI::YvTimeAxisKp*>& axes, QObject* owner);

/// Selects \a time, and marks the days with recordings in whichever month is shown.
void PrepareCalendar(YVGUI::YvTimeCalendar* calendar, qint64 time);

/// Closes \a calendar, and passes the time chosen in it to \a open.
void AcceptCalendar(YVGUI::YvTimeCalendar* calendar, const std::function<void(qint64)>& open);

/// Does both for the calendar of \a axis.
template<typename Axis>
void ServeCalendar(Axis* axis, const std::function<void(qint64)>& open)
{
    QObject::connect(axis, &Axis::SgnShowCalendar, axis,
                     [axis] { PrepareCalendar(axis->GetCalendar(), axis->GetPlayIndicatorTime()); });
    for (const auto chosen : {&Axis::SgnCalendarOkBtnClick, &Axis::SgnCellDoubleClicked})
        QObject::connect(axis, chosen, axis, [axis, open] { AcceptCalendar(axis->GetCalendar(), open); });
}

} // namespace Gallery
