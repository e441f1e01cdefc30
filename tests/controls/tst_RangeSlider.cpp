/*
 * Drags the handles of a range slider at fixed pixels and checks the pair of values that it
 * reports, the colours and ticks that it paints, and how it converts between values and positions.
 * Slider fixes the size and paints once, so that the pixel numbers in the tests hold, and records
 * every change from its construction on. In the default range of 0 to 220, the 276 columns from 2
 * to 277 stand for the whole range, so x = 140, which is 138 columns in, means 110.
 */
#include "TestSupport.h"

#include <YvGui/controls/sliders/YvRangeSlider.h>

#include <climits>

using namespace Test;
using namespace YVGUI;

namespace {

constexpr int kHandleY = 20;

/// 300 by 40 pixels and painted once, so its groove runs from x = 2 to 277 and its ticks cross y = 10.
struct Slider : YvRangeSlider
{
    Slider()
        : YvRangeSlider(nullptr)
    {
        resize(300, 40);
        Show(*this);
        repaint();
    }

    void DragFrom(int from, int to)
    {
        // Paints at once, so a drag right after SetValue finds the handles drawn at their new
        // values.
        repaint();
        Drag(this, {from, kHandleY}, {to, kHandleY});
    }

    // Returns the x of each tick from left to right, read from a single row of pixels. The handles
    // are shrunk to nothing so that they cover no tick, and they stay so afterwards.
    QVector<int> PaintedTicks()
    {
        SetTick(Qt::magenta);
        SetHandleSize(0, 0);
        const QImage image = grab().toImage();
        QVector<int> ticks;
        for (int x = 0; x < width(); ++x) {
            if (image.pixelColor(x, 11) == Qt::magenta)
                ticks << x;
        }
        return ticks;
    }

    // Gives an empty list if nothing was reported, since value() accepts an index of -1. Tests use
    // that to expect silence.
    QVariantList Last() const { return changes.value(changes.size() - 1); }

    QSignalSpy changes{this, &YvRangeSlider::sgnValueChanged};
};

} // namespace

class TestRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void handlesFollowADragAndMayMeet()
    {
        Slider slider;
        slider.DragFrom(6, 140);
        QCOMPARE(slider.Last(), QVariantList({110, 220}));
        // The maximum is pulled far past the minimum at 110 and stops there: the handles may meet
        // but not cross.
        slider.DragFrom(282, 50);
        QCOMPARE(slider.Last(), QVariantList({110, 110}));

        // Stacked, the left half is the minimum's and the right half the maximum's.
        slider.DragFrom(146, 299);
        QCOMPARE(slider.Last(), QVariantList({110, 220}));
        // The drag before has parted the handles, so they are stacked again for the other half.
        slider.SetValue(110, 110);
        slider.DragFrom(145, -20);
        QCOMPARE(slider.Last(), QVariantList({0, 110}));
    }

    void handlesKeptApartStopAtTheLastAcceptedValue()
    {
        Slider slider;
        slider.SetValue(0, 110);
        slider.SetHandleMovementMode(YvRangeSlider::HandlesKeepApart);
        // The expected 102 is half way along this drag and still short of the maximum near x =
        // 140. The end at 202 lies beyond it and is refused.
        slider.DragFrom(2, 202);
        QCOMPARE(slider.Last(), QVariantList({slider.Pos2Value(102), 110}));
    }

    void aPressBetweenTheHandlesTakesNeither()
    {
        Slider slider;
        // The minimum's handle is 11 pixels wide from x = 2, so 14 is just to the right of it.
        slider.DragFrom(14, 200);
        QCOMPARE(slider.SelectedMinOrMax(), 0);
        QCOMPARE(slider.changes.size(), 0);
    }

    void aHandleShowsHoverAndPress()
    {
        Slider slider;
        slider.SetHandleHover(Qt::green);
        slider.SetHandlePress(Qt::red);
        Hover(&slider, {6, kHandleY});
        QCOMPARE(CountPixels(slider, Qt::green), 11 * 15);
        QTest::mousePress(&slider, Qt::LeftButton, {}, {6, kHandleY});
        QCOMPARE(CountPixels(slider, Qt::red), 11 * 15);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, {6, kHandleY});
        QCOMPARE(CountPixels(slider, Qt::red), 0);
    }

    void aNewRangeClampsTheSelection_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QVariantList>("reported");
        QTest::newRow("narrower") << 50 << 100 << QVariantList{50, 100};
        // Both ends of the old selection, 0 and 220, lie below 300, so both are raised to it.
        QTest::newRow("wholly above") << 300 << 400 << QVariantList{300, 300};
        QTest::newRow("empty") << 7 << 7 << QVariantList{7, 7};
        QTest::newRow("wider") << -5 << 400 << QVariantList();
        QTest::newRow("reversed") << 100 << 50 << QVariantList();
    }

    void aNewRangeClampsTheSelection()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QVariantList, reported);
        Slider slider;
        slider.SetRange(min, max);
        QCOMPARE(slider.Last(), reported);
        // Even if both ends are clamped, the change is reported once, as a finished pair.
        QVERIFY(slider.changes.size() <= 1);
        // Holds for the empty range too, where scaling by the span would divide by zero.
        QCOMPARE(slider.Value2Pos(slider.MinRange()), 2);
    }

    void ticksMarkEachIntervalAtMostOnceAColumn()
    {
        Slider slider;
        // Neither 0 nor 221, which is more than the span of 220, is taken as an interval. The
        // steps stay at 10, which gives 220 / 10 + 1 = 23 ticks.
        slider.SetTickInterval(0);
        slider.SetTickInterval(221);
        QCOMPARE(slider.PaintedTicks().size(), 23);
        QCOMPARE(slider.PaintedTicks().last(), 277);
        // A unit is now about 11 pixels wide: 0, 10 and 20 land at 2, 112 and 222, and 30 would
        // lie past the range.
        slider.SetRange(0, 25);
        QCOMPARE(slider.PaintedTicks(), QVector<int>({2, 112, 222}));
        slider.SetRange(5, 5);
        QCOMPARE(slider.PaintedTicks().size(), 0);
        // The span of this range does not fit an int, and it has far more intervals than pixels.
        // One tick for each of the 276 columns is the most that may be painted.
        slider.SetRange(INT_MIN, INT_MAX);
        QCOMPARE(slider.PaintedTicks().size(), 276);
    }

    void aDayInMillisecondsConvertsBothWays()
    {
        Slider slider;
        // Half a day times 276 columns is about 11.9 billion, far more than an int holds, so
        // scaling in plain int would fail here.
        slider.SetRange(0, 86'400'000);
        QCOMPARE(slider.Value2Pos(43'200'000), 140);
        QCOMPARE(slider.Pos2Value(140), 43'200'000);
    }
};

YVGUI_TEST_MAIN(TestRangeSlider)
#include "tst_RangeSlider.moc"
