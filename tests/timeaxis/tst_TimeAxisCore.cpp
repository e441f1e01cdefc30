/*
 * Checks the parts beneath the axis widget on their own: scale model, timed movement, span
 * containers, snapping, ruler, bar painting and cache. The current time is passed in as a number,
 * so a late timer tick can be played out at will. Two tests hold a fast method against a plain one
 * on random spans from a fixed seed, which makes a failure repeat. Two others switch the process's
 * time zone and must put UTC back, because the rest count their days from a UTC midnight.
 */
#include "TestSupport.h"

#include <YvGui/timeaxis/core/AxisCore_p.h>
#include <YvGui/timeaxis/core/TagLockList_p.h>
#include <YvGui/timeaxis/paint/LayerPainter_p.h>
#include <YvGui/timeaxis/paint/Ruler_p.h>

#include <QPainter>
#include <QScopeGuard>

using namespace YVGUI;
using namespace YVGUI::Axis;

// Lets a pointer to a gear table travel through the QTest data columns below.
Q_DECLARE_METATYPE(const YVGUI::Axis::GearTable*)

namespace {

// Midnight UTC on 15 November 2023, in milliseconds since the epoch.
constexpr qint64 kMidnight = 1700006400000;

// Gives a model 1000 pixels wide, so that a pixel is a thousandth of the range and pixel 250 lies
// a quarter of the way in.
TimeScaleModel Model(const GearTable& table, qint64 length, qint64 start = kMidnight)
{
    TimeScaleModel model(table, {start, start + length}, true);
    model.SetWidth(1000);
    return model;
}

// Text without an offset is read in the zone in force at the moment of the call, so a test must
// set its zone first. Text ending in Z does not depend on it.
qint64 Local(const QString& time)
{
    return QDateTime::fromString(time, Qt::ISODate).toMSecsSinceEpoch();
}

// Writes a row of ticks as text, one character for each, with the kind as index into the string: 0
// gives D, 1 gives M, 2 a long tick and 3 a dot.
QString Kinds(const std::vector<Tick>& ticks)
{
    QString kinds;
    for (const Tick& tick : ticks)
        kinds += "DM|."[tick.kind];
    return kinds;
}

// Starts fall in the first range milliseconds after kMidnight and lengths run from 1 to longest,
// since bounded() leaves out its upper limit. The spans are unsorted and may overlap, but none is
// empty. The generator comes by reference, so that successive calls give different spans.
QList<Interval> RandomSpans(QRandomGenerator& random, int count, int range, int longest)
{
    QList<Interval> spans;
    for (int i = 0; i < count; ++i) {
        const qint64 start = kMidnight + random.bounded(range);
        spans.append({start, start + 1 + random.bounded(longest)});
    }
    return spans;
}

} // namespace

class tst_TimeAxisCore : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheNarrowestStepThatShowsAll_data()
    {
        QTest::addColumn<const GearTable*>("table");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("gear");
        QTest::addColumn<qint64>("range");
        // Two days are longer than the widest range, so the model settles for step 0 and shows one
        // day. At the other end a minute gets the four minutes of step 420. In between the range
        // is a little more than asked: 61 minutes for an hour.
        QTest::newRow("Ex, two days") << &g_scaleGearTableEx << 2 * kDay << 0 << 0 << kDay;
        QTest::newRow("Ex, an hour") << &g_scaleGearTableEx << kHour << 299 << 4 << 61 * kMinute;
        QTest::newRow("Ex, a minute") << &g_scaleGearTableEx << kMinute << 420 << 7 << 4 * kMinute;
        QTest::newRow("Kp, an hour") << &g_scaleGearTableKp << kHour << 326 << 5 << 61 * kMinute + 20 * kSecond;
        QTest::newRow("Kp, two minutes") << &g_scaleGearTableKp << 2 * kMinute << 480 << 8 << 2 * kMinute;
        QTest::newRow("a week's, a day") << &g_scaleGearTableMultiDay << kDay << 89 << 5 << qint64(92160000);
        QTest::newRow("a week's, a second") << &g_scaleGearTableMultiDay << kSecond << 495 << 14 << 2 * kMinute;
        QTest::newRow("a day's, a day") << &g_scaleGearTableSingleDay << kDay << 0 << 0 << kDay;
        QTest::newRow("a day's, a second") << &g_scaleGearTableSingleDay << kSecond << 405 << 8 << 2 * kMinute;
    }

    void startsAtTheNarrowestStepThatShowsAll()
    {
        QFETCH(const GearTable*, table);
        QFETCH(qint64, length);
        const TimeScaleModel model = Model(*table, length);
        QTEST(model.GetStep(), "step");
        QTEST(model.Gear(), "gear");
        QTEST(model.Range(), "range");
    }

    void zoomKeepsItsAnchorAndStopsAtTheEnds()
    {
        TimeScaleModel model = Model(g_scaleGearTableEx, kDay);
        QCOMPARE(model.ZoomBySteps(250, -1), 0);
        QCOMPARE(model.ZoomBySteps(250, 410), 410);
        // The return value is the number of steps really taken. The model stands at 410 of 420, so
        // 10 of the 15 remain.
        QCOMPARE(model.ZoomBySteps(250, 15), 10);
        // The anchor pixel still reads 6:00 after all three zooms, including the two that hit an
        // end.
        QCOMPARE(model.Mapping().TimeAt(250), kMidnight + 6 * kHour);
        QVERIFY(!model.HasFinerGear() && model.HasCoarserGear());
        QCOMPARE(model.GearAfter(60), 7);
        QCOMPARE(model.GearAfter(-1000), 0);
    }

    void panningStopsAtTheEndsOfTime()
    {
        TimeScaleModel model = Model(g_scaleGearTableKp, kMinute, 5);
        // A thousandth of a pixel is at most 0.12 ms here. Moving back from 5 by that much and
        // rounding down gives 4, so even a tiny pan has an effect.
        model.PanByPixels(0.001);
        QCOMPARE(model.ViewStart(), 4);
        model.PanByPixels(100);
        QCOMPARE(model.ViewStart(), 0);
        // Centring on the last possible time would put half the view beyond it, so the view is
        // shifted back until its end touches the limit.
        model.CentreOn(TimeScaleModel::kLatestTime);
        QCOMPARE(model.View().end, TimeScaleModel::kLatestTime);

        // Zooming out at the left edge makes the view longer towards the limit. It must remain up
        // against it, which the pan that changes nothing shows.
        model.ZoomBySteps(0, -100);
        const qint64 start = model.ViewStart();
        model.PanByMs(1);
        QCOMPARE(model.ViewStart(), start);
    }

    void aTimedZoomLosesNoStepToALateTick()
    {
        TimedZoom zoom(500, QEasingCurve::Linear);
        zoom.Start(1000, -60, 1, 0);
        // 130 of 500 ms make 15.6 of the 60 steps, cut to 15 whole ones. Each tick reports just
        // what is new since the last, so 45 are left for the tick at 1500.
        QCOMPARE(zoom.Advance(1130).steps, -15);
        const TimedZoom::Tick onTime = zoom.Advance(1500);
        // The tick at exactly 500 ms brings the last steps but does not yet finish the zoom.
        QVERIFY(onTime.steps == -45 && !onTime.finished);
        QCOMPARE(zoom.Advance(1501).steps, 0);

        zoom.Start(2000, 60, 0, 1);
        QCOMPARE(zoom.Progress(), 0);
        // A first tick long after the end has to hand over all 60 steps at once and finish.
        const TimedZoom::Tick late = zoom.Advance(9000);
        QVERIFY(late.steps == 60 && late.finished);
    }

    void aSteppedZoomAddsUpAndCatchesUp()
    {
        SteppedZoom zoom;
        zoom.Add(100, 15);
        QCOMPARE(zoom.Advance(120).steps, 1);
        zoom.Add(120, 15);
        // One of the first 15 steps went out at 120, and the second 15 join the 14 still waiting:
        // 14 + 15 = 29.
        QCOMPARE(zoom.Advance(141).steps, 29);
        QVERIFY(!zoom.IsPending());
    }

    void aGlideNeedsSpeedAndDiesAway()
    {
        const auto glidesAfter = [](const Glide::Rules& rules, const QList<QPair<int, double>>& moves) {
            Glide glide(rules);
            glide.Grab(0);
            for (const auto& [time, dx] : moves)
                glide.Sample(time, dx);
            return glide.Release(100);
        };
        // The first two cases sit exactly on a number in the rules, 4 pixels in 20 ms being 0.2
        // and a move of 3 being 3, and start no glide. The third makes 4 pixels in 10 ms,
        // leftwards, and does.
        QVERIFY(!glidesAfter({0.2, 3, true}, {{20, 4}}));
        QVERIFY(!glidesAfter({0.2, 3, true}, {{1, 3}}));
        QVERIFY(glidesAfter({0.2, 3, true}, {{10, -4}, {10, 0}}));
        QVERIFY(!glidesAfter({0.5, 0, false}, {{10, 40}, {10, 40}}));
        QVERIFY(!glidesAfter({}, {{1, 900}}));

        Glide glide({0.5, 0, false});
        glide.Grab(0);
        glide.Sample(10, 20);
        glide.Release(10);
        double distance = 0;
        qint64 now = 10;
        // The loop ends when Advance returns no value, not when it returns a move of 0. Let go at
        // 2 pixels per ms, the glide covers about 650 pixels and is over at 1240.
        while (const auto dx = glide.Advance(++now))
            distance += *dx;
        QCOMPARE(qRound(distance), 650);
        QCOMPARE(now, 1240);
    }

    void aSpanListIsTheMergeOfWhatWentIn()
    {
        QRandomGenerator random(1);
        for (int round = 0; round < 200; ++round) {
            QList<Interval> all = RandomSpans(random, 30, 300, 12);
            SpanList list;
            // Ten spans go in as one batch and twenty singly, so both ways of adding must lead to
            // the same merged list. Thirty spans of up to 12 ms within 300 leave both overlaps and
            // gaps.
            list.Add(ToSpans(all.mid(0, 10)));
            for (const Interval& span : all.mid(10))
                list.Add(span);

            const QList<Interval> merged = Interval::merge(all);
            QCOMPARE(list.LastEnd(), merged.last().end);
            QVERIFY(list.Items() == ToSpans(merged));
            const Span window = RandomSpans(random, 1, 300, 50).first();
            QCOMPARE(int(list.Within(window).size()), window.intersect(merged).size());
            // A span from an instant to itself asks the plain method the same question as
            // Contains.
            QCOMPARE(list.Contains(window.start), !Span(window.start, window.start).intersect(merged).isEmpty());
        }
    }

    void reversedEntriesDoNotUpsetTheSearch()
    {
        SpanList list;
        // The pairs {10, 5} and {50, 1} end before they start, so the ends are not in rising
        // order. The lookup of 7 must still find {0, 8}, and {10, 5} stays in the list without
        // containing even 10.
        list.Add(Spans{{0, 8}, {10, 5}, {50, 1}, {20, 30}});
        list.Add(Span(40, 60));
        QVERIFY(list.Items() == (Spans{{0, 8}, {10, 5}, {20, 30}, {40, 60}}));
        QVERIFY(list.Contains(7) && !list.Contains(10) && list.Contains(55));
    }

    void aRangeSetForgetsOnlyTheEqualRange()
    {
        RangeSet set(RangeSet::Order::ByTime);
        QVERIFY(set.Insert({15, 30}) && set.Insert({10, 20}) && set.Insert({40, 50}));
        QVERIFY(!set.Insert({10, 20}) && !set.Insert({5, 5}));
        QVERIFY(set.Ranges() == (Spans{{10, 20}, {15, 30}, {40, 50}}));
        // This range equals the union of two stored ones but neither of them, so nothing goes.
        // Ranges are kept as inserted, and overlaps are joined in Merged() alone.
        set.Remove({10, 30});
        set.Remove({15, 30});
        set.Insert({1, 2});
        QVERIFY(set.Merged().Items() == (Spans{{1, 2}, {10, 20}, {40, 50}}));
    }

    void tagLocksAreKnownByTypeAndId()
    {
        TagLockList list;
        const auto insert = [&list](const QVariant& id, int type, qint64 key) { list.Insert({type, key, 0, {}, id}); };
        const auto keys = [&list] {
            QList<qint64> all;
            for (const TagLockEntry& entry : list.Entries())
                all << entry.llSortKey;
            return all;
        };
        insert(1, 0, 30);
        insert(2, 0, 20);
        insert(1, 1, 10);
        list.Sort();
        // The same id and type as the first entry, so its key 30 becomes 31 and no fourth entry
        // appears.
        insert(1, 0, 31);
        QCOMPARE(keys(), (QList<qint64>{10, 20, 31}));
        // The text "2" and the number 2 count as one id: this entry replaces key 20 and is itself
        // replaced by 22 below. The two points differ and are both kept.
        insert("2", 0, 21);
        list.Remove(1, 1);
        insert(2, 0, 22);
        insert(QPoint(1, 1), 0, 40);
        insert(QPoint(2, 2), 0, 50);
        QCOMPARE(keys(), (QList<qint64>{22, 31, 40, 50}));
    }

    void snappingToDaysFollowsTheClockChange()
    {
        Test::SetTimeZone("Europe/Berlin");
        // A failing QCOMPARE returns from the function at once, so the zone is restored by a guard
        // and not by a last line.
        const auto restore = qScopeGuard([] { Test::SetTimeZone("UTC"); });

        ModeState mode;
        mode.pickOpen = true;
        mode.anchor = Local("2023-03-26T10:20:30");
        mode.range = {mode.anchor, Local("2023-10-29T01:00:00")};
        // Berlin's 26 March 2023 has 23 hours and its 29 October has 25, so adding 24 hours to a
        // midnight would miss the next one. The end must come out as midnight of 30 October, and
        // the start of the open pick stays at 10:20:30.
        mode.Snap(2);
        mode.Snap(1);
        QCOMPARE(mode.anchor, Local("2023-03-26T00:00:00"));
        QCOMPARE(mode.range, Span(Local("2023-03-26T10:20:30"), Local("2023-10-30T00:00:00")));
        // An end already on the hour moves on by a full hour, from 0:00 to 1:00.
        mode.Snap(0);
        QCOMPARE(mode.range.end, Local("2023-10-30T01:00:00"));

        mode.pickOpen = false;
        // The stretch goes to before the anchor, so the anchor becomes the end and the start is
        // rounded down from 8:15 to 8:00.
        mode.StretchTo(Local("2023-03-20T08:15:00"));
        mode.Snap(0);
        QCOMPARE(mode.range, Span(Local("2023-03-20T08:00:00"), mode.anchor));
    }

    void timesBeyondLocalDatesComeBackUnchanged_data()
    {
        QTest::addColumn<qint64>("time");
        constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
        constexpr qint64 kSmallest = std::numeric_limits<qint64>::min();
        QTest::newRow("the largest") << kLargest;
        QTest::newRow("a second before it") << kLargest - kSecond;
        QTest::newRow("the smallest") << kSmallest;
        // Havana's clock is behind UTC and still shows 31 December 9999 at this instant, yet
        // DateOf must give a null date.
        QTest::newRow("the first of the year 10000") << Local("9999-12-31T23:59:59Z") + kSecond;
        QTest::newRow("the last before the year 1") << Local("0001-01-01T00:00:00Z") - 1;
    }

    void timesBeyondLocalDatesComeBackUnchanged()
    {
        QFETCH(qint64, time);
        Test::SetTimeZone("America/Havana");
        const auto restore = qScopeGuard([] { Test::SetTimeZone("UTC"); });
        QVERIFY(DateOf(time).isNull());
        const QList<qint64> unchanged{time, time, time, time};
        // With no date to work from, each function hands its input back. Adding a day or an hour
        // to the largest value would overflow.
        QCOMPARE((QList<qint64>{StartOfDay(time), StartOfNextDay(time), StartOfHour(time), NextWholeHour(time)}),
                 unchanged);
        QCOMPARE(DayOf(time), Span(time, time));

        // An open-ended pick keeps its end.
        ModeState mode;
        mode.range = {Local("2024-05-10T08:15:00"), time};
        mode.anchor = mode.range.start;
        mode.Snap(1);
        QCOMPARE(mode.range.end, time);
    }

    void eachDayIsReportedOnceAsItComesIntoView()
    {
        DayTracker days;
        days.SetQueryTime(kMidnight + kHour);
        const auto stepTo = [&days](int hour) {
            // The view is two hours long, so at 23 it reaches 1:00 of the next day. The text gives
            // the reported day's start in hours from kMidnight and its length, which is one second
            // short of 24 hours.
            const auto day = days.Step({kMidnight + hour * kHour, kMidnight + (hour + 2) * kHour});
            return day ? QString("%1+%2").arg((day->start - kMidnight) / kHour).arg(day->interval()) : QString();
        };
        QCOMPARE(stepTo(-30), "");
        QCOMPARE(stepTo(3), "");
        QCOMPARE(stepTo(-1), "-24+86399000");
        QCOMPARE(stepTo(-2), "");
        QCOMPARE(stepTo(23), "24+86399000");
        QCOMPARE(stepTo(22), "");
    }

    void graduation_data()
    {
        QTest::addColumn<qint64>("tick");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("mid");
        QTest::addColumn<qint64>("anchor");
        QTest::addColumn<QString>("kinds");
        // Ten divisions of 10 minutes are a minute each. The long tick falls on every fifth, and
        // the end of the 20-minute window is left out.
        QTest::newRow("long ticks between labels") << 10 * kMinute << 10 << 2 << qint64(0) << "D....|....M....|....";
        // Half of 15 minutes is 7.5, which is no multiple of the 3-minute step, so no long tick
        // appears.
        QTest::newRow("long ticks that fall on no step") << 15 * kMinute << 5 << 2 << kHour << "M....M....";
        // Steps of 6 hours are laid out from the anchor at 16:00 and so fall on 4, 10, 16 and 22.
        // The third is the day tick, as is the seventh, 24 hours later.
        QTest::newRow("days") << kDay << 4 << 1 << 16 * kHour << "..D...D.";
        QTest::newRow("days in a half-hour zone") << kDay << 4 << 1 << 21 * kHour + 30 * kMinute << "...D...D";
        // Twelve hours hold eight divisions of 90 minutes, but four ticks are expected: the
        // labelled ones and one between each two.
        QTest::newRow("divisions of an hour and a half") << 6 * kHour << 4 << 1 << 16 * kHour << ".M.M";
        QTest::newRow("no divisions") << kHour << 0 << 1 << qint64(0) << "";
        // 1001 divisions of 1000 ms leave no whole millisecond for a step, and a walk with step 0
        // would not end, so nothing is drawn.
        QTest::newRow("under a millisecond") << kSecond << 1001 << 1 << qint64(0) << "";
        QTest::newRow("negative") << -kHour << -4 << 1 << qint64(0) << "";
    }

    void graduation()
    {
        QFETCH(qint64, tick);
        QFETCH(int, minor);
        QFETCH(int, mid);
        QFETCH(qint64, anchor);
        // The absolute value gives the negative row a window that runs forwards, so the empty
        // result comes from the gear and not from an empty window.
        const Span window{kMidnight, kMidnight + 2 * qAbs(tick)};
        QTEST(Kinds(WalkGraduation({tick, minor, mid, 0, 0, {}}, window, anchor)), "kinds");
    }

    void labelsStayOnTheCanvasAndAreThinnedFromTheThird()
    {
        // An hour is 20 pixels wide, too little for a label at each one. The label at x = 0 would
        // stick out on the left, and 3 and 6 give way to their neighbours.
        const Canvas canvas{{kMidnight, kHour / 20.0}, {kMidnight, kMidnight + 9 * kHour}, 180};
        const auto ticks = WalkGraduation({kHour, 1, 1, 0, 0, {}}, canvas.window, 5 * kHour);
        const RulerLook look({}, {}, {0, 12}, 0);
        QList<qint64> hours;
        for (const GraduationLabel& label : ThinLabels(PlaceLabels(ticks, "hh:mm", look, canvas)))
            hours << (label.time - kMidnight) / kHour;
        QCOMPARE(hours, (QList<qint64>{1, 2, 4, 5, 7}));
    }

    void theCrossFadeRunsFromOneGraduationToTheOther()
    {
        AxisStyle style;
        style.graduLabelHeight = 10;
        style.timeGraduColor = style.timeFontColor = Qt::black;
        const RulerLook look(style, {}, {12, 16}, 0);
        const Canvas canvas{{kMidnight, kHour / 100.0}, {kMidnight, kMidnight + 6 * kHour}, 600};
        const ScaleGear from{2 * kHour, 1, 1, 0, 0, "hh:mm"};
        const ScaleGear to{3 * kHour, 1, 1, 0, 0, "hh:mm"};
        const auto picture = [&](const ScaleGear& first, const ScaleGear& second, double progress) {
            QImage image(600, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            DrawScalingGraduation(painter, look, canvas, first, second, progress);
            return image;
        };
        // With the same gear on both sides the fade has nothing to change, so this draws the plain
        // graduation to compare with.
        QCOMPARE(picture(from, to, 0), picture(from, from, 0.5));
        QCOMPARE(picture(from, to, 1), picture(to, to, 0.5));

        // At 100 pixels an hour, x = 0 has a tick in both gears and stays black. x = 300 belongs
        // to the new gear at a quarter strength, grey 191, and x = 200 to the old at three
        // quarters, grey 64. The divisions allow for rounding.
        const QImage quarter = picture(from, to, 0.25);
        QCOMPARE(
            (QList{qGray(quarter.pixel(0, 5)), qGray(quarter.pixel(300, 5)) / 8, qGray(quarter.pixel(200, 5)) / 16}),
            (QList{0, 23, 4}));
    }

    void everyClusterCountsItsOwnPoints()
    {
        PointList points;
        points.Add({2000, 1100, 5000, -1});
        points.Add({0, 100, 400, 1000});
        QStringList clusters;
        for (const Cluster& cluster : ClusterPoints(points, {0, 2000}, 100))
            clusters << QString("%1-%2:%3").arg(cluster.span.start).arg(cluster.span.end).arg(cluster.count);
        // The counts add up to the six points from 0 to 2000, both ends included; -1 and 5000
        // belong to no cluster. The points were added unsorted and in two calls.
        QCOMPARE(clusters.join(' '), "0-300:3 1000-1300:2 2000-2300:1");
    }

    void barsByColumnAreThePixelsOfPlainDrawing()
    {
        constexpr int kWidth = 700;
        constexpr int kRange = 86400001;
        // The window is the middle 80 per cent of the range, so spans are cut off at both edges.
        // The images are one pixel wider than the canvas, which would show a bar running over.
        const Canvas canvas{{kMidnight + kRange / 10, 0.8 * kRange / kWidth},
                            {kMidnight + kRange / 10, kMidnight + kRange / 10 + kRange * 4 / 5},
                            kWidth};
        AxisLayout layout;
        layout.bars = {1, 3};

        QRandomGenerator random(2);
        for (const int count : {1, 10, 300, 5000, 50000}) {
            RecordStore records;
            QImage plain(kWidth + 1, 5, QImage::Format_RGB32);
            plain.fill(Qt::black);
            QImage fast = plain.copy();

            QPainter painter(&plain);
            QList<Interval> covered;
            // A higher type hides the lower ones, so each is painted just where nothing before it
            // lies. The colours are translucent, and a pixel painted twice would differ.
            for (int type = 3; type >= 0; --type) {
                QList<Interval> spans = RandomSpans(random, count, kRange, kRange / count);
                records.segments[type].Add(ToSpans(spans));
                // Type 2 has records but no colour, so it is not drawn and must not hide the types
                // below it either.
                if (type == 2)
                    continue;
                const QColor color = QColor::fromHsv(type * 90, 255, 255, 150);
                records.colors[type] = {color};
                for (const Span& piece : Span::unintersect(canvas.window.intersect(Span::merge(spans)), covered))
                    painter.fillRect(layout.bars.Between(canvas.mapping.X(piece.start), canvas.mapping.X(piece.end)),
                                     color);
                covered = Span::merge(covered += spans);
            }

            QPainter fastPainter(&fast);
            LayerPainter(fastPainter, canvas, layout, records).DrawSegments();
            QCOMPARE(fast, plain);
        }
    }

    void theCacheHoldsOneViewToEitherSide()
    {
        TimeScaleModel model = Model(g_scaleGearTableEx, kDay);
        AxisCache cache;
        const auto rebuilds = [&] { return cache.RebuildCache(model, 10, 1, {}, [](QPainter&, const Canvas&) {}); };
        QVERIFY(rebuilds());
        model.PanByMs(kDay);
        // A whole view to the right is still within the cached picture; one more millisecond is
        // not.
        QVERIFY(!rebuilds());
        model.PanByMs(1);
        QVERIFY(rebuilds());
        model.ZoomBySteps(500, 1);
        QVERIFY(rebuilds() && !rebuilds());
        cache.Drop();
        QVERIFY(rebuilds());
    }
};

YVGUI_TEST_MAIN(tst_TimeAxisCore)

#include "tst_TimeAxisCore.moc"
