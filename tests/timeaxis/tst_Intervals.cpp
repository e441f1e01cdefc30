/*
 * Checks the interval types as plain values, with no axis or widget. Small hand-made lists go
 * through containment, intersection, merging and subtraction, and the results are compared
 * exactly, since touching ends and empty intervals are where these operations differ. The last
 * test sets the Ex and Kp twins side by side.
 */
#include "TestSupport.h"

#include <YvGui/timeaxis/intervals/Interval.h>
#include <YvGui/timeaxis/intervals/IntervalEx.h>
#include <YvGui/timeaxis/intervals/IntervalKp.h>

using List = QList<Interval>;

class tst_Intervals : public QObject
{
    Q_OBJECT

private slots:
    void boundsCountAsInside()
    {
        // contain() tells the side: -1 before the start, 1 after the end, 0 from 10 to 21 with
        // both ends included. The middle of 10 and 21 is 15.5, which pos() cuts to 15.
        const Interval interval(10, 21);
        QCOMPARE((QList{interval.contain(9), interval.contain(10), interval.contain(21), interval.contain(22)}),
                 (QList{-1, 0, 0, 1}));
        QCOMPARE(interval.pos(), 15);
        QVERIFY(!Interval().valid() && Interval().validEx() && !Interval(-1, 5).valid());
    }

    void onlyListsIntersectWhereTheyTouch()
    {
        // Two single intervals that only touch give the default interval, while the list form
        // keeps the shared point as {100, 100}.
        QCOMPARE(Interval(0, 10).intersect(Interval(10, 20)), Interval());
        QCOMPARE(Interval(0, 10).intersect(Interval(5, 20)), Interval(5, 10));
        QCOMPARE(Interval::intersect({0, 100}, {{-20, -10}, {10, 20}, {90, 100}, {100, 120}, {150, 160}}),
                 (List{{10, 20}, {90, 100}, {100, 100}}));
    }

    void mergeJoinsAndSortsItsArgument()
    {
        // {0, 5} touches {5, 8}, which overlaps {7, 12}, so the three become {0, 12}. The argument
        // itself is left sorted but unmerged.
        List list{{5, 8}, {0, 5}, {20, 30}, {7, 12}, {21, 22}};
        QCOMPARE(Interval::merge(list), (List{{0, 12}, {20, 30}}));
        QCOMPARE(list, (List{{0, 5}, {5, 8}, {7, 12}, {20, 30}, {21, 22}}));
    }

    void difference_data()
    {
        QTest::addColumn<List>("list");
        QTest::addColumn<List>("cutters");
        QTest::addColumn<List>("rest");
        QTest::newRow("holes") << List{{0, 100}} << List{{10, 20}, {30, 40}} << List{{0, 10}, {20, 30}, {40, 100}};
        QTest::newRow("both ends") << List{{0, 10}} << List{{-5, 3}, {8, 20}} << List{{3, 8}};
        QTest::newRow("covered") << List{{0, 100}} << List{{0, 100}} << List{};
        QTest::newRow("touching") << List{{10, 20}} << List{{0, 10}, {20, 30}} << List{{10, 20}};
        QTest::newRow("no cutters") << List{{0, 10}} << List{} << List{{0, 10}};
        // The cutter trims the first entry to 0..5, swallows 12..15, trims the third to 25..30 and
        // must leave the fourth whole.
        QTest::newRow("one cutter, three entries")
            << List{{0, 10}, {12, 15}, {20, 30}, {40, 50}} << List{{5, 25}} << List{{0, 5}, {25, 30}, {40, 50}};
        QTest::newRow("an empty cutter at the start")
            << List{{0, 100}} << List{{0, 0}, {10, 20}} << List{{0, 10}, {20, 100}};
    }

    void difference()
    {
        QFETCH(List, list);
        QFETCH(List, cutters);
        QTEST(Interval::unintersect(list, cutters), "rest");
        // The member form subtracts from a single interval, so just the rows with one entry can
        // check it too.
        if (list.size() == 1)
            QTEST(list.first().unintersect(cutters), "rest");
    }

    void theTwinsDifferInOrderAndName()
    {
        QVERIFY(Interval(1, 2) < Interval(1, 3) && IntervalKp(1, 2) < IntervalKp(1, 3));
        // With equal starts, Interval and IntervalKp go on to compare the ends; IntervalEx does
        // not.
        QVERIFY(!(IntervalEx(1, 2) < IntervalEx(1, 3)));

        QString text;
        QDebug(&text).nospace() << IntervalKp(0, 1000) << IntervalEx(0, 0);
        QCOMPARE(
            text.trimmed(),
            R"(IntervalKp("1970-01-01 00:00:00", "1970-01-01 00:00:01") Interval("1970-01-01 00:00:00", "1970-01-01 00:00:00"))");
    }
};

YVGUI_TEST_MAIN(tst_Intervals)

#include "tst_Intervals.moc"
