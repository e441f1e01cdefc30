/*
 * Checks the calendars that choose a start and an end, and their date fields, by setting, clicking
 * and typing ranges and reading them back. Range() and Select() share one text form, which keeps
 * the tables of expected results readable. The later tests set a local zone in which some clock
 * readings come twice, either a real one or one built around the present, and compare instants
 * with their UTC offset, because the readings alone would look equal. They set the zone before
 * making a widget and put UTC back through a scope guard, even when a check ends them early.
 */
#include "CalendarDriver.h"
#include "LocalTimes.h"

#include <YvGui/calendars/buttons/YvDateTimeCalendar.h>
#include <YvGui/calendars/buttons/YvShortcutCalendar.h>
#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/calendars/panels/YvCalendarEx.h>
#include <YvGui/calendars/panels/YvSectionCalendar.h>

#include <QScopeGuard>

#include <functional>

using namespace Test;
using namespace YVGUI;

namespace {

// Both halves have children of the same name, such as timeEditHour, so a test looks them up from
// the half it means and not from the whole panel.
const QWidget& StartHalf(const QWidget& owner)
{
    return *Child(owner, "m_pCalendarStart");
}

const QWidget& EndHalf(const QWidget& owner)
{
    return *Child(owner, "m_pCalendarEnd");
}

void ClickOk(const QWidget& owner)
{
    // Goes through wgOperate, so that a btnOk elsewhere in the owner is not taken for this one.
    ClickButton(*Child(owner, "wgOperate"), "btnOk");
}

/// Such as "05-10 08:00 .. 05-11 20:00".
template<typename Owner>
QString Range(Owner& owner)
{
    QDateTime start, end;
    owner.DateTimeRange(start, end);
    // Year and seconds are left out, so 23:59:59 reads as 23:59; tests that need the seconds or
    // the offset compare the values themselves.
    return start.toString("MM-dd hh:mm") + " .. " + end.toString("MM-dd hh:mm");
}

/// Selects a range of 2024, written as Range() gives it.
template<typename Owner>
void Select(Owner& owner, const QString& range)
{
    // Each side is 11 characters long: the left 11 of "05-10 08:00 .. 05-11 20:00", with the year
    // in front, become "2024-05-10 08:00".
    owner.SetSelDate(At("2024-" + range.left(11)), At("2024-" + range.right(11)));
}

QString WholeDays(QDate first, QDate last)
{
    return first.toString("MM-dd 00:00") + " .. " + last.toString("MM-dd 23:59");
}

/// The name of the local zones that PinTodayWithClocksBack() writes.
constexpr char kRepeatedHoursZone[] = "YRH";

constexpr int kHour = 3600;

/// At \a at on \a date, as the clock shows it until then, the standard time goes back \a hours hours, so that
/// the readings of those hours come twice, both times outside daylight saving.
struct ClockBack
{
    QDate date;
    QTime at;
    int hours = 1;
};

/// Today, for a test of something that reads the clock, in a zone of its own whose clock goes back as each of
/// \a changes says, given today, and in which it is about noon, so that the date cannot change while the test
/// runs; \a noon gets the seconds by which that clock is ahead of UTC now. The changes come in order, and none
/// at noon.
QDate PinTodayWithClocksBack(const std::function<QList<ClockBack>(QDate today)>& changes, int* noon = nullptr)
{
    // Shifts UTC by whole hours so that the local hour is 12: at 09:20 UTC by +3 hours, at 23:20
    // UTC by -11. The result lies between -11 and +12 hours.
    const int noonOffset = (12 - QDateTime::currentDateTimeUtc().time().hour()) * kHour;
    // Written before changes is called, so that the callback can already use it.
    if (noon)
        *noon = noonOffset;
    const QDate today = QDateTime::currentDateTimeUtc().addSecs(noonOffset).date();
    const QList<ClockBack> backs = changes(today);
    // The local clock shows a time between 12:00 and 13:00, so a change of today lies in the past
    // if it comes before 12:00.
    const auto beforeNow = [&](const ClockBack& back) {
        return back.date < today || (back.date == today && back.at < QTime(12, 0));
    };
    const int past = static_cast<int>(std::count_if(backs.begin(), backs.end(), beforeNow));
    // The changes part time into one period more than there are changes: offsets[i] holds before
    // change i, and offsets[past] is that of now, the one value known at the outset.
    QVector<int> offsets(backs.size() + 1);
    offsets[past] = noonOffset;
    // A change takes its hours off the offset, so going back in time adds them. With a noon offset
    // of +3 hours and one change of 2 hours this morning, the offsets are +5 and +3 hours.
    for (int change = past - 1; change >= 0; --change)
        offsets[change] = offsets[change + 1] + backs[change].hours * kHour;
    for (int change = past; change < backs.size(); ++change)
        offsets[change + 1] = offsets[change] - backs[change].hours * kHour;

    QVector<qint64> instants;
    // A change is given in the reading of the clock before it, so the earlier offset turns it into
    // UTC: 02:00 at +5 hours is 21:00 UTC of the day before.
    for (int change = 0; change < backs.size(); ++change)
        instants << QDateTime(backs[change].date, backs[change].at, Qt::UTC).toSecsSinceEpoch() - offsets[change];
    UseZoneFile(kRepeatedHoursZone, instants, offsets);
    return today;
}

/// Today, in a zone whose standard time went back an hour at the midnight that starts this week's Monday and
/// at the one that starts today, as Almaty's did on 2024-03-01.
QDate PinTodayAfterRepeatedHours()
{
    return PinTodayWithClocksBack([](QDate today) {
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        QList<ClockBack> changes{{monday, {0, 0}}};
        // On a Monday both midnights are the same one, and a second entry would set the clock back
        // twice.
        if (monday != today)
            changes.append({today, {0, 0}});
        return changes;
    });
}

/// What \a read gives, as InstantText() writes it, if it gives the same three times over.
QString ReadThrice(const std::function<QDateTime()>& read)
{
    const QString first = InstantText(read());
    for (int again = 0; again < 2; ++again) {
        // A differing text comes back joined to the first, so that the caller's comparison fails
        // and shows both.
        if (const QString next = InstantText(read()); next != first)
            return first + ", then " + next;
    }
    return first;
}

/// The local reading of \a time on \a date, by a clock \a offset seconds ahead of UTC, as InstantText() has it.
QString ReadingText(QDate date, QTime time, int offset)
{
    // Built with a fixed offset and not in the local zone, so two instants with the same reading
    // differ in the text, as +06:00 and +05:00 do.
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toString(Qt::ISODate);
}

} // namespace

class RangeCalendarsTest : public QObject
{
    Q_OBJECT

private slots:
    void SectionKeepsItsDateWhileBrowsing()
    {
        // In the year before today, so that "Now" has to leave the shown page whatever today's
        // month is.
        const QDate day(PinToday().year() - 1, 5, 10);
        YvSectionCalendar section;
        section.SetDateTimeSilence({day, {8, 0}});
        section.SetNowOkBtnVisible(true);
        Show(section);
        QSignalSpy changes(&section, &YvSectionCalendar::SgnDateTimeChanged);
        QSignalSpy pages(&section, &YvSectionCalendar::SgnDatePageChanged);
        ClickButton(section, "m_NextBtn");
        TypeTime(section, "9");
        QDateTime value;
        // The page has moved on to June, but the typed hour goes with the selected 10 May: turning
        // pages does not move the date.
        section.GetEditDateTime(value);
        QCOMPARE(value, QDateTime(day, {9, 0}));

        Click(Day(section, 11));
        ClickButton(section, "btnNow");
        QCOMPARE(changes, (QList<QVariantList>{{false}, {true}}));
        QCOMPARE(pages.size(), 2);

        // The height of the section without its time row, so that the check does not depend on how
        // high that row is before the record status is set.
        const int withoutTime = section.height() - Child(section, "wgtTimeEdit")->height();
        section.SetRecordStatus(2024, 5, 1, 0);
        QCOMPARE(section.height(), withoutTime + 56);
    }

    void SetsWholeValues_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("reports");
        QTest::newRow("narrower") << "05-10 10:30 .. 05-10 10:45"
                                  << "05-10 10:30 .. 05-10 10:45" << 1;
        // Both dates change here, but the times of day stay those of the range set before, and no
        // change is reported.
        QTest::newRow("same times") << "06-01 08:00 .. 06-02 23:00"
                                    << "06-01 08:00 .. 06-02 23:00" << 0;
        // The end counts: the start, which lies after it, is moved onto it.
        QTest::newRow("reversed") << "05-12 10:00 .. 05-11 09:00"
                                  << "05-11 09:00 .. 05-11 09:00" << 1;
        // Nearly ten days are cut to the limit of two, counted from the start: 05-10 10:00 and 48
        // hours give 05-12 10:00.
        QTest::newRow("too long") << "05-10 10:00 .. 05-20 09:00"
                                  << "05-10 10:00 .. 05-12 10:00" << 1;
    }

    void SetsWholeValues()
    {
        QFETCH(QString, given);
        YvCalendarEx panel;
        panel.SetRestrcitDateRange(2);
        panel.SetPreciseHourEnable(true);
        Select(panel, "05-10 08:00 .. 05-10 23:00");
        QSignalSpy changes(&panel, &YvCalendarEx::SgnDateTimeChanged);
        Select(panel, given);
        QTEST(Range(panel), "selected");
        QTEST(changes.size(), "reports");
    }

    void HalvesFollowEachOther_data()
    {
        QTest::addColumn<bool>("inStartHalf");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("range");
        // A new start day pulls the end to the same day at its own time, 10:00. In the next row
        // the start's present day is clicked again, and the end stays on the 12th.
        QTest::newRow("new start day") << true << 11 << ""
                                       << "05-11 09:30 .. 05-11 10:00";
        QTest::newRow("same start day") << true << 10 << ""
                                        << "05-10 09:30 .. 05-12 10:00";
        // The end would be 10:00 on the 12th, before the new start of 11:30, so it becomes equal
        // to the start.
        QTest::newRow("start passes end") << true << 12 << "11"
                                          << "05-12 11:30 .. 05-12 11:30";
        QTest::newRow("far end") << false << 31 << ""
                                 << "05-10 09:30 .. 05-31 10:00";
        // In the end half, too, the edited side wins: the start gives way and takes the end's date
        // and time.
        QTest::newRow("end day before start") << false << 2 << ""
                                              << "05-02 10:00 .. 05-02 10:00";
        QTest::newRow("end time before start") << false << 10 << "7"
                                               << "05-10 07:00 .. 05-10 07:00";
    }

    void HalvesFollowEachOther()
    {
        QFETCH(bool, inStartHalf);
        QFETCH(int, day);
        QFETCH(QString, digits);
        YvCalendarEx panel;
        panel.SetPreciseHourEnable(true);
        Select(panel, "05-10 09:30 .. 05-12 10:00");
        Show(panel);
        const QWidget& half = inStartHalf ? StartHalf(panel) : EndHalf(panel);
        Click(Day(half, day));
        TypeTime(half, digits);
        QTEST(Range(panel), "range");

        QDateTime start, end, shownStart, shownEnd;
        panel.DateTimeRange(start, end);
        // The range that the pages show must be the selected one, also where one half has moved
        // the other.
        panel.DatePageTimeRange(shownStart, shownEnd);
        QCOMPARE(shownStart, start);
        QCOMPARE(shownEnd, end);
    }

    void CutsTheSameLongEntryTwice()
    {
        YvCalendarEx panel;
        panel.SetRestrcitDateRange(1);
        panel.SetPreciseHourEnable(true);
        Select(panel, "05-10 08:00 .. 05-11 08:00");
        Show(panel);
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The range is a full day already, so 9 makes it 25 hours and is cut back to 8. The
            // value is then the same as before, yet the field has to be rewritten both times, or
            // it would go on showing 09.
            TypeTime(EndHalf(panel), "9");
            QCOMPARE(Child<QDateTimeEdit>(EndHalf(panel), "timeEditHour")->text(), "08");
            QCOMPARE(Range(panel), "05-10 08:00 .. 05-11 08:00");
        }
    }

    void DiesQuietlyInTheMiddleOfAnEntry()
    {
        auto panel = std::make_unique<YvCalendarEx>();
        Show(*panel);
        QSignalSpy changes(panel.get(), &YvCalendarEx::SgnDateTimeChanged);
        // The field holds the entry back until it is hidden.
        Child<QDateTimeEdit>(StartHalf(*panel), "timeEditHour")->setKeyboardTracking(false);
        // The typed 9 is still waiting in the field when the panel is destroyed, and must not be
        // reported on the way.
        TypeTime(StartHalf(*panel), "9");
        panel.reset();
        QCOMPARE(changes.size(), 0);
    }

    void MarksSurviveWhereTheMonthStays()
    {
        YvCalendarEx panel;
        Select(panel, "05-10 08:00 .. 05-20 08:00");
        Show(panel);
        // Plays a host that supplies its marks when the end half turns to another month.
        connect(&panel, &YvCalendarEx::SngEndYearMonthChanged, this, [&] { panel.SetEndRecordDate(2024, 6, 7, true); });
        panel.SetStartRecordDate(2024, 5, 4, true);
        ClickButton(EndHalf(panel), "m_NextBtn");
        panel.SetEndRecordDate(2024, 6, 1, true);
        Click(Day(EndHalf(panel), 3));
        Select(panel, "05-11 08:00 .. 06-04 08:00");
        // The start half stays on May throughout, so its mark outlasts the page turn and the click
        // in the other half as well as the new range.
        QCOMPARE(MarkedDays(StartHalf(panel)), QList<int>{4});
        QCOMPARE(MarkedDays(EndHalf(panel)), QList<int>{7});

        // Clears one half and leaves the other: of the two marks one remains.
        panel.ClearRecord(true);
        QCOMPARE(MarkedDays(StartHalf(panel)).size() + MarkedDays(EndHalf(panel)).size(), 1);
    }

    void QuickRangesCountBackFromTheEnd()
    {
        const QDate today = PinToday();
        YvCalendarEx panel;
        panel.SetShortcutVisible(true);
        Select(panel, "05-08 08:00 .. 05-10 01:00");
        Show(panel);
        ClickButton(panel, "btnHarfHour");
        QCOMPARE(Range(panel), "05-10 00:30 .. 05-10 01:00");
        // Counts from the same end as the button before and passes midnight: two hours before
        // 01:00 on the 10th is 23:00 on the 9th.
        ClickButton(panel, "btnTwoHour");
        QCOMPARE(Range(panel), "05-09 23:00 .. 05-10 01:00");

        // These are already the times of a whole day, so btnToday changes the dates alone. Unlike
        // SetSelDate() with unchanged times, the button still reports it.
        panel.SetSelDate({today.addDays(-3), {0, 0}}, {today.addDays(-3), {23, 59, 59}});
        QSignalSpy changes(&panel, &YvCalendarEx::SgnDateTimeChanged);
        ClickButton(panel, "btnToday");
        QCOMPARE(Range(panel), WholeDays(today, today));
        QCOMPARE(changes.size(), 1);
    }

    void ButtonCutsARangeToItsSpan()
    {
        YvDateTimeCalendar button;
        button.SetRestrcitDateRange(1);
        button.SetPreciseHourEnable(true);
        QSignalSpy changes(&button, &YvDateTimeCalendar::SgnDateTimeChanged);
        QSignalSpy hides(&button, &YvDateTimeCalendar::SgnCalendarHide);
        // The spies are in place before this, so the single report below also shows that neither
        // setting the range nor clicking a day sends one.
        Select(button, "05-10 08:00 .. 05-10 20:00");
        Show(button);

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        // Turns 12 hours into 36, beyond the limit of one day. The half gives a hint, and the
        // confirmation cuts the end to 05-11 08:00.
        Click(Day(EndHalf(button), 11));
        QVERIFY(HintIn(EndHalf(button)).contains(" 24 hours"));
        ClickOk(button);
        QCOMPARE(button.text(), "05-10 08:00:00 ~ 05-11 08:00:00");
        QCOMPARE(changes, (QList<QVariantList>{{At("2024-05-10 08:00:00"), At("2024-05-11 08:00:00")}}));
        QCOMPARE(hides.size(), 1);
        QVERIFY(!button.isChecked());
    }

    void FreshButtonOpensOnToday()
    {
        const QDate today = PinToday();
        YvDateTimeCalendar button;
        QSignalSpy pages(&button, &YvDateTimeCalendar::SgnStartDatePageChanged);
        Show(button);
        QTest::mouseClick(&button, Qt::LeftButton);
        ClickButton(StartHalf(button), "m_PreviewBtn");
        // addMonths() carries the year along, so in January the expected page is December of the
        // year before.
        QCOMPARE(pages, (QList<QVariantList>{{today.addMonths(-1).year(), today.addMonths(-1).month()}}));
        ClickOk(button);
        QDateTime start, end;
        button.DatePageTimeRange(start, end);
        // Turning the page has not touched the selection, which is midnight of today on both
        // sides.
        QCOMPARE(start, today.startOfDay());
        QCOMPARE(end, today.startOfDay());
    }

    void ButtonText_data()
    {
        QTest::addColumn<QString>("timeFormat");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("text");
        // The button takes order and separator from the theme's date and drops the year; the next
        // row does the same with the day first.
        QTest::newRow("slashes") << "yyyy/MM/dd hh:mm"
                                 << ""
                                 << "05/10 08:00 ~ 05/11 20:00";
        QTest::newRow("year last") << "dd.MM.yyyy hh:mm"
                                   << ""
                                   << "10.05 08:00 ~ 11.05 20:00";
        // A date without separators gives nothing to split at, and the text falls back to slashes
        // and a time with seconds.
        QTest::newRow("no separator") << "yyyyMMdd"
                                      << ""
                                      << "05/10 08:00:00 ~ 05/11 20:00:00";
        QTest::newRow("no time") << "yyyy/MM/dd"
                                 << "days"
                                 << "2024-05-10 ~ 2024-05-11";
        QTest::newRow("no end") << "yyyy/MM/dd hh"
                                << "start"
                                << "2024/05/10 08";
        // The custom format wins over the hidden end: both sides are shown.
        QTest::newRow("custom") << "yyyy/MM/dd"
                                << "start custom"
                                << "10 ~ 11";
        QTest::newRow("host's text") << "yyyy/MM/dd"
                                     << "silent"
                                     << "";
    }

    void ButtonText()
    {
        QFETCH(QString, timeFormat);
        QFETCH(QString, options);
        auto& theme = YvStyleConfigMgr::Instance();
        // The theme is shared by the whole process. Its format is captured here, before the change
        // below, and put back even when the comparison fails and leaves the function.
        const auto restore = qScopeGuard([&theme, format = theme.GetTimeFormat()] { theme.SetTimeFormat(format); });
        theme.SetTimeFormat(timeFormat);

        YvDateTimeCalendar button;
        button.SetTimeEditVisible(!options.contains("days"));
        button.SetShowEnd(!options.contains("start"));
        button.SetCustomizeTimeFormat(options.contains("custom"), "dd");
        button.SetDateTimeTextVisible(!options.contains("silent"));
        Select(button, "05-10 08:00 .. 05-11 20:00");
        QTEST(button.text(), "text");
    }

    void ShortcutBarSwitchesBetweenQuickAndCustomRanges()
    {
        const QDate today = PinToday();
        YvShortcutCalendar bar;
        bar.SetDefaultDisplayType(YvShortcutCalendar::DefaultYesterday);
        Show(bar);
        QSignalSpy quick(&bar, &YvShortcutCalendar::SignalCalendarSelectDisplay);
        QSignalSpy confirmed(&bar, &YvShortcutCalendar::SignalCalendarExHide);
        // The fifth of the bar's own buttons, hidden ones included, in the order of its children;
        // buttons deeper down do not count. Another button placed before it would shift the index.
        auto* thisWeek = bar.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly).at(4);
        QTest::mouseClick(thisWeek, Qt::LeftButton);
        // A second click on the chosen button must leave the week chosen and not switch it off.
        QTest::mouseClick(thisWeek, Qt::LeftButton);
        const QString week = WholeDays(today.addDays(1 - today.dayOfWeek()), today.addDays(7 - today.dayOfWeek()));
        QCOMPARE(Range(bar), week);
        QCOMPARE(bar.GetSelectDisplayType(), 2);

        ClickButton(bar, "btnCustom");
        // Confirmed without a change, so the range stays that of the week while the display type
        // goes from 2 to 3.
        ClickOk(bar);
        QCOMPARE(confirmed.size(), 1);
        QVERIFY(!thisWeek->isVisible() && Child(bar, "btnDate")->isVisible());
        QCOMPARE(Range(bar), week);
        QCOMPARE(bar.GetSelectDisplayType(), 3);

        ClickButton(bar, "btnClose");
        QCOMPARE(Range(bar), WholeDays(today.addDays(-1), today.addDays(-1)));
        QCOMPARE(quick.size(), 3);
    }

    // As Almaty's clock did on 2024-03-01: every range of whole days starts where today's midnight was shown,
    // after the hour that came twice.
    void RangesOfWholeDaysStartAtMidnightAfterARepeatedHour()
    {
        const QDate today = PinTodayAfterRepeatedHours();
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        // Makes sure that the zone is in force; in plain UTC no hour would repeat, and the checks
        // below would prove nothing about it.
        QCOMPARE(QDateTime::currentDateTime().timeZoneAbbreviation(), kRepeatedHoursZone);
        QCOMPARE(QDate::currentDate(), today);
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        const QDate sunday = monday.addDays(6);

        YvCalendarEx panel;
        QCOMPARE(Range(panel), today.toString("MM-dd 00:00 .. MM-dd 00:00"));
        panel.SetShortcutVisible(true);
        panel.SetSelDate({today.addDays(-3), {8, 0}}, {today.addDays(-3), {9, 0}});
        Show(panel);
        ClickButton(panel, "btnToday");
        QCOMPARE(Range(panel), WholeDays(today, today));

        YvShortcutCalendar bar;
        bar.SetSelectDisplayType(YvShortcutCalendar::DefaultToday);
        QCOMPARE(Range(bar), WholeDays(today, today));
        bar.SetSelectDisplayType(YvShortcutCalendar::DefaultThisWeek);
        QCOMPARE(Range(bar), WholeDays(monday, sunday));

        const YvDateTimeEdit edit;
        QCOMPARE(edit.dateTime(), QDateTime(today, {0, 0}));
    }

    // Where the clock goes back, a reading of a day's bound can come twice, and each bound is the one instant that
    // starts or ends the date, however often a host reads it. The rows set the clock back as Chita's did on
    // 2014-10-26, Qostanay's on 2024-03-01 (seen today and the day after) and Casey's on 2010-03-05.
    void WholeDaysRunBetweenTheInstantsOfTheirBounds_data()
    {
        QTest::addColumn<int>("changeDay");
        QTest::addColumn<QTime>("changeAt");
        QTest::addColumn<int>("hoursBack");
        // The hours by which the clock is ahead of noon's offset at yesterday's start and end and today's.
        QTest::addColumn<QVector<int>>("ahead");
        // The clock goes from 02:00 back to 00:00, so midnight comes at both offsets. The day
        // starts at the first, 2 hours ahead, and ends after the change, at noon's offset.
        QTest::newRow("today's midnight twice") << 0 << QTime(2, 0) << 2 << QVector<int>{2, 2, 2, 0};
        // Tomorrow's midnight becomes 23:00 again, so today ends with the second 23:59:59, an hour
        // behind noon's offset.
        QTest::newRow("today's last hour twice") << 1 << QTime(0, 0) << 1 << QVector<int>{0, 0, 0, -1};
        QTest::newRow("yesterday's last hour twice") << 0 << QTime(0, 0) << 1 << QVector<int>{1, 0, 0, 0};
        // 02:00 becomes 23:00 of yesterday, so yesterday ends with its second 23:59:59, nearly
        // three hours after today's first midnight.
        QTest::newRow("the start of today before yesterday's end") << 0 << QTime(2, 0) << 3 << QVector<int>{3, 0, 3, 0};
    }

    void WholeDaysRunBetweenTheInstantsOfTheirBounds()
    {
        QFETCH(int, changeDay);
        QFETCH(QTime, changeAt);
        QFETCH(int, hoursBack);
        QFETCH(QVector<int>, ahead);
        int noon = 0;
        const QDate today = PinTodayWithClocksBack(
            [&](QDate date) {
                return QList<ClockBack>{{date.addDays(changeDay), changeAt, hoursBack}};
            },
            &noon);
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        QCOMPARE(QDate::currentDate(), today);
        const auto reading = [&](int day, QTime time, int bound) {
            // bound picks the entry of ahead: 0 and 1 for yesterday's start and end, 2 and 3 for
            // today's.
            return ReadingText(today.addDays(day), time, noon + ahead[bound] * kHour);
        };
        const QString dayStart = reading(0, {0, 0}, 2);
        const QString dayEnd = reading(0, {23, 59, 59}, 3);
        QDateTime start, end;

        YvShortcutCalendar bar;
        bar.SetSelectDisplayType(YvShortcutCalendar::DefaultToday);
        bar.DateTimeRange(start, end);
        QCOMPARE(InstantText(start), dayStart);
        QCOMPARE(InstantText(end), dayEnd);
        bar.SetSelectDisplayType(YvShortcutCalendar::DefaultYesterday);
        bar.DateTimeRange(start, end);
        QCOMPARE(InstantText(start), reading(-1, {0, 0}, 0));
        QCOMPARE(InstantText(end), reading(-1, {23, 59, 59}, 1));

        YvCalendarEx panel;
        panel.DateTimeRange(start, end);
        QCOMPARE(InstantText(start), dayStart);
        QCOMPARE(InstantText(end), dayStart);
        for (const char* button : {"btnToday", "btnResseting"}) {
            // Moves the range to another day first, so that the button has something to change in
            // both rounds.
            panel.SetSelDate({today.addDays(-3), {8, 0}}, {today.addDays(-3), {9, 0}});
            Child<QAbstractButton>(panel, button)->click();
            panel.DateTimeRange(start, end);
            QCOMPARE(InstantText(start), dayStart);
            QCOMPARE(InstantText(end), dayEnd);
        }
        // A day longer than a query may be ends where the query must, as the clock shows it there.
        constexpr qint64 kDayMs = 24 * kHour * 1000;
        panel.SetRestrcitDateRange(1);
        panel.SetPreciseHourEnable(true);
        Child<QAbstractButton>(panel, "btnResseting")->click();
        panel.DateTimeRange(start, end);
        const auto instant = [](const QString& text) {
            return QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch();
        };
        // In the first row the day lasts 26 hours. Its end is then cut to 24 hours after the first
        // midnight, where the clock, set back 2 hours by then, shows 22:00. A day of 24 hours or
        // less keeps its own end.
        QCOMPARE(InstantText(end), LocalText(qMin(instant(dayEnd), instant(dayStart) + kDayMs)));

        // Qt's edit keeps only a local reading of what it is given; the library's hands out the instants.
        YvDateTimeEdit edit;
        edit.SetStartCalendar(false);
        edit.SetRestrcitDateRange(1);
        edit.OnStartDateTimeChanged(today);
        QCOMPARE(ReadThrice([&] { return edit.dateTime(); }), dayEnd);
        QCOMPARE(ReadThrice([&] { return edit.maximumDateTime(); }), dayEnd);
        // The text form shows no milliseconds, so they are checked apart: the maximum takes in the
        // whole last second.
        QCOMPARE(edit.maximumDateTime().time(), QTime(23, 59, 59, 999));
        QCOMPARE(ReadThrice([&] { return edit.minimumDateTime(); }), dayStart);
    }

    // The last hour of a date comes twice where the clock goes back at midnight, as the rows' clocks did on the
    // following night; Casey's went back three hours at 02:00, so that a date's midnight came twice as well.
    void AnEndFieldRunsToTheLastInstantOfItsDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        // The start's date counts as the first day: seven days from 02-29 end on 03-06, while the
        // value is the end of 02-29 itself.
        QTest::newRow("Qostanay") << QByteArray("Asia/Qostanay") << QDate(2024, 2, 29) << 7
                                  << "2024-02-29T23:59:59+05:00"
                                  << "2024-02-29T00:00:00+06:00"
                                  << "2024-03-06T23:59:59+05:00";
        QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo") << QDate(2019, 2, 16) << 1
                                   << "2019-02-16T23:59:59-03:00"
                                   << "2019-02-16T00:00:00-02:00"
                                   << "2019-02-16T23:59:59-03:00";
        QTest::newRow("Santiago") << QByteArray("America/Santiago") << QDate(2023, 4, 1) << 1
                                  << "2023-04-01T23:59:59-04:00"
                                  << "2023-04-01T00:00:00-03:00"
                                  << "2023-04-01T23:59:59-04:00";
        QTest::newRow("Asuncion") << QByteArray("America/Asuncion") << QDate(2023, 3, 25) << 2
                                  << "2023-03-25T23:59:59-04:00"
                                  << "2023-03-25T00:00:00-03:00"
                                  << "2023-03-26T23:59:59-04:00";
        QTest::newRow("Tehran") << QByteArray("Asia/Tehran") << QDate(2022, 9, 21) << 1 << "2022-09-21T23:59:59+03:30"
                                << "2022-09-21T00:00:00+04:30"
                                << "2022-09-21T23:59:59+03:30";
        // The clock went from 02:00 on the 5th back to 23:00 on the 4th, so the 4th ends at the
        // later offset, +08:00.
        QTest::newRow("Casey, before its midnight twice")
            << QByteArray("Antarctica/Casey") << QDate(2010, 3, 4) << 1 << "2010-03-04T23:59:59+08:00"
            << "2010-03-04T00:00:00+11:00"
            << "2010-03-04T23:59:59+08:00";
        // The 5th starts with its first midnight, at +11:00, although the clock went back to the
        // 4th once more after it.
        QTest::newRow("Casey, from its midnight twice")
            << QByteArray("Antarctica/Casey") << QDate(2010, 3, 5) << 7 << "2010-03-05T23:59:59+08:00"
            << "2010-03-05T00:00:00+11:00"
            << "2010-03-11T23:59:59+08:00";
    }

    void AnEndFieldRunsToTheLastInstantOfItsDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, start);
        QFETCH(int, days);
        SetTimeZone(zone);
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        YvDateTimeEdit end;
        end.SetStartCalendar(false);
        end.SetRestrcitDateRange(days);
        end.show();
        end.OnStartDateTimeChanged(start);
        QCOMPARE(end.text(), start.toString("yyyy-MM-dd") + " 23:59:59");
        QTEST(ReadThrice([&] { return end.dateTime(); }), "value");
        // The property is read through the meta-object and not by the direct call above; both must
        // give the same instant.
        QTEST(ReadThrice([&] { return end.property("dateTime").toDateTime(); }), "value");
        QTEST(ReadThrice([&] { return end.minimumDateTime(); }), "minimum");
        QTEST(ReadThrice([&] { return end.maximumDateTime(); }), "maximum");
    }

    // Qostanay's clock went back from midnight to 23:00 on 2024-02-29, so that the readings of that hour came twice.
    void AFieldStandsForTheInstantItWasGivenUntilItsReadingChanges()
    {
        SetTimeZone("Asia/Qostanay");
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        const QDate day(2024, 2, 29);
        const QString first = "2024-02-29T23:30:00+06:00";
        const QString second = "2024-02-29T23:30:00+05:00";
        const auto given = [](const QString& text) { return QDateTime::fromString(text, Qt::ISODate); };

        for (const bool isStart : {true, false}) {
            // shown is the instance that this kind of field takes by itself, the first for a start
            // and the last for an end; other is the one it keeps just because it was given.
            const QString shown = isStart ? first : second;
            const QString other = isStart ? second : first;
            YvDateTimeEdit edit;
            edit.SetStartCalendar(isStart);
            edit.setDateTime(given(other));
            QCOMPARE(edit.text(), "2024-02-29 23:30:00");
            QCOMPARE(ReadThrice([&] { return edit.dateTime(); }), other);
            // A table cell gives and takes its value through the user property.
            edit.setProperty("dateTime", given(shown));
            QCOMPARE(ReadThrice([&] { return edit.property("dateTime").toDateTime(); }), shown);
            edit.SetCurTime(given(other));
            QCOMPARE(ReadThrice([&] { return edit.dateTime(); }), other);

            // A reading that the user set stands for its first instance in a start field, its last in an end field.
            edit.setCurrentSection(QDateTimeEdit::MinuteSection);
            // One step up and one down bring back the same text, 23:30, but as an edit, so the
            // instance given before no longer holds.
            edit.stepBy(1);
            edit.stepBy(-1);
            QCOMPARE(ReadThrice([&] { return edit.dateTime(); }), shown);
            edit.setDateTime(given(other));
            edit.OnHourChanged(23);
            // Keeps "2024-02-29T23:" in front and the seconds with the offset behind, and puts 00
            // between them for the minutes: 23:00 comes twice as well.
            QCOMPARE(ReadThrice([&] { return edit.dateTime(); }), shown.left(14) + "00" + shown.mid(16));

            QSignalSpy shortcuts(&edit, &YvDateTimeEdit::SignalTimeShortcutBtnClicked);
            edit.OnTimeShortcutBtnClicked(23);
            QCOMPARE(ReadThrice([&] { return shortcuts.at(0).at(0).toDateTime(); }),
                     shown.left(14) + "00" + shown.mid(16));
            edit.OnStartDateTimeChanged(day);
            QCOMPARE(ReadThrice([&] { return edit.dateTime(); }),
                     isStart ? "2024-02-29T23:59:59+06:00" : "2024-02-29T23:59:59+05:00");
        }
    }

    // The clock went back an hour half an hour ago, so that it showed the time of now an hour before as well.
    void NowIsTheInstantOfNowWhereTheClockShowsItTwice()
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The clock was an hour ahead of UTC until half an hour ago and has agreed with it since.
        // At 12:20 UTC it shows 12:20, as it did at 11:20 UTC.
        UseZoneFile(kRepeatedHoursZone, {now - kHour / 2}, {kHour, 0});
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        YvSectionCalendar section;
        section.SetNowOkBtnVisible(true);
        const qint64 clicked = QDateTime::currentMSecsSinceEpoch();
        Child<QAbstractButton>(section, "btnNow")->click();
        QDateTime value;
        section.GetEditDateTime(value);
        const QString text = InstantText(value);
        // The second may turn between reading the time and the click, so the next one is accepted
        // too.
        QVERIFY2(text == LocalText(clicked) || text == LocalText(clicked + 1000), qPrintable(text));
    }

    // The end half's "Now" puts the end before a start of tomorrow, and the end takes the start's date as the pop-up
    // closes. There the clock goes back an hour half an hour after the time of now, so that the end's reading comes
    // twice: the end is the last instant of it, after the start, which is the first of its own.
    void AnEndBeforeTheStartTakesItsLastInstantOnTheStartsDate()
    {
        int noon = 0;
        QTime back;
        const QDate today = PinTodayWithClocksBack(
            [&](QDate date) {
                // noon has its value by the time this runs. If the clock shows 12:20 now, back is
                // 12:50, and tomorrow the readings from 11:50 to 12:50 come twice.
                back = QDateTime::currentDateTimeUtc().addSecs(noon).time().addSecs(kHour / 2);
                return QList<ClockBack>{{date.addDays(1), back, 1}};
            },
            &noon);
        const auto restore = qScopeGuard([] { SetTimeZone("UTC"); });
        const QDate tomorrow = today.addDays(1);
        // 50 minutes before the change, 12:00 in that example. This is 20 minutes before the time
        // of now, so that the end follows the start once both are on one date.
        const QTime startTime = back.addSecs(-kHour * 5 / 6);

        YvDateTimeCalendar button;
        button.SetPreciseHourEnable(true);
        button.SetSelDate({tomorrow, startTime}, {tomorrow, back.addSecs(kHour)});
        Show(button);
        QTest::mouseClick(&button, Qt::LeftButton);
        Child<QAbstractButton>(EndHalf(button), "btnNow")->click();
        QDateTime start, end;
        button.DateTimeRange(start, end);
        QCOMPARE(end.date(), today);
        // Kept from the widget, because the exact time of the click is not known to the test.
        const QTime endTime = end.time();
        ClickOk(button);

        button.DateTimeRange(start, end);
        QCOMPARE(ReadThrice([&] { return start; }), ReadingText(tomorrow, startTime, noon));
        // Expected at the offset after the change; the first instance of the same reading would be
        // an hour earlier.
        QCOMPARE(ReadThrice([&] { return end; }), ReadingText(tomorrow, endTime, noon - kHour));
    }

    void ShortcutBarDropsUnconfirmedChanges()
    {
        YvShortcutCalendar bar;
        Select(bar, "05-10 08:00 .. 05-11 20:00");
        bar.SetSelectDisplayType(5);
        Show(bar);
        const auto* text = Child<QAbstractButton>(bar, "btnDate");
        ClickButton(bar, "btnDate");
        Click(Day(EndHalf(bar), 15));
        // The text follows the click before any confirmation. Escape must bring the old text back,
        // and hiding the bar must leave the old range in place.
        QCOMPARE(text->text(), "2024-05-10 08:00:00 - 2024-05-15 20:00:00");

        QTest::keyClick(bar.findChild<YvCalendarEx*>(), Qt::Key_Escape);
        QCOMPARE(text->text(), "2024-05-10 08:00:00 - 2024-05-11 20:00:00");
        bar.hide();
        QCOMPARE(Range(bar), "05-10 08:00 .. 05-11 20:00");
    }
};

YVGUI_TEST_MAIN(RangeCalendarsTest)
#include "tst_RangeCalendars.moc"
