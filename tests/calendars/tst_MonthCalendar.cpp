/*
 * Exercises the month calendar: its grid of days, its month and year pages, limits, marks, week
 * and multiple selection, and the order of its signals. The Calendar helper shows a calendar on a
 * given date and then logs three of its signals, each with the date held at that moment. An empty
 * log means that an action had no reported effect, while a full one fixes both the order and the
 * state that a slot would see. Day numbers may run past either end of the month, which addresses
 * the neighbouring cells of the grid.
 */
#include "CalendarDriver.h"

#include <YvGui/calendars/month/YvCalendar.h>

#include <QPointer>

using namespace Test;
using namespace YVGUI;

namespace {

struct Calendar : YvCalendar
{
    // The signals are connected last, so display type, first date and showing leave no entries and
    // each test starts with an empty log.
    explicit Calendar(QDate date, DisplayType_e type = DisplayDay)
    {
        ChangeDisplayType(type);
        SetDateTime({date, QTime(8, 0)});
        Show(*this);
        Log(&YvCalendar::SgnDateTimeChanged, "pick");
        Log(&YvCalendar::SgnDatePageChanged, "page");
        Log(&YvCalendar::SgnUpdateRecordStatus, "records");
    }

    void Log(void (YvCalendar::*signal)(), const QString& name)
    {
        // The date is read when the signal arrives, not when the slot is connected. An entry such
        // as "page 2024-02-29" therefore shows that the calendar had already moved before it sent
        // the signal. The name is captured by copy, as the argument is gone by then.
        connect(this, signal, this, [=] { log << name + ' ' + GetTodayDate().toString(Qt::ISODate); });
    }

    QAbstractButton* Button(const char* name) const { return Child<QAbstractButton>(*this, name); }
    QString Title() const { return Button("m_MonthYearBtn")->text(); }
    // Both pages share this table, so a cell number means a month or a year depending on the page
    // shown: cell 1 is February, or the second year of the period.
    QTableWidgetItem* PageCell(int cell) const { return Cell(Child<QTableWidget>(*this, "m_tabYearMonth"), cell); }

    /// The enabled month arrows, such as "<>".
    QString Arrows() const
    {
        // Gives "<>", "<", ">" or an empty string, which lets a single comparison check both
        // arrows.
        return QString(Button("m_PreviewBtn")->isEnabled() ? "<" : "") + (Button("m_NextBtn")->isEnabled() ? ">" : "");
    }

    QList<int> AvailableDays() const
    {
        return DaysWhere(*this, [](const QTableWidgetItem* item) { return item->flags().testFlag(Qt::ItemIsEnabled); });
    }

    QStringList log;
};

// Both ends are included, so Days(28, 28) holds one day.
QList<int> Days(int first, int last)
{
    QList<int> days;
    for (int day = first; day <= last; ++day)
        days << day;
    return days;
}

} // namespace

class MonthCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void LaysOutSixWeeksFromSunday_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("lastCell");
        // February 2015 starts on a Sunday and has 28 days, so it begins in the very first cell
        // and the remaining 14 of the 42 cells show 1 to 14 March.
        QTest::newRow("starts on Sunday") << QDate(2015, 2, 9) << "Feb 2015" << 1 << 14;
        // The opposite case: six days of May come first, 26 to 31, and after 6 + 30 cells six days
        // of July remain.
        QTest::newRow("starts on Saturday") << QDate(2024, 6, 9) << "June 2024" << 26 << 6;
        QTest::newRow("January") << QDate(2025, 1, 9) << "Jan 2025" << 29 << 8;
    }

    void LaysOutSixWeeksFromSunday()
    {
        QFETCH(QDate, date);
        Calendar calendar(date);
        QTEST(calendar.Title(), "title");
        QTEST(Cell(DayGrid(calendar), 0)->text().toInt(), "firstCell");
        QTEST(Cell(DayGrid(calendar), 41)->text().toInt(), "lastCell");
        QCOMPARE(calendar.AvailableDays(), Days(1, date.daysInMonth()));
        QCOMPARE(SelectedDays(calendar), QList<int>{9});
        // The last cell must lie within the viewport, so that the sixth row can be seen without
        // scrolling.
        QVERIFY(DayGrid(calendar)->viewport()->rect().contains(
            DayGrid(calendar)->visualItemRect(Cell(DayGrid(calendar), 41))));
    }

    void RingsOnlyToday()
    {
        const QDate today = PinToday();
        // Picks another day of the same month, so that today and the selection are on one page but
        // in different cells.
        const int other = today.day() == 1 ? 2 : 1;
        Calendar calendar({today.year(), today.month(), other});
        const auto ringPixels = [&](int day) {
            const QTableWidget* grid = DayGrid(calendar);
            const QImage cell = grid->viewport()->grab(grid->visualItemRect(Day(calendar, day))).toImage();
            // Cuts a strip one pixel wide and eight high from the cell's left side. A result of 8
            // means that the ring's colour fills it completely, and 0 that no ring passes there.
            return CountPixels(cell.copy(6, 6, 1, 8), Token("brand-stroke-2-selected-wx"));
        };
        QCOMPARE(ringPixels(today.day()), 8);
        Click(Day(calendar, today.day()));
        // The day picked before must not keep a ring once the selection has moved to today.
        QCOMPARE(ringPixels(other), 0);
    }

    void BrowsingKeepsThePickedDayNumber()
    {
        Calendar calendar({2024, 3, 31});
        QSignalSpy times(&calendar, &YvCalendar::SgnUpdateTimeEdit);
        // February has no 31st, so the page falls back to the 29th. That day was never picked,
        // hence nothing is highlighted and no time update is sent.
        ClickButton(calendar, "m_PreviewBtn");
        QCOMPARE(calendar.log, (QStringList{"page 2024-02-29", "records 2024-02-29"}));
        QVERIFY(SelectedDays(calendar).isEmpty());
        QCOMPARE(times.size(), 0);

        // Going forward returns to the 31st and not the 29th: the picked day number is remembered
        // separately from the shortened date.
        ClickButton(calendar, "m_NextBtn");
        QCOMPARE(SelectedDays(calendar), QList<int>{31});
        QCOMPARE(times.value(0).value(0), At("2024-03-31 08:00:00"));
        // March has 31 days, so day 33 is the cell of 2 April. Clicking it only turns the page,
        // and the remembered 31 becomes 30 April.
        Click(Day(calendar, 33));
        QCOMPARE(calendar.GetTodayDate(), QDate(2024, 4, 30));
    }

    void DraggingPicksNothingAndKeepsTheHighlight()
    {
        Calendar calendar({2024, 5, 10});
        const QTableWidget* grid = DayGrid(calendar);
        // Press and release fall on different days, which counts as a pick of neither. The
        // highlight must stay on the 10th instead of following the pointer.
        Drag(grid->viewport(), grid->visualItemRect(Day(calendar, 14)).center(),
             grid->visualItemRect(Day(calendar, 15)).center());
        QCOMPARE(SelectedDays(calendar), QList<int>{10});
        QCOMPARE(calendar.log, QStringList());
    }

    void WeekFollowsPicksAndNeighboursTurnThePage()
    {
        Calendar calendar({2024, 5, 10}, YvCalendar::DisplayWeek);
        Click(Day(calendar, 2));
        QDate start, end;
        calendar.GetSelectWeekDate(start, end);
        QCOMPARE(start, QDate(2024, 4, 28));
        QCOMPARE(end, QDate(2024, 5, 4));
        // The week of 2 May begins on 28 April, but only its days in the shown month are
        // highlighted there, 1 to 4.
        QCOMPARE(SelectedDays(calendar), Days(1, 4));

        calendar.log.clear();
        // Day 0 of May is 30 April, so -1 is the 29th. The click turns to April and keeps the
        // picked day number 2, with no report of a pick.
        Click(Day(calendar, -1));
        QCOMPARE(calendar.log, QStringList{"records 2024-04-02"});
    }

    void TitleLeadsThroughYearsAndMonthsBackToDays()
    {
        Calendar calendar({2024, 1, 31});
        ClickButton(calendar, "m_MonthYearBtn");
        QCOMPARE(calendar.Title(), "2024");
        ClickButton(calendar, "m_MonthYearBtn");
        QCOMPARE(calendar.Title(), "2019-2030");
        QCOMPARE(calendar.Button("m_MonthYearBtn")->property("Mode"), "YearPeriod");
        // The period starts at 2019, which puts 2024 in cell 5.
        QVERIFY(calendar.PageCell(5)->isSelected());

        ClickButton(calendar, "m_NextBtn");
        // Periods have twelve years, but the last one ends early with 2037, the final supported
        // year. Cell 7 would be 2038, so clicking it does nothing.
        QCOMPARE(calendar.Title(), "2031-2037");
        QCOMPARE(calendar.Arrows(), "<");
        Click(calendar.PageCell(7));
        QCOMPARE(calendar.Title(), "2031-2037");

        // Cell 2 is 2033 and leads to its months. The log is cleared in between so that it holds
        // just the choice of February, where the 31st becomes the 28th.
        Click(calendar.PageCell(2));
        calendar.log.clear();
        Click(calendar.PageCell(1));
        QCOMPARE(calendar.log, (QStringList{"page 2033-02-28", "records 2033-02-28"}));
        QVERIFY(DayGrid(calendar)->isVisible());
    }

    void MonthDisplayPicksMonthsThatExist()
    {
        Calendar calendar({2024, 1, 31}, YvCalendar::DisplayMonth);
        Click(calendar.PageCell(1));
        QCOMPARE(calendar.log, (QStringList{"page 2024-02-29", "records 2024-02-29", "pick 2024-02-29"}));
        // In month display the arrows move by a year. The step from February 2024 to 2025 shortens
        // the 29th to the 28th.
        ClickButton(calendar, "m_NextBtn");
        QCOMPARE(calendar.GetTodayDate(), QDate(2025, 2, 28));
        QVERIFY(!DayGrid(calendar)->isVisible());
    }

    void StopsAtTheEndsOfItsYears_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<YvCalendar::DisplayType_e>("type");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("arrows");
        QTest::newRow("last month") << QDate(2037, 12, 5) << YvCalendar::DisplayDay << QByteArray("OnNextMonth") << "<";
        // Only the step by a year is refused here. April 2037 can still be reached, so both month
        // arrows stay enabled.
        QTest::newRow("last year") << QDate(2037, 3, 5) << YvCalendar::DisplayDay << QByteArray("OnNextYear") << "<>";
        QTest::newRow("month page") << QDate(2037, 3, 5) << YvCalendar::DisplayMonth << QByteArray("OnNextMonth")
                                    << "<";
        QTest::newRow("first month") << QDate(1971, 1, 5) << YvCalendar::DisplayDay << QByteArray("OnPreviewMonth")
                                     << ">";
        // The first period covers 1971 to 1982, so 1980 already lies on the first page and there
        // is nothing before it.
        QTest::newRow("year page") << QDate(1980, 1, 5) << YvCalendar::DisplayYear << QByteArray("OnPreviewMonth")
                                   << ">";
    }

    void StopsAtTheEndsOfItsYears()
    {
        QFETCH(QDate, date);
        QFETCH(YvCalendar::DisplayType_e, type);
        QFETCH(QByteArray, slot);
        Calendar calendar(date, type);
        // Calls the slot directly, past the disabled arrow button, so the slot itself has to
        // refuse the step.
        QVERIFY(QMetaObject::invokeMethod(&calendar, slot));
        QCOMPARE(calendar.log, QStringList());
        QTEST(calendar.Arrows(), "arrows");
    }

    void QuickActionsFollowThePage()
    {
        const QDate today = PinToday();
        Calendar calendar({2024, 2, 29}, YvCalendar::DisplayYear);
        calendar.OnBtnCurClicked();
        // The year becomes the current one while month and day stay, with 29 February falling back
        // to the 28th outside leap years. The time of 08:00 is replaced by the start of the day.
        QCOMPARE(calendar.GetSelectDate(), QDate(2024, 2, 29).addYears(today.year() - 2024).startOfDay());
        calendar.OnBtnLastClicked();
        QCOMPARE(calendar.GetTodayDate().toString("yyyy M"), QString("%1 2").arg(today.year() - 1));

        calendar.ChangeDisplayType(YvCalendar::DisplayMonth);
        // For months and weeks the quick action counts from today, not from the page shown: one
        // month or seven days back.
        calendar.OnBtnLastClicked();
        QCOMPARE(calendar.GetTodayDate(), today.addMonths(-1));
        calendar.ChangeDisplayType(YvCalendar::DisplayWeek);
        calendar.OnBtnLastClicked();
        QCOMPARE(calendar.GetSelectDate(), today.addDays(-7).startOfDay());
        QCOMPARE(calendar.log.size(), 4);
    }

    void MarksBelongToTheirMonth()
    {
        Calendar calendar({2024, 5, 10});
        calendar.SetRecordDate(2024, 5, 10, true);
        calendar.SetRecordDate(2024, 5, 11, true);
        // 1 June also has a cell on May's page, but its mark must not appear among May's days.
        calendar.SetRecordDate(2024, 6, 1, true);
        QCOMPARE(MarkedDays(calendar), (QList<int>{10, 11}));
        Click(Day(calendar, 11));
        QCOMPARE(MarkOn(Day(calendar, 10))->property("state"), "normal");
        QCOMPARE(MarkOn(Day(calendar, 11))->property("state"), "select");

        calendar.SetRecordDate(2024, 5, 11, false);
        calendar.SetSelDate(2024, 5, 20, 0, 0, 0);
        QCOMPARE(MarkedDays(calendar), QList<int>{10});
        // Leaving the month discards its marks, so a caller has to supply them again on the way
        // back.
        calendar.SetSelDate(2024, 4, 20, 0, 0, 0);
        QCOMPARE(MarkedDays(calendar), QList<int>());

        // A slot may set marks in reply to the page signal. The old ones must be cleared before
        // that signal is sent, or the new mark on the 3rd would be lost. The mark on the 10th does
        // not come back by itself.
        connect(&calendar, &YvCalendar::SgnDatePageChanged, this, [&] { calendar.SetRecordDate(2024, 5, 3, true); });
        ClickButton(calendar, "m_NextBtn");
        QCOMPARE(MarkedDays(calendar), QList<int>{3});
    }

    void StatusMarksBringYearArrowsAndEndTheHighlight()
    {
        Calendar calendar({2024, 2, 29});
        QVERIFY(!calendar.Button("m_nextYearBtn")->isVisible());
        // Statuses 0 and 1 mark their days, the 5th and 6th, and status 2 leaves the 7th without a
        // mark. The label then shows 6, the day with status 1.
        for (const int status : {0, 1, 2})
            calendar.SetRecordStatus(2024, 2, 5 + status, status);
        QCOMPARE(MarkedDays(calendar), Days(5, 6));
        QCOMPARE(Child<QLabel>(calendar, "lbRecordAbnormal")->text(), "6");

        // The year arrow appears only once statuses are in use. It moves 29 February 2024 to 28
        // February 2025.
        ClickButton(calendar, "m_nextYearBtn");
        Click(Day(calendar, 7));
        QCOMPARE(calendar.log, (QStringList{"page 2025-02-28", "records 2025-02-28", "pick 2025-02-07"}));
        // The pick of the 7th is reported, but with status marks in use the chosen day is no
        // longer highlighted.
        QVERIFY(SelectedDays(calendar).isEmpty());
    }

    void LimitRestrictsDaysMonthsAndArrows()
    {
        Calendar calendar({2024, 3, 10});
        // With true, the given day is the last that can be picked; with false, as further down, it
        // is the first.
        calendar.SetDateBeforeAfterUnsel({2024, 3, 15}, true);
        calendar.SetDefaultShowWgt();
        QCOMPARE(calendar.AvailableDays(), Days(1, 15));
        QCOMPARE(calendar.Arrows(), "<");
        Click(Day(calendar, 16));
        // Day 33 is 2 April, so neither a day past the limit nor a neighbour that would turn the
        // page may react. The same holds for April, cell 3 of the month page.
        Click(Day(calendar, 33));
        ClickButton(calendar, "m_MonthYearBtn");
        Click(calendar.PageCell(3));
        QCOMPARE(calendar.log, QStringList());

        calendar.SetSelDate(2023, 9, 10, 0, 0, 0);
        // The month page is showing, so the arrow moves by a year. September 2024 lies past the
        // limit, and the calendar settles on March with the day number 10 kept.
        ClickButton(calendar, "m_NextBtn");
        QCOMPARE(calendar.GetTodayDate(), QDate(2024, 3, 10));

        calendar.SetDateBeforeAfterUnsel({2024, 2, 20}, false);
        calendar.SetDefaultShowWgt();
        ClickButton(calendar, "m_PreviewBtn");
        // The step back ends on the limit itself, 20 February, as any earlier day is excluded.
        QCOMPARE(calendar.GetTodayDate(), QDate(2024, 2, 20));
        QCOMPARE(calendar.Arrows(), ">");
    }

    void ClickThatAFreshLimitRejectsChangesNothing()
    {
        Calendar calendar({2024, 3, 10});
        calendar.setMultiSelectionMode();
        calendar.AddSelectDate({2024, 3, 10});
        // The limit is set without refreshing the page, so the click has to be checked against it
        // when it arrives. The refused click leaves log and selection alone, while the grid shows
        // the new limit afterwards.
        calendar.SetDateBeforeAfterUnsel({2024, 3, 15}, true);
        Click(Day(calendar, 20));
        QCOMPARE(calendar.log, QStringList());
        QCOMPARE(SelectedDays(calendar), QList<int>{10});
        QCOMPARE(calendar.AvailableDays(), Days(1, 15));
    }

    void EndCalendarOffersItsWindow_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("preciseHour");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<QString>("arrows");
        const QDate may28(2024, 5, 28);
        // Seven days counting the start run from 28 May to 3 June, so the window covers two pages,
        // each with one open arrow.
        QTest::newRow("first month") << may28 << 7 << false << may28 << Days(28, 31) << ">";
        QTest::newRow("last month") << may28 << 7 << false << QDate(2024, 6, 1) << Days(1, 3) << "<";
        // With the precise hour enabled the window reaches one day further, to 4 June, because
        // seven full days from an hour on 28 May end on that day.
        QTest::newRow("to the hour") << may28 << 7 << true << QDate(2024, 6, 1) << Days(1, 4) << "<";
        QTest::newRow("one month") << may28 << 2 << false << may28 << Days(28, 29) << "";
        QTest::newRow("no days") << may28 << 0 << false << may28 << Days(28, 28) << "";
        // 400 days from 28 May 2024 end on 1 July 2025, so May 2025 is open as a whole and has
        // neighbours on both sides.
        QTest::newRow("over a year") << may28 << 400 << false << QDate(2025, 5, 1) << Days(1, 31) << "<>";
    }

    void EndCalendarOffersItsWindow()
    {
        QFETCH(QDate, start);
        QFETCH(int, days);
        QFETCH(bool, preciseHour);
        QFETCH(QDate, shown);
        Calendar calendar(shown);
        calendar.SetStartCalendar(false);
        calendar.SetRestrcitDateRange(days);
        calendar.SetPreciseHourEnable(preciseHour);
        calendar.OnStartDateTimeChanged(start);
        QTEST(calendar.AvailableDays(), "available");
        QTEST(calendar.Arrows(), "arrows");
        // The last cell belongs to the following month. Clicking it must not turn the page, not
        // even in the last row, where 7 June 2025 lies within the window.
        Click(Cell(DayGrid(calendar), 41));
        QCOMPARE(calendar.log, QStringList());
    }

    void MultiSelectionLimitsOnlyJoiningDays()
    {
        Calendar calendar({2024, 5, 10});
        calendar.setMultiSelectionMode();
        calendar.SetMaxSelectDays(2);
        QSignalSpy updates(&calendar, &YvCalendar::SgnUpdateSelectItem);
        QSignalSpy exceeded(&calendar, &YvCalendar::SgnExceedMaxDays);
        // The first two clicks fill the limit. The third is refused and reported once, together
        // with the limit of 2.
        for (const int day : {3, 4, 5})
            Click(Day(calendar, day));
        QCOMPARE(SelectedDays(calendar), Days(3, 4));
        QCOMPARE(exceeded, (QList<QVariantList>{{2}}));

        // Days added by code are not held to the limit, which leaves four selected. Clicking the
        // 3rd must still remove it, as the limit applies to joining only.
        calendar.AddSelectDate({2024, 5, 20});
        calendar.AddSelectDate({2024, 5, 21});
        Click(Day(calendar, 3));
        QCOMPARE(updates.last(), (QVariantList{QDate(2024, 5, 3), false}));
        QCOMPARE(exceeded.size(), 1);

        updates.clear();
        calendar.ResetSelectDays();
        // One update for each day still selected: the 4th, 20th and 21st.
        QCOMPARE(updates.size(), 3);
        QVERIFY(calendar.GetSelectedDays().isEmpty());
    }

    void IgnoresDatesThatNoClockShows()
    {
        Calendar calendar({2024, 5, 10});
        // 2023 is not a leap year, so this date does not exist. It is dropped whole and not moved
        // to 28 February, and the empty date-time below is ignored as well.
        calendar.SetSelDate(2023, 2, 29, 0, 0, 0);
        calendar.SetDateTime({});
        QCOMPARE(calendar.GetSelectDate(), At("2024-05-10 08:00:00"));
    }

    void SlotMayDeleteTheCalendar()
    {
        // QPointer turns null when its object is destroyed, which is how the last line can tell.
        // The calendar has no parent, so the slot's delete is the only one.
        const QPointer calendar(new YvCalendar);
        // A page turn normally sends the page signal first and the records signal after it.
        // Deleting the calendar in the first means it must not touch itself, nor send the second,
        // once the slot returns.
        connect(calendar, &YvCalendar::SgnDatePageChanged, this, [&] { delete calendar; });
        QMetaObject::invokeMethod(calendar, "OnPreviewMonth");
        QVERIFY(!calendar);
    }
};

YVGUI_TEST_MAIN(MonthCalendarTest)
#include "tst_MonthCalendar.moc"
