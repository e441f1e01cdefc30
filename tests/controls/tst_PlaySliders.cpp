/*
 * Runs a playback bar through clicks, drags, playback updates and time conversions. Bar sets a
 * range of seconds, shows itself and exposes the inner slider along with the texts of its two time
 * labels. Depending on the length of the range, the slider counts per cent or seconds, so the
 * expected values differ in unit between tests.
 */
#include "TestSupport.h"

#include <YvGui/controls/sliders/YvPlaySlider.h>
#include <YvGui/controls/sliders/YvTimePlaySlider.h>

#include <QLabel>

#include <cmath>

using namespace Test;
using namespace YVGUI;

namespace {

struct Bar : YvTimePlaySlider
{
    Bar(unsigned int start, unsigned int end)
    {
        SetProgressRange(start, end);
        Show(*this);
    }

    QString Played() const { return Child<QLabel>(*this, "lbBeginTime")->text(); }
    QString Length() const { return Child<QLabel>(*this, "lbEndTime")->text(); }

    // Has to stay above moves, whose initializer uses it; members are initialized in order of
    // declaration.
    YvPlaySlider* slider = Child<YvPlaySlider>(*this, "m_pProgressSlider");
    QSignalSpy moves{slider, &YvPlaySlider::SgnSliderMoved};
};

} // namespace

class TestPlaySliders : public QObject
{
    Q_OBJECT

private slots:
    void aClickSeeksAtItsRelease()
    {
        Bar bar(0, 50);
        const QSignalSpy presses(&bar, &YvTimePlaySlider::SignalSliderPress);
        const QSignalSpy seeks(&bar, &YvTimePlaySlider::SignalSliderPosChanged);
        const QPoint middle = bar.slider->rect().center();
        QTest::mousePress(bar.slider, Qt::LeftButton, {}, middle);
        QCOMPARE(presses.size(), 1);
        // The press is announced but must not move the slider yet.
        QCOMPARE(bar.slider->value(), 0);

        QTest::mouseRelease(bar.slider, Qt::LeftButton, {}, middle);
        // A range of 50 seconds is counted in per cent, so the middle is 50 and the time is 25
        // seconds.
        QCOMPARE(bar.slider->value(), 50);
        QCOMPARE(bar.Played(), "00:00:25");
        // Clicking where the slider already stands is no new seek, so the count remains 1.
        QTest::mouseClick(bar.slider, Qt::LeftButton, {}, middle);
        QCOMPARE(seeks.size(), 1);
        QCOMPARE(seeks[0][0].toFloat(), 0.5F);
    }

    void aDragRepeatsItsLastPosition()
    {
        Bar bar(3600, 7200);
        Drag(bar.slider, {20, 10}, {bar.slider->width(), 10});
        QCOMPARE(bar.moves.size(), 5);
        // The release reports the position of the last move once more.
        QCOMPARE(bar.moves[3], bar.moves[4]);
        QCOMPARE(bar.Played(), "01:00:00");
        QVERIFY(!bar.slider->isSliderDown());
    }

    void hoverWheelAndPlaybackAreNoSeeks()
    {
        Bar bar(3600, 7200);
        bar.UpdateProgress(0.5F);
        // The label shows start plus progress: 3600 + 1800 = 5400 seconds.
        QCOMPARE(bar.Played(), "01:30:00");
        // Without tracking, moves with no button pressed would not reach the slider, and the check
        // would prove nothing.
        bar.slider->setMouseTracking(true);
        Hover(bar.slider, {20, 10});
        Hover(bar.slider, {30, 10});
        Wheel(bar.slider, {30, 10}, 3);
        QCOMPARE(bar.slider->value(), 1800);
        QCOMPARE(bar.moves.size(), 0);
    }

    void aRangeGivesLengthAndPositions_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<uint>("timeAt40");
        QTest::newRow("seconds") << 3735 << "01:02:05" << 3725 << 50U;
        // The length is 60 - 10 = 50 seconds on a scale of 100, so position 40 means 20 seconds
        // after the start: 10 + 20 = 30. In the other two rows a step is one second, giving 10 +
        // 40 = 50.
        QTest::newRow("per cent") << 60 << "00:00:50" << 100 << 30U;
        QTest::newRow("many hours") << 360010 << "100:00:00" << 360000 << 50U;
    }

    void aRangeGivesLengthAndPositions()
    {
        QFETCH(int, end);
        Bar bar(10, end);
        QTEST(bar.Length(), "length");
        QTEST(bar.slider->maximum(), "maximum");
        unsigned int time = 0;
        bar.GetVedioPlayTime(40, time);
        QTEST(time, "timeAt40");
    }

    void epochTimesConvertToTheSecond()
    {
        // Near this value neighbouring floats lie 128 apart, so arithmetic on whole times in float
        // would miss the second.
        constexpr unsigned int start = 1'700'000'001;
        Bar bar(start, start + 200);
        QCOMPARE(bar.GetCurShowTime(0.25F), int(start + 50));
        // The integer overload goes the other way, from a point in time to the seconds since the
        // start; times before the start give 0.
        QCOMPARE(bar.GetCurShowTime(start + 50), 50);
        QCOMPARE(bar.GetCurShowTime(start - 1), 0);
        QCOMPARE(bar.GetSliderPos(start + 50), 25);
        // One second past the end yields 0, not the last position.
        QCOMPARE(bar.GetSliderPos(start + 201), 0);
        unsigned int time = 0;
        bar.GetRecordTime(25, time);
        QCOMPARE(time, start + 50);
        bar.GetRecordTime(-1, time);
        QCOMPARE(time, start);
    }

    void anEmptyRecordingStaysAtZero()
    {
        // The end lies before the start; subtracting these unsigned values would wrap to a huge
        // length.
        Bar reversed(10, 5);
        Bar reset(0, 500);
        reset.UpdateProgress(0.5F);
        reset.ResetUI();
        for (Bar* bar : {&reversed, &reset}) {
            QCOMPARE(bar->Played() + bar->Length(), "00:00:0000:00:00");
            // NaN fails every ordered comparison, so a plain range check may let it through.
            bar->UpdateProgress(NAN);
            QCOMPARE(bar->slider->maximum(), 0);
            QCOMPARE(bar->GetPlayPos(3), 0.0F);
            QCOMPARE(bar->GetSliderPos(10), 0);
            QCOMPARE(bar->GetCurShowTime(0.5F), 0);
        }
    }
};

YVGUI_TEST_MAIN(TestPlaySliders)
#include "tst_PlaySliders.moc"
