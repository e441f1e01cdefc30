/*
 * Tracks the hover and press state of a button painted by its axis, picks the matching colours and
 * icons, and opens a calendar beside it. The painting code has to fill in area and textRect, since
 * hit tests use the one and the placing of the calendar uses the other. After a reset both are
 * empty, so nothing is hit until the next paint.
 */
#include <YvGui/timeaxis/parts/CalendarButton_p.h>

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/common/DropDownPlacement_p.h>
#include <YvGui/theme/services/Screens_p.h>

namespace YVGUI::Axis {

namespace {

constexpr int kGapAboveText = 5;

} // namespace

void CalendarButton::Reset()
{
    area = textRect = {};
    m_iCalendarBtnState = Normal;
    // Calendar() now returns null, although m_pCalendar still points to the old widget so that
    // ShowCalendar can dispose of it.
    m_calendarIsCurrent = false;
}

bool CalendarButton::HoverAt(const QPointF& position)
{
    const State state = area.contains(position) ? Hover : Normal;
    // A disabled button keeps its state, because the exchange is then not reached. When enabled, a
    // move also ends Pressed.
    return enabled && std::exchange(m_iCalendarBtnState, state) != state;
}

const QColor& CalendarButton::TextColor(const AxisStyle& style) const
{
    if (!enabled || m_iCalendarBtnState == Normal)
        return style.calendarFontNormalColor;
    return m_iCalendarBtnState == Hover ? style.calendarFontHoverColor : style.calendarFontPressColor;
}

const QPixmap& CalendarButton::Icon(const AxisStyle& style) const
{
    if (m_iCalendarBtnState == Normal)
        return style.calenddarNormalIcon;
    return m_iCalendarBtnState == Hover ? style.calenddarHoverIcon : style.calenddarPressIcon;
}

bool CalendarButton::ShowCalendar(QWidget* axis, Look look)
{
    m_iCalendarBtnState = Pressed;
    axis->update();

    const bool isNew = !Calendar();
    if (isNew) {
        // Deletion is deferred because this may be running inside a signal of the old calendar.
        if (m_pCalendar)
            m_pCalendar->deleteLater();
        auto* calendar = new YvTimeCalendar(axis);
        calendar->setWindowFlags(calendar->windowFlags() | Qt::Popup);
        if (look == Look::PopUp)
            calendar->SetCalendarPopModel();
        m_pCalendar = calendar;
        m_calendarIsCurrent = true;
        // Only now does it have its size.
        calendar->show();
    }

    const QRect text = textRect.toRect();
    const QSize size = m_pCalendar->size();
    // Centres the calendar on the text: for a text 100 wide and a calendar 300 wide, it starts 100
    // left of the text.
    const QPoint above =
        axis->mapToGlobal(text.topLeft() + QPoint(text.width() / 2 - size.width() / 2, -kGapAboveText));
    // Where it does not fit above, it opens below the whole axis, so as not to cover the time line.
    const int belowTop = axis->mapToGlobal(QPoint(0, axis->height() + kGapAboveText)).y();
    m_pCalendar->setGeometry({PlaceOver(above, belowTop, size, ScreenAreaAt(axis->mapToGlobal(text.center()))), size});
    m_pCalendar->show();
    return isNew;
}

YvTimeCalendar* CalendarButton::Calendar() const
{
    // The cast holds because ShowCalendar stores nothing but a YvTimeCalendar. If the widget has
    // been destroyed, the pointer is null and the next opening makes a new one.
    return m_calendarIsCurrent ? static_cast<YvTimeCalendar*>(m_pCalendar.data()) : nullptr;
}

} // namespace YVGUI::Axis
