/*
 * Drives the time field, the time panel, the date-time edit and the two calendar buttons with
 * simulated mouse and key input, then compares their values, properties, pop-up state and recorded
 * signals. Each test builds its own widgets, so none relies on what another left behind. Most
 * values follow one path: a click or typed digits reach the pop-up panel, the panel changes its
 * date or time, and the field that owns it takes the result over. Signal spies are created or
 * cleared just before the action under test, because setting up a value may itself be reported.
 * Several expectations depend on the active skin, which is asked for at run time.
 */
#include "CalendarDriver.h"

#include <YvGui/calendars/buttons/YvDateCalendar.h>
#include <YvGui/calendars/buttons/YvDateTimeSingleCalendar.h>
#include <YvGui/calendars/edits/YvDateTimeEdit.h>
#include <YvGui/calendars/fields/YvSupportTimeEdit.h>
#include <YvGui/calendars/fields/YvTimeEdit.h>
#include <YvGui/calendars/panels/YvTimeCalendar.h>

#include <QLineEdit>

#include <limits>

using namespace Test;
using namespace YVGUI;

namespace {

/// A window in the screen's corner with one field in it.
template<typename Field>
struct Window : QWidget
{
    // The field member already exists when this body runs, so it can be placed here. Showing comes
    // last, so the window first appears with its final geometry.
    Window()
    {
        setGeometry(0, 0, 400, 200);
        field.setGeometry(10, 60, 220, 32);
        Show(*this);
    }

    // As a member, the field is destroyed before the QWidget base. It thereby leaves the window's
    // list of children in time and is not deleted a second time by its parent.
    Field field{this};
};

// Rebuilds one comparable value from the panel's six output parameters. Milliseconds are not among
// them, so the result is always a whole second.
QDateTime Value(const YvTimeCalendar& panel)
{
    int year, month, day, hour, minute, second;
    panel.GetSelDate(&year, &month, &day, &hour, &minute, &second);
    return {{year, month, day}, {hour, minute, second}};
}

/// Opens the pop-up in every skin: on the icon, beside the text.
void PressIcon(QWidget& field)
{
    // In a field 220 wide and 32 high this is the point (204, 16), halfway down near the right
    // edge.
    QTest::mouseClick(&field, Qt::LeftButton, {}, {field.width() - 16, 16});
}

void ClickAt(QWidget& widget, const QPoint& position)
{
    // QTest::mouseClick delivers events to the widget but leaves the cursor where it is. Moving
    // the cursor first makes QCursor::pos() agree with the press, for code that compares global
    // positions.
    QCursor::setPos(widget.mapToGlobal(position));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, position);
}

} // namespace

class DateFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void ArrowsShowOnlyOverAnEditableField()
    {
        Window<YvTimeEdit> window;
        YvTimeEdit& edit = window.field;
        Hover(&edit);
        QCOMPARE(edit.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        // Eight pixels from the right and from the top lies in the upper arrow. One step up in the
        // hour section takes the time from 0:00 to 1:00, which also shows that the arrows work and
        // are not merely painted.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, {edit.width() - 8, 8});
        QCOMPARE(edit.time(), QTime(1, 0));
        Unhover(&edit);
        QCOMPARE(edit.buttonSymbols(), QAbstractSpinBox::NoButtons);

        edit.setReadOnly(true);
        // The same hover that brought the arrows above must not bring them to a read-only field.
        Hover(&edit);
        QCOMPARE(edit.buttonSymbols(), QAbstractSpinBox::NoButtons);
        // Disabling hides the read-only status without forgetting it: the property is empty while
        // the field is disabled and returns to "ReadOnly" as soon as it is enabled again.
        edit.setEnabled(false);
        QCOMPARE(edit.property("Status"), "");
        edit.setEnabled(true);
        QCOMPARE(edit.property("Status"), "ReadOnly");
        Unhover(&edit);
    }

    // The flag of SetEditTime selects one report for the whole time or one for each part. Going
    // from 10:20:30 to 11:25:35 by part passes through 11:20:30 and 11:25:30, and each step is
    // reported.
    void TimeFieldReportsOnceOrByPart()
    {
        YvSupportTimeEdit edit;
        QSignalSpy times(&edit, &YvSupportTimeEdit::SgnTimeChanged);
        // Must stay silent, or 10:20:30 would head the list of reports.
        edit.SetEditTimeSilence({10, 20, 30});
        edit.SetEditTime({11, 25, 35}, false);
        // Sets the time that the field already holds, so it adds no report. The fourth entry comes
        // from the next call, which changes all three parts at once.
        edit.SetEditTime({11, 25, 35}, true);
        edit.SetEditTime({1, 2, 3}, true);
        QCOMPARE(times, (QList<QVariantList>{
                            {QTime(11, 20, 30)}, {QTime(11, 25, 30)}, {QTime(11, 25, 35)}, {QTime(1, 2, 3)}}));
    }

    void TimeFieldHopsWhileTyping()
    {
        Window<YvSupportTimeEdit> window;
        // The six digits have no separators, so each pair has to land in the next of the three
        // edits: 09, 30, 15.
        TypeTime(window, "093015");
        QCOMPARE(window.field.GetEditTime(), QTime(9, 30, 15));
        QWidget* second = Child(window, "timeEditSecond");
        // There is no edit after the seconds, so the focus stays there when the last pair is
        // complete.
        QVERIFY(second->hasFocus());
        QCOMPARE(Child(window, "widgetTime")->property("Status"), "FocusIn");

        // Return ends the entry by giving up the focus.
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(!second->hasFocus());

        auto* minute = Child<QDateTimeEdit>(window, "timeEditMiniute");
        minute->setFocus();
        // Stepping with the arrow key also changes the minute, yet it must not move the focus on
        // as typed digits do.
        QTest::keyClick(minute, Qt::Key_Up);
        QVERIFY(minute->hasFocus());
        minute->selectAll();
        // The first backspace still has selected digits to remove. Only after the second is the
        // focus expected one edit further back, in the hour.
        QTest::keyClick(minute, Qt::Key_Backspace);
        QTest::keyClick(minute, Qt::Key_Backspace);
        QVERIFY(Child(window, "timeEditHour")->hasFocus());
    }

    // Four digits fill the hour and the minute, and the seconds keep the 0 set at the start. Each
    // later pick changes the date alone, so 14:30:00 has to survive the change from January to
    // February.
    void PanelKeepsATypedTimeAndReportsNewMonths()
    {
        YvTimeCalendar panel;
        panel.SetSelDate(2024, 1, 30, 8, 0, 0);
        Show(panel);
        QSignalSpy months(&panel, &YvTimeCalendar::SgnYearMonthChanged);
        QSignalSpy changes(&panel, &YvTimeCalendar::SgnDateTimeChanged);
        TypeTime(panel, "1430");
        // Typing reports changes of its own. Dropping them leaves those of the clicks below to be
        // counted.
        changes.clear();
        Click(Day(panel, 31));
        ClickButton(panel, "m_NextBtn");
        Click(Day(panel, 1));
        Click(Day(panel, 2));
        QCOMPARE(Value(panel), At("2024-02-02 14:30:00"));
        // Three picks and one page turn lead to three reports.
        QCOMPARE(changes.size(), 3);
        // A month is reported once, not once for each pick: February appears a single time
        // although two of its days are clicked.
        QCOMPARE(months, (QList<QVariantList>{{2024, 1}, {2024, 2}}));
    }

    void PanelTurnsToNow()
    {
        YvTimeCalendar panel;
        // Starting in the previous year guarantees that the jump to the present has to turn the
        // page.
        panel.SetSelDate(PinToday().year() - 1, 2, 2, 8, 0, 0);
        Show(panel);
        QSignalSpy pages(&panel, &YvTimeCalendar::SgnDatePageChanged);
        // The button that jumps to the present has another object name in the white and blue skin.
        const char* now = StyleType() == GuiStyleWhiteBlue ? "btnResetting" : "btnNow";
        QVERIFY(Child(panel, now)->isVisible());
        // The panel yields whole seconds. If the click comes at 10:00:00.900, the value can be
        // 10:00:00, which is earlier than the moment before the click. Taking off a second keeps
        // the lower bound valid.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        ClickButton(panel, now);
        QVERIFY(before <= Value(panel) && Value(panel) <= QDateTime::currentDateTime());
        // Year, month, day and time may all change in this one step, but the page may be reported
        // only once.
        QCOMPARE(pages.size(), 1);
    }

    void PanelPicksHours()
    {
        YvTimeCalendar panel;
        panel.SetSelDate(2024, 5, 10, 8, 15, 0);
        Show(panel);
        const int height = panel.height();
        // The heights are fixed for each skin, and the row of time controls adds 68 in both cases:
        // 340 becomes 408 and 416 becomes 484.
        QCOMPARE(height, YvStyleConfigMgr::Instance().IsRuStyleType() ? 340 : 416);
        panel.SetTimeVisible(true);
        QCOMPARE(panel.height(), height + 68);
        // Choosing an hour drops the minutes, so 08:15 becomes 14:00 and not 14:15.
        panel.SetTimeTableSelect(14, true);
        QCOMPARE(Value(panel), At("2024-05-10 14:00:00"));

        // Created after the selection of 14, so only the click on 23 below is counted.
        QSignalSpy hours(&panel, &YvTimeCalendar::sgnHourChanged);
        const auto* table = Child<QTableWidget>(panel, "m_tabTime");
        // A click needs the cell to be on screen, and the table may scroll or lay itself out later
        // than the call that asked for it. Hence the check is repeated until the last hour is in
        // view.
        QTRY_VERIFY(table->viewport()->rect().contains(table->visualItemRect(Cell(table, 23))));
        panel.SetRecordHour(23, true);
        // Hours run from 0 to 23, so 24 has no cell. The checks that follow show that the mark on
        // 23 and the click on it still work afterwards.
        panel.SetRecordHour(24, true);
        Click(Cell(table, 23));
        QCOMPARE(hours, (QList<QVariantList>{{23}}));
        QCOMPARE(MarkOn(Cell(table, 23))->property("state"), "select");

        const auto buttons = panel.findChildren<QAbstractButton*>("btnTime");
        QCOMPARE(buttons.size(), YvStyleConfigMgr::Instance().IsRuStyleType() ? 24 : 0);
        // Skins without shortcut buttons return an empty list, where the indices 6 and 7 would be
        // out of range.
        if (!buttons.isEmpty()) {
            QSignalSpy shortcuts(&panel, &YvTimeCalendar::SignalTimeShortcutBtnClicked);
            QTest::mouseClick(buttons[6], Qt::LeftButton);
            // A single click on one button and a double click on its neighbour must leave exactly
            // one report, with the value 7.
            QTest::mouseDClick(buttons[7], Qt::LeftButton);
            QCOMPARE(shortcuts, (QList<QVariantList>{{7}}));
        }
    }

    void EditPicksThroughItsPopup()
    {
        Window<YvDateTimeEdit> window;
        YvDateTimeEdit& edit = window.field;
        YvTimeCalendar& popup = *edit.GetTimeCalendar();
        // Set before the spies exist, so that they record only what the pop-up causes.
        edit.setDateTime(At("2024-05-10 08:15:30"));
        QSignalSpy values(&edit, &QDateTimeEdit::dateTimeChanged);
        QSignalSpy picks(&edit, &YvDateTimeEdit::SgnStartDateChanged);
        QSignalSpy months(&edit, &YvDateTimeEdit::SgnYearMonthChanged);
        // Plays the part of an application that looks up the marks of a month when it is told
        // about it. Any month reported gets a mark on its 20th.
        connect(&edit, &YvDateTimeEdit::SgnYearMonthChanged, this,
                [&](int year, int month) { edit.SetRecordDate(year, month, 20, true); });

        PressIcon(edit);
        QVERIFY(popup.isVisible());
        QCOMPARE(edit.property("ShowPopup"), true);
        // The pop-up hangs one pixel below the field, aligned with its left edge.
        QCOMPARE(popup.pos(), edit.mapToGlobal({0, edit.height() + 1}));
        // Opening alone must report neither a new value nor a pick.
        QCOMPARE(values.size() + picks.size(), 0);

        // Two digits replace the hour only, so 08:15:30 becomes 14:15:30. The next page and day 3
        // then turn 10 May into 3 June.
        TypeTime(popup, "14");
        ClickButton(popup, "m_NextBtn");
        Click(Day(popup, 3));
        // The mark comes from the slot connected above, so the edit has passed on both the month's
        // signal and the mark for the pop-up.
        QCOMPARE(MarkedDays(popup), QList<int>{20});
        ClickButton(popup, "btnOk");
        QCOMPARE(edit.dateTime(), At("2024-06-03 14:15:30"));
        QCOMPARE(months, (QList<QVariantList>{{2024, 6}}));
        QVERIFY(!popup.isVisible());
        QCOMPARE(edit.property("ShowPopup"), false);
    }

    void EditOpensFromItsTextOnlyWhereThatIsNotEditable()
    {
        Window<YvDateTimeEdit> window;
        YvDateTimeEdit& edit = window.field;
        // Clicks on the text, notes whether the pop-up appeared and hides it again, so that each
        // call starts with a closed one. The object name is the one Qt gives the line edit inside
        // a spin box.
        const auto opens = [&] {
            QTest::mouseClick(Child(edit, "qt_spinbox_lineedit"), Qt::LeftButton);
            const bool opened = edit.GetTimeCalendar()->isVisible();
            edit.GetTimeCalendar()->hide();
            return opened;
        };
        QCOMPARE(opens(), !YvStyleConfigMgr::Instance().IsRuStyleType());
        edit.setReadOnly(true);
        QVERIFY(!opens());
        edit.setReadOnly(false);
        // Once the text can be edited, a click there belongs to the caret and the pop-up stays
        // closed.
        edit.SetEditEnable(true);
        QVERIFY(!opens());
        edit.SetEditEnable(false);
        // A style sheet can switch the pop-up off through the Qt property, and a click on the text
        // has to respect that too.
        edit.setStyleSheet("QDateTimeEdit { qproperty-calendarPopup: false }");
        QVERIFY(!opens());
    }

    void EndEditFollowsItsStart()
    {
        YvDateTimeEdit start;
        YvDateTimeEdit end;
        end.SetStartCalendar(false);
        // The range counts the start day itself: with 7 days, a start on 10 March allows the end
        // to go up to 16 March.
        end.SetRestrcitDateRange(7);
        connect(&start, &YvDateTimeEdit::SgnStartDateChanged, &end, &YvDateTimeEdit::OnStartDateTimeChanged);
        // The order matters. 1 March lies before the minimum left by 10 March, and 1 April lies
        // after the maximum of 7 March left by 1 March. The end's limits and value therefore have
        // to move both backwards and forwards without the old limits holding them back.
        for (const QDate day : {QDate(2024, 3, 10), QDate(2024, 3, 1), QDate(2024, 4, 1)}) {
            start.SetCurTime(day.startOfDay());
            QCOMPARE(end.dateTime(), QDateTime(day, {23, 59, 59}));
            QCOMPARE(end.minimumDate(), day);
            QCOMPARE(end.maximumDate(), day.addDays(6));
        }
        // The new range applies at once, without another signal from the start. Zero days leave
        // just the start day, still at its last second.
        end.SetRestrcitDateRange(0);
        QCOMPARE(end.maximumDate(), QDate(2024, 4, 1));
        QCOMPARE(end.time(), QTime(23, 59, 59));
    }

    void LinkedEditsStayWithinTheCalendarsYears()
    {
        YvDateTimeEdit start;
        YvDateTimeEdit end;
        end.SetStartCalendar(false);
        // Adding this many days to a start date would go far beyond the supported years, so the
        // end's maximum has to stop at 31 December 2037.
        end.SetRestrcitDateRange(std::numeric_limits<int>::max());
        connect(&start, &YvDateTimeEdit::SgnStartDateChanged, &end, &YvDateTimeEdit::OnStartDateTimeChanged);
        // A start before the first supported year pulls the end no further back than 1 January
        // 1971.
        start.SetCurTime(At("1960-05-10 08:00:00"));
        QCOMPARE(end.dateTime(), At("1971-01-01 23:59:59"));
        QCOMPARE(end.maximumDate(), QDate(2037, 12, 31));

        start.SetCurTime(At("2024-05-10 08:00:00"));
        // An empty date-time is ignored: the start keeps its value and the end keeps the minimum
        // it derived from it.
        start.SetCurTime({});
        QCOMPARE(start.dateTime(), At("2024-05-10 08:00:00"));
        QCOMPARE(end.minimumDate(), QDate(2024, 5, 10));
    }

    void EditShowsItsErrorHint()
    {
        Window<YvDateTimeEdit> window;
        window.field.showErrorHint(&window, true, "Too late");
        QCOMPARE(HintIn(window), "Too late");
        // The hint's text appears in the window. Counting pixels shows that the field itself is
        // painted in the error colour as well.
        QVERIFY(CountPixels(window.field, Token("status-error-fg-1-normal")) > 200);
        // Clearing has to undo both parts, the text in the window and the field's error state.
        window.field.showErrorHint(&window, false, {});
        QCOMPARE(HintIn(window), "");
        QVERIFY(!window.field.errorState());
    }

    void DateButtonPicksYearsAndWeeks()
    {
        Window<YvDateCalendar> window;
        YvDateCalendar& button = window.field;
        const auto& popup = *button.findChild<YvCalendar*>();
        QCOMPARE(button.text(), "");
        button.InitDate(At("2020-03-01 06:00:00"));
        PressIcon(button);
        // Cells count from 0 and this page of years begins with 2019, so cell 5 is 2024. Month and
        // day stay as they were, which turns 2020/03/01 into 2024/03/01.
        Click(Cell(Child<QTableWidget>(popup, "m_tabYearMonth"), 5));
        QCOMPARE(button.text(), "2024/03/01");
        // Pressing the icon while the pop-up is open closes it. The next press, in week display,
        // opens it again.
        PressIcon(button);
        QVERIFY(!popup.isVisible());

        button.ChangeDisplayType(YvCalendar::DisplayWeek);
        button.InitWeekDate();
        // 1 March 2024 is a Friday, and weeks run from Sunday to Saturday, so its week begins in
        // February.
        QCOMPARE(button.text(), "2024/02/25 ~ 2024/03/02");
        PressIcon(button);
        DoubleClick(Day(popup, 13));
        QCOMPARE(button.text(), "2024/03/10 ~ 2024/03/16");
        QVERIFY(!popup.isVisible());
        // Picking a week leaves the single date alone: it is still the one from the year pick,
        // with the time given to InitDate.
        QCOMPARE(button.GetDateTime(), At("2024-03-01 06:00:00"));

        // Read-only is carried out by disabling the button. The status property tells it apart
        // from a button that is merely disabled.
        button.setReadOnly(true);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.property("Status"), "ReadOnly");
    }

    void SingleButtonTakesTypingPicksAndClearing()
    {
        Window<YvDateTimeSingleCalendar> window;
        YvDateTimeSingleCalendar& button = window.field;
        const auto& popup = *button.findChild<YvTimeCalendar*>();
        auto* edit = Child<QLineEdit>(button, "pYvLineEdit");
        QSignalSpy changes(&button, &YvDateTimeSingleCalendar::SgnDateTimeChanged);
        button.SetPlaceholderText("Never");

        // A press on the text side starts typing and opens the pop-up to the right of the button,
        // level with its top.
        ClickAt(button, {40, 16});
        QCOMPARE(popup.pos(), button.mapToGlobal({button.width(), 0}));
        // Typed text takes effect as it is entered, yet it is not reported and leaves the pop-up
        // open. The signal comes with the pick.
        QTest::keyClicks(edit, "2024-05-10 08:15:30");
        QCOMPARE(button.text(), "2024-05-10 08:15:30");
        QVERIFY(popup.isVisible());
        QCOMPARE(changes.size(), 0);

        // The pick changes the day and keeps the typed time of 08:15:30. It also ends the whole
        // interaction: pop-up, line edit and checked state all go.
        Click(Day(popup, 12));
        QCOMPARE(button.text(), "2024-05-12 08:15:30");
        QCOMPARE(changes.size(), 1);
        QVERIFY(!popup.isVisible() && !edit->isVisible() && !button.isChecked());

        // With a date set, a press at the right edge clears it, so the placeholder returns, and
        // the pop-up opens for a new choice.
        ClickAt(button, {button.width() - 16, 16});
        QCOMPARE(button.text(), "Never");
        QCOMPARE(button.property("PlaceholderText"), "True");
        QVERIFY(popup.isVisible());
    }

    void SingleButtonForgetsBrowsingAtAnOutsidePress()
    {
        // The filter is a single shared instance and sees presses only while it is installed on
        // the application. It is removed at the end so that it does not stay active beyond this
        // test.
        qApp->installEventFilter(&YvMouseButtonPressFilter::Instance());
        Window<YvDateTimeSingleCalendar> window;
        YvDateTimeSingleCalendar& button = window.field;
        auto& popup = *button.findChild<YvTimeCalendar*>();
        button.SetFormat("yyyy-MM-dd");
        button.InitDate(At("2024-05-10 08:15:30"));

        ClickAt(button, {40, 16});
        ClickAt(*Child(popup, "m_NextBtn"), {8, 8});
        // Browsing moves the date shown, keeping the day number, but a press inside the pop-up
        // must not close it.
        QCOMPARE(popup.GetShowDate(), QDate(2024, 6, 10));
        QVERIFY(popup.isVisible());
        // The field ends at y = 92, so this point lies in the bare window below it.
        ClickAt(window, {5, 150});
        QVERIFY(!popup.isVisible());
        // The browsed month is dropped and the old date returns, including its time, which the
        // format set above does not display.
        QCOMPARE(button.GetDateTime(), At("2024-05-10 08:15:30"));
        qApp->removeEventFilter(&YvMouseButtonPressFilter::Instance());
    }
};

YVGUI_TEST_MAIN(DateFieldsTest)
#include "tst_DateFields.moc"
