#pragma once

class QFrame;
class QLayout;
class QPushButton;
class QWidget;

namespace YVGUI {

class YvSectionCalendar;

/// The child widgets of a YvCalendarEx.
struct RangeCalendarForm
{
    explicit RangeCalendarForm(QWidget* panel);

    /// Shows or hides the time fields of both halves, and fixes the panel's height to suit.
    void ShowTimeRows(bool visible);

    QFrame* frame = nullptr;
    YvSectionCalendar* startHalf = nullptr;
    YvSectionCalendar* endHalf = nullptr;
    QWidget* shortcuts = nullptr;
    QPushButton* halfHour = nullptr;
    QPushButton* oneHour = nullptr;
    QPushButton* twoHours = nullptr;
    QPushButton* today = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* ok = nullptr;

private:
    void AddButtonRow(QLayout* column);

    QWidget* const m_panel;
    QWidget* m_buttonRow = nullptr;
};

} // namespace YVGUI
