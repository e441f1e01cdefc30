#pragma once

#include <YvGui/timeaxis/paint/AxisStyle_p.h>

#include <QPointer>

namespace YVGUI {
class YvTimeCalendar;
}

namespace YVGUI::Axis {

/// The time at the centre of an axis, as a button that opens the calendar.
class CalendarButton
{
public:
    enum State { Normal, Hover, Pressed };
    enum class Look { Plain, PopUp };

    /// Forgets all but whether it is enabled. The calendar itself lives until the next one is made,
    /// because hosts start an axis over from that calendar's signals, and leave it open.
    void Reset();

    bool IsHit(const QPointF& position) const { return enabled && area.contains(position); }
    /// Says whether the state has changed.
    bool HoverAt(const QPointF& position);

    const QColor& TextColor(const AxisStyle& style) const;
    const QPixmap& Icon(const AxisStyle& style) const;

    /// Shows the calendar above the text, or below the axis where its screen has no room above.
    /// Says whether it had to be made.
    bool ShowCalendar(QWidget* axis, Look look);
    /// Null until it is first opened.
    YvTimeCalendar* Calendar() const;

    bool enabled = true;
    /// As last painted.
    QRectF area;
    QRectF textRect;

private:
    State m_iCalendarBtnState = Normal;
    QPointer<QWidget> m_pCalendar;
    bool m_calendarIsCurrent = false;
};

} // namespace YVGUI::Axis
