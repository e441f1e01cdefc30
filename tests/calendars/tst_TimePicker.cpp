/*
 * Drives a number wheel, the pop-up that holds wheels for hour, minute and second, and the picker
 * whose fields open that pop-up, from the innermost part outwards. The wheel tests work on a lone
 * widget, while the later ones reach the parts through their object names. A turn of a wheel in
 * the pop-up must end up in the text of the pressed field, where the picker tests read it back.
 * Each test builds its own widgets, so no state passes between them.
 */
#include "CalendarDriver.h"

#include <YvGui/calendars/wheel/NumSelectWidget.h>
#include <YvGui/calendars/wheel/YvTimePicker.h>

#include <QLineEdit>
#include <QScreen>

using namespace YVGUI;
using namespace Test;

namespace {

// Gives seven rows of 28 whole pixels, 200 / 7 rounded down, with four pixels left over at the
// bottom. The row arithmetic of the tests below depends on it.
constexpr int kWheelHeight = 200;

// The click comes before the lookup, because the pop-up need not exist until a field has been
// pressed.
YvTimeSelect* Open(const YvTimePicker& picker, const char* field)
{
    QTest::mouseClick(Child(picker, field), Qt::LeftButton);
    return Child<YvTimeSelect>(picker, "TimeSelect");
}

// A child counts as visible only once its window is shown, so show the picker before calling this.
// The texts follow the order of the child list, which callers read as start, then end.
QStringList VisibleTexts(const YvTimePicker& picker)
{
    QStringList texts;
    for (const QLineEdit* edit : picker.findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            texts << edit->text();
    }
    return texts;
}

// A hidden wheel is left out, not reported as zero, so a list of two values means minute and
// second. A pop-up that is closed yields an empty list.
QList<int> VisibleWheels(const YvTimeSelect& select)
{
    QList<int> values;
    for (const NumSelectWidget* wheel : select.findChildren<NumSelectWidget*>()) {
        if (wheel->isVisible())
            values << wheel->getCurrentVlaue();
    }
    return values;
}

} // namespace

class tst_TimePicker : public QObject
{
    Q_OBJECT

private slots:
    // Angle deltas count eighths of a degree, so 120 is a usual notch of 15 degrees. The size of a
    // turn does not matter: 360 still lowers 10 only to 9. A step up is held to the maximum, so 75
    // becomes 59, while a step down from 75 gives 74.
    void wheelTurnsByOne_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");

        QTest::newRow("towards the user") << 10 << -120 << 11;
        QTest::newRow("three notches away") << 10 << 360 << 9;
        QTest::newRow("at the maximum") << 59 << -120 << 59;
        QTest::newRow("at the minimum") << 0 << 120 << 0;
        QTest::newRow("half a degree away") << 10 << 4 << 9;
        QTest::newRow("half a degree towards") << 10 << -4 << 10;
        QTest::newRow("up from beyond the range") << 75 << -120 << 59;
        QTest::newRow("down from beyond the range") << 75 << 120 << 74;
    }

    void wheelTurnsByOne()
    {
        QFETCH(int, value);
        QFETCH(int, delta);
        QFETCH(int, expected);
        NumSelectWidget wheel;
        QSignalSpy reported(&wheel, &NumSelectWidget::SignCurrentValue);
        wheel.setRange(0, 59);
        wheel.setCurrentVlaue(value);

        QWheelEvent turn({}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&wheel, &turn);
        QCOMPARE(wheel.getCurrentVlaue(), expected);
        // One signal is expected even where the value stays, as at 59. The spy listens before
        // setCurrentVlaue is called, so this also proves that setting a value from code reports
        // nothing.
        QCOMPARE(reported, (QList<QVariantList>{{expected}}));
    }

    // The clicked row is added to the value shown in the top row. 28 / 28 is row 1, so 10 becomes
    // 11; 196 / 28 is row 7, the leftover strip, so 10 becomes 17. A point just above the widget
    // counts as row -1. Results stay within the range, so 57 + 5 ends at 59. A height of 6 gives
    // rows of zero height, and the value has to survive that.
    void wheelJumpsToTheClickedRow_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");

        QTest::newRow("top row") << kWheelHeight << 10 << 27 << 10;
        QTest::newRow("second row") << kWheelHeight << 10 << 28 << 11;
        QTest::newRow("last pixels") << kWheelHeight << 10 << 196 << 17;
        QTest::newRow("empty row") << kWheelHeight << 57 << 150 << 59;
        QTest::newRow("released above") << kWheelHeight << 10 << -1 << 9;
        QTest::newRow("released far above") << kWheelHeight << 1 << -100 << 0;
        QTest::newRow("too low for rows") << 6 << 10 << 5 << 10;
    }

    void wheelJumpsToTheClickedRow()
    {
        QFETCH(int, height);
        QFETCH(int, value);
        QFETCH(int, y);
        QFETCH(int, expected);
        NumSelectWidget wheel;
        QSignalSpy reported(&wheel, &NumSelectWidget::SignCurrentValue);
        wheel.resize(60, height);
        wheel.setRange(0, 59);
        wheel.setCurrentVlaue(value);

        QTest::mouseClick(&wheel, Qt::LeftButton, {}, {10, y});
        QCOMPARE(reported, (QList<QVariantList>{{expected}}));
    }

    void wheelShowsLegibleRowsUpToItsMaximum()
    {
        NumSelectWidget wheel;
        wheel.resize(60, kWheelHeight);
        wheel.setRange(0, 59);
        const QColor ink = StyleType() == 0 ? Token("neutral-fg-1-normal") : QColor(Qt::black);
        const auto rowsWithDigits = [&](int value) {
            wheel.setCurrentVlaue(value);
            const QImage image = wheel.grab().toImage();
            int rows = 0;
            // The strips start at 0, 28, 57 and so on, and counting ends at the first one without
            // ink. Digits below a gap would therefore not be counted.
            while (rows < 7 && CountPixels(image.copy(0, rows * kWheelHeight / 7, 60, 28), ink, 40) > 0)
                ++rows;
            return rows;
        };

        QCOMPARE(rowsWithDigits(0), 7);
        // Rows 55 to 59 carry digits and the last two stay empty. A value beyond the range, such
        // as 75, still shows itself in the top row with nothing under it.
        QCOMPARE(rowsWithDigits(55), 5);
        QCOMPARE(rowsWithDigits(75), 1);
        QCOMPARE(wheel.grab().toImage().pixelColor(1, 27), Token("brand-bg-2-selected"));
    }

    void selectReportsTurnsAndKeepsTheHiddenHour()
    {
        YvTimeSelect select;
        QSignalSpy changed(&select, &YvTimeSelect::SignTimeChange);
        QSignalSpy confirmed(&select, &YvTimeSelect::SignSelectOk);
        select.SetCurrentValue(7, 8, 9);
        Show(select);
        QCOMPARE(VisibleWheels(select), QList<int>());
        // The part below the wheels keeps its place even while no wheel is visible.
        QCOMPARE(Child(select, "horizontalWidget")->y(), kWheelHeight);

        select.SetSelectTimeType(YvTimeSelect::SelectMs);
        QCOMPARE(VisibleWheels(select), (QList<int>{8, 9}));
        // One notch away takes the minute from 8 to 7, and one towards the user takes the second
        // from 9 to 10. The change signal names the wheel first, 2 for minutes and 3 for seconds.
        // The confirmation still carries hour 7, although its wheel was never visible.
        Wheel(Child(select, "selectMinute"), {5, 5}, 1);
        Wheel(Child(select, "selectSecond"), {5, 5}, -1);
        ClickButton(select, "m_Ack");
        QCOMPARE(changed, (QList<QVariantList>{{2, 7}, {3, 10}}));
        QCOMPARE(confirmed, (QList<QVariantList>{{7, 7, 10}}));
        QVERIFY(select.isHidden());
    }

    // Ranges start out at their widest span and single times at zero. Only the first row expects
    // SetSelectTime to alter the texts. The wheels column holds the parts of the start field that
    // the type shows.
    void typeChoosesFieldsAndWheels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("reset");
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QList<int>>("wheels");

        using Texts = QStringList;
        QTest::newRow("hms range") << 1 << Texts{"00:00:00", "23:59:59"} << Texts{"08:05:09", "17:30:00"}
                                   << QList<int>{8, 5, 9};
        QTest::newRow("ms range") << 2 << Texts{"00:00", "59:59"} << Texts{"00:00", "59:59"} << QList<int>{0, 0};
        QTest::newRow("hms") << 3 << Texts{"00:00:00"} << Texts{"00:00:00"} << QList<int>{0, 0, 0};
        QTest::newRow("ms") << 4 << Texts{"00:00"} << Texts{"00:00"} << QList<int>{0, 0};
    }

    void typeChoosesFieldsAndWheels()
    {
        QFETCH(int, type);
        YvTimePicker picker;
        Show(picker);
        QCOMPARE(VisibleTexts(picker), (QStringList{"", ""}));
        // A pop-up that exists already has to follow the type.
        picker.SetSelectTimeType(YvTimeSelect::SelectMs);
        Open(picker, "startTime")->hide();

        picker.SetSelectTimeType(YvTimeSelect::SelectTimeType_e(type));
        QTEST(VisibleTexts(picker), "reset");
        picker.SetSelectTime({8, 5, 9}, {17, 30, 0});
        QTEST(VisibleTexts(picker), "set");
        QTEST(VisibleWheels(*Open(picker, "startTime")), "wheels");
    }

    void userPicksARangeAndClearsIt()
    {
        YvTimePicker picker;
        picker.SetSelectTimeType(YvTimeSelect::SelectHmsRange);
        Show(picker);

        YvTimeSelect* popup = Open(picker, "startTime");
        // A y of 90 lies in row 90 / 28 = 3, which moves the hour from 0 to 3.
        QTest::mouseClick(Child(*popup, "selectHour"), Qt::LeftButton, {}, {10, 90});
        Wheel(Child(*popup, "selectMinute"), {5, 5}, -1);
        Wheel(Child(*popup, "selectMinute"), {5, 5}, -1);
        ClickButton(*popup, "m_Ack");
        QCOMPARE(VisibleTexts(picker), (QStringList{"03:02:00", "23:59:59"}));
        QCOMPARE(picker.GetStartTime(), "03:02:00");
        QVERIFY(popup->isHidden());

        // One pop-up serves both fields, so the pointer from the first opening remains in use.
        Open(picker, "endTime");
        Wheel(Child(*popup, "selectSecond"), {5, 5}, 1);
        // Escape closes the pop-up but does not undo the turn: the second stays at 58, without any
        // confirmation.
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(popup->isHidden());
        QCOMPARE(VisibleTexts(picker), (QStringList{"03:02:00", "23:59:58"}));
        QCOMPARE(picker.GetEndTimeInfo()->second, 58);

        ClickButton(picker, "clearTime");
        QCOMPARE(VisibleTexts(picker), (QStringList{"", ""}));
        // Cleared fields are blank, yet the getter answers with a zero time, not an empty string.
        QCOMPARE(picker.GetEndTime(), "00:00:00");
    }

    void popupOpensAtThePressedField()
    {
        YvTimePicker picker;
        picker.move(50, 50);
        Show(picker);
        // No field has been pressed yet, so there is none to open at and nothing may appear.
        picker.ShowPopup();
        QVERIFY(!QApplication::activePopupWidget());

        YvTimeSelect* popup = Open(picker, "endTime");
        QCOMPARE(popup->pos(), picker.mapToGlobal({Child(picker, "endTime")->x(), picker.height() + 2}));
        popup->hide();

        // Leaves too little room under the picker for wheels 200 pixels high, so the pop-up has to
        // open above it, its lower edge against the picker's top.
        picker.move(50, picker.screen()->availableGeometry().bottom() - 60);
        Open(picker, "startTime");
        QCOMPARE(popup->pos(), picker.mapToGlobal({Child(picker, "startTime")->x(), -popup->height()}));
    }
};

YVGUI_TEST_MAIN(tst_TimePicker)
#include "tst_TimePicker.moc"
