/*
 * Checks the arithmetic that places drop-downs and small pop-ups next to a control, with plain
 * rectangles and no widgets. One set of cases runs the named rules through PlaceDropDown, the
 * other tries PlaceUnder and PlaceOver. The cases sit at the limits: an exact fit, equal room on
 * both sides, or a pop-up larger than the screen.
 */
#include "TestSupport.h"

#include <YvGui/common/DropDownPlacement_p.h>

using namespace YVGUI;
using namespace YVGUI::DropDownRules;

// Lets a rule be stored in a test data column and fetched again.
Q_DECLARE_METATYPE(DropDownRule)

class tst_DropDownPlacement : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void popUpThatCannotShrinkStaysOnScreen();
    void placesBeside_data();
    void placesBeside();
};

void tst_DropDownPlacement::places_data()
{
    QTest::addColumn<DropDownRule>("rule");
    QTest::addColumn<QRect>("field");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("previousY");
    QTest::addColumn<QRect>("expected");

    const QRect high(1100, 150, 200, 32);
    const QRect low(1100, 600, 200, 32);
    // The field ends at row 181, so a list at 186 leaves rows 182 to 185 free.
    QTest::newRow("four pixels below") << kComboBox << high << 100 << 182 << QRect(1100, 186, 200, 100);
    // The same field with an earlier position of 0 instead of 182 gives 179: where the list stood
    // before matters to this rule.
    QTest::newRow("stood higher before") << kComboBox << high << 100 << 0 << QRect(1100, 179, 200, 100);
    // From row 181 to the last screen row, 649, there are exactly 469 rows, so nothing is cut; 900
    // would be cut to that.
    QTest::newRow("fits exactly") << kCustomComboBox << high << 469 << 0 << QRect(1100, 181, 200, 469);
    QTest::newRow("cut below") << kComboBox << high << 900 << 0 << QRect(1100, 181, 200, 469);
    QTest::newRow("four pixels above") << kComboBox << low << 100 << 0 << QRect(1100, 496, 200, 100);
    QTest::newRow("cut above") << kCustomComboBox << low << 900 << 0 << QRect(1100, 49, 200, 550);
    // Room above is 335 - 50 = 285 and below 650 - 365 = 285. A tie goes below, and 400 is cut to
    // 285.
    QTest::newRow("equal rooms stay below")
        << kCustomComboBox << QRect(1100, 335, 200, 31) << 400 << 0 << QRect(1100, 365, 200, 285);
    // This rule keeps its full height even past the bottom of the screen.
    QTest::newRow("never cut") << kTimePicker << high << 900 << 0 << QRect(1100, 184, 200, 900);
    // The table ends at row 600, the first row of the field.
    QTest::newRow("low anchor above") << kDayTable << low << 100 << 0 << QRect(1100, 501, 200, 100);
    // At x = 1700 the field would end at 1900, so the list moves left to 1800 - 200 = 1600.
    QTest::newRow("right edge") << kMenuComboBox << QRect(1700, 150, 200, 32) << 50 << 999 << QRect(1600, 180, 200, 50);
    QTest::newRow("left edge") << kMenuComboBox << QRect(950, 150, 200, 32) << 50 << 999 << QRect(1000, 180, 200, 50);
    QTest::newRow("too wide") << kMenuComboBox << QRect(1100, 150, 900, 32) << 50 << 999 << QRect(1000, 180, 800, 50);
}

void tst_DropDownPlacement::places()
{
    QFETCH(DropDownRule, rule);
    QFETCH(QRect, field);
    QFETCH(int, height);
    QFETCH(int, previousY);
    QFETCH(QRect, expected);

    // The screen does not start at (0, 0), so that a mix-up of size and position shows.
    const QRect secondScreen(1000, 50, 800, 600);
    const DropDownPlace place = PlaceDropDown(rule, field, secondScreen, height, previousY);
    QCOMPARE(place.geometry, expected);
    QCOMPARE(place.above, expected.top() < field.top());
}

void tst_DropDownPlacement::popUpThatCannotShrinkStaysOnScreen()
{
    const QRect screen(1000, 50, 800, 600);
    const QRect field(1500, 150, 200, 32);
    // The smallest width is wider than the field: 1800 - 610 = 1190 keeps it on the screen.
    QCOMPARE(PlaceDropDown(kCalendar, field, screen, 100, 0, {610, 0}).geometry, QRect(1190, 183, 610, 100));
    QCOMPARE(PlaceDropDown(kCalendar, field, screen, 100, 0, {150, 50}).geometry, QRect(1500, 183, 200, 100));
    // Wider than the whole screen, it starts at the left edge.
    QCOMPARE(PlaceDropDown(kCalendar, field, screen, 100, 0, {900, 0}).geometry.topLeft(), QPoint(1000, 183));
    // Too high to be cut to the room above, it moves down as far as it must.
    const QRect low(1100, 500, 200, 32);
    // There are 450 rows above the field and 118 below. With 469 needed, it starts at the top of
    // the screen and covers the first 19 rows of the field.
    QCOMPARE(PlaceDropDown(kCalendar, low, screen, 469, 0, {0, 469}).geometry, QRect(1100, 50, 200, 469));
}

void tst_DropDownPlacement::placesBeside_data()
{
    QTest::addColumn<bool>("over");
    QTest::addColumn<QPoint>("near");
    QTest::addColumn<int>("far");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    // On a screen from (1000, 50) to (1800, 650). Under the control, "near" is the top-left corner
    // below it and "far" the bottom above it; over it, "near" is the bottom-left corner above it and
    // "far" the top below it.
    const QSize size(240, 160);
    QTest::newRow("below") << false << QPoint(1100, 340) << 296 << size << QPoint(1100, 340);
    QTest::newRow("right edge") << false << QPoint(1700, 340) << 296 << size << QPoint(1560, 340);
    QTest::newRow("left edge") << false << QPoint(900, 340) << 296 << size << QPoint(1000, 340);
    QTest::newRow("wider than the screen") << false << QPoint(1100, 340) << 296 << QSize(900, 160) << QPoint(1000, 340);
    // 340 + 310 = 650, just the end of the screen.
    QTest::newRow("fits exactly below") << false << QPoint(1100, 340) << 296 << QSize(240, 310) << QPoint(1100, 340);
    // 560 + 200 passes 650, so it goes above, ending at 516: 516 - 200 = 316.
    QTest::newRow("above") << false << QPoint(1100, 560) << 516 << QSize(240, 200) << QPoint(1100, 316);
    // 400 fits neither the 310 below nor the 246 above. The larger side wins, and it is pushed up
    // to 650 - 400 = 250.
    QTest::newRow("neither side, more room below")
        << false << QPoint(1100, 340) << 296 << QSize(240, 400) << QPoint(1100, 250);
    QTest::newRow("neither side, more room above")
        << false << QPoint(1100, 500) << 456 << QSize(240, 500) << QPoint(1100, 50);

    QTest::newRow("over: above") << true << QPoint(1100, 300) << 400 << size << QPoint(1100, 140);
    QTest::newRow("over: fits exactly above") << true << QPoint(1100, 210) << 400 << size << QPoint(1100, 50);
    // 100 - 160 would leave the screen at the top, so it starts at the far edge, 200.
    QTest::newRow("over: below, at the top") << true << QPoint(1100, 100) << 200 << size << QPoint(1100, 200);
    QTest::newRow("over: right edge") << true << QPoint(1700, 300) << 400 << size << QPoint(1560, 140);
    QTest::newRow("over: neither side, more room above")
        << true << QPoint(1100, 400) << 500 << QSize(240, 400) << QPoint(1100, 50);
    // Room is 150 above and 350 below, so it goes below, moved up to end at 650.
    QTest::newRow("over: neither side, more room below")
        << true << QPoint(1100, 200) << 300 << QSize(240, 400) << QPoint(1100, 250);
}

void tst_DropDownPlacement::placesBeside()
{
    QFETCH(bool, over);
    QFETCH(QPoint, near);
    QFETCH(int, far);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    const QRect screen(1000, 50, 800, 600);
    QCOMPARE(over ? PlaceOver(near, far, size, screen) : PlaceUnder(near, far, size, screen), expected);
}

QTEST_APPLESS_MAIN(tst_DropDownPlacement)

#include "tst_DropDownPlacement.moc"
