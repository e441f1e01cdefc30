#pragma once

#include "TestSupport.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>

/// Operates and reads calendars as a user does. A \a panel is any widget that holds one month calendar.
namespace Test {

/// The local time \a text, such as "2024-05-10 08:00:00". One that the clock skips stays as it is, invalid.
inline QDateTime At(const QString& text)
{
    return {QDate::fromString(text.left(10), Qt::ISODate), QTime::fromString(text.mid(11), Qt::ISODate)};
}

/// Today, for a test of something that reads the clock. The test moves to a zone without daylight saving
/// in which it is about noon, so that the date cannot change while it runs.
inline QDate PinToday()
{
    SetTimeZone(qPrintable(QString::asprintf("NOON%+d", QDateTime::currentDateTimeUtc().time().hour() - 12)));
    return QDate::currentDate();
}

inline QTableWidget* DayGrid(const QWidget& panel)
{
    return Child<QTableWidget>(panel, "m_tabCalendar");
}

inline QTableWidgetItem* Cell(const QTableWidget* grid, int cell)
{
    return grid->item(cell / grid->columnCount(), cell % grid->columnCount());
}

/// The cell of \a day in the month on show. Numbers outside the month reach into its neighbours.
inline QTableWidgetItem* Day(const QWidget& panel, int day)
{
    int first = 0;
    while (Cell(DayGrid(panel), first)->text() != "1")
        ++first;
    return Cell(DayGrid(panel), first + day - 1);
}

inline void Click(const QTableWidgetItem* item)
{
    const QTableWidget* grid = item->tableWidget();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
}

inline void DoubleClick(const QTableWidgetItem* item)
{
    Click(item);
    const QTableWidget* grid = item->tableWidget();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
}

inline void ClickButton(const QWidget& panel, const char* name)
{
    QTest::mouseClick(Child<QAbstractButton>(panel, name), Qt::LeftButton);
}

/// Types \a digits over the hour of the panel's time field. Those after the second go on to the minute.
inline void TypeTime(const QWidget& panel, const QString& digits)
{
    auto* hour = Child<QDateTimeEdit>(panel, "timeEditHour");
    hour->setFocus();
    hour->selectAll();
    for (const QChar digit : digits)
        QTest::keyClick(hour->window()->focusWidget(), digit.toLatin1());
}

/// The days of the month on show that satisfy \a test.
template<typename Predicate>
QList<int> DaysWhere(const QWidget& panel, Predicate test)
{
    QList<int> days;
    for (int day = 1; Day(panel, day)->text().toInt() == day; ++day) {
        if (test(Day(panel, day)))
            days << day;
    }
    return days;
}

inline QWidget* MarkOn(const QTableWidgetItem* item)
{
    return item->tableWidget()->cellWidget(item->row(), item->column());
}

inline QList<int> MarkedDays(const QWidget& panel)
{
    return DaysWhere(panel, MarkOn);
}

inline QList<int> SelectedDays(const QWidget& panel)
{
    return DaysWhere(panel, std::mem_fn(&QTableWidgetItem::isSelected));
}

/// The text of the error bubble if it is visible within \a parent.
inline QString HintIn(const QWidget& parent)
{
    const auto* text = parent.findChild<QTextEdit*>("m_tipLabel");
    return text && text->isVisible() ? text->toPlainText() : QString();
}

} // namespace Test
