#pragma once

class QFrame;
class QLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace YVGUI {

class YvCalendar;
class YvSupportTimeEdit;

/// The child widgets of a YvTimeCalendar.
struct TimeCalendarForm
{
    static constexpr int kHours = 24;
    static constexpr char kHourButtonName[] = "btnTime";
    static constexpr char kHourButtonProperty[] = "time";

    /// \a panel becomes the event filter of the hour buttons.
    explicit TimeCalendarForm(QWidget* panel);

    /// The height of the month calendar and of the rows that are not hidden.
    int Height() const;

    QFrame* frame = nullptr;
    YvCalendar* calendar = nullptr;
    QWidget* timeRow = nullptr;
    YvSupportTimeEdit* timeEdit = nullptr;
    QWidget* hourButtonRow = nullptr;
    QWidget* hourTableRow = nullptr;
    QTableWidget* hourTable = nullptr;
    QWidget* okRow = nullptr;
    QPushButton* now = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* ok = nullptr;
    QWidget* quickRow = nullptr;
    QPushButton* last = nullptr;
    QPushButton* current = nullptr;

private:
    void AddTimeRow(QLayout* column);
    void AddHourButtons(QLayout* column, QWidget* filter);
    void AddHourTable(QLayout* column);
    void AddOkRow(QLayout* column);
    void AddQuickRow(QLayout* column);
};

} // namespace YVGUI
