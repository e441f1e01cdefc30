#pragma once

#include <YvGui/calendars/month/CalendarRules_p.h>

#include <QTableWidget>

#include <functional>

class QPushButton;
class QStackedWidget;

namespace YVGUI {

/// A table of a month calendar. Dragging moves its highlight without picking anything, so it tells
/// the calendar when the mouse lets go.
class CalendarGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    std::function<void()> onReleased;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The child widgets of a YvCalendar.
struct CalendarForm
{
    explicit CalendarForm(QWidget* calendar);

    /// Raises the page of \a view and writes its title.
    void ShowPage(const CalendarView& view);
    void EnableArrows(const CalendarArrows& arrows);

    /// The short name of \a month, 1 to 12.
    static QString MonthName(int month);

    QPushButton* previousYear = nullptr;
    QPushButton* previous = nullptr;
    QPushButton* title = nullptr;
    QPushButton* next = nullptr;
    QPushButton* nextYear = nullptr;
    CalendarGrid* dayTable = nullptr;
    CalendarGrid* yearMonthTable = nullptr;

private:
    void AddTitleRow(QLayout* column);
    QWidget* MakeDayPage();
    QWidget* MakeYearMonthPage();

    QStackedWidget* m_pages = nullptr;
};

} // namespace YVGUI
