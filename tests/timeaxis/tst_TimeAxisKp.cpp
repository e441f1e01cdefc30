/*
 * Drives a YvTimeAxisKp with simulated pointer input and direct calls, and checks the signals,
 * pixels and answers that come back. At the start a rig's axis shows 24 hours on 1000 pixels, so x
 * = 250 is 6:00, 500 is 12:00 and 750 is 18:00, and At() takes such hours. Signals are read from
 * the rig's log as text with times as hours, and the log is taken between steps to keep earlier
 * reports out of a later check. Where the axis finishes its work later, as after a zoom, the case
 * waits with QTRY_COMPARE before it reads on.
 */
#include "AxisRig.h"

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/timeaxis/axes/YvTimeAxisGroupKp.h>
#include <YvGui/timeaxis/parts/SyncVideoLabel.h>

#include <QAbstractButton>
#include <QDialog>
#include <QScreen>

using namespace Test;
using namespace YVGUI;

using KpRig = RigOf<YvTimeAxisKp>;
using Hits = QList<QPair<QVariant, int>>;

namespace {

// Both edges are hours for At() and may lie beyond the day in view, as the 40 of one case does.
void SelectBox(KpRig& rig, double left, double right)
{
    rig->EnterOperMode(YvTimeAxisKp::ModeBoxSelect);
    rig->SetBoxSelRange(At(left), At(right));
}

} // namespace

class tst_TimeAxisKp : public QObject, TimeAxisTypes
{
    Q_OBJECT

private slots:
    void aGroupFollowsTheAxisWhoseZoomHasEnded()
    {
        KpRig second;
        KpRig first;
        YvTimeAxisKp outsider;
        auto doomed = std::make_unique<YvTimeAxisKp>();
        YvTimeAxisGroupKp group;
        // The list holds a null, a duplicate and an axis that is destroyed while still in the
        // group; none of them may disturb the two that stay.
        group.SetTimeAxis({first.axis, doomed.get(), nullptr, second.axis, first.axis, &outsider});
        group.RemoveTimeAxis(&outsider);
        doomed.reset();
        outsider.Init(At(0), At(24), true);
        second->InsertLevelColor(1, QColor(Qt::red));
        second->InsertTimeInterval(1, {At(0), At(4)});
        // Pixel 240 is 5.76 hours at the first scale, past the red interval's end at 4. At 16
        // hours across it is 3.84, inside the interval, so the colour proves that the second axis
        // was repainted at the new scale.
        QVERIFY(second.Pixel(240) != Qt::red);

        Wheel(first.axis, {100, 40}, 1);
        Wheel(first.axis, {100, 40}, 1);
        QTRY_COMPARE(second->GetCurStep(), 60);
        QVERIFY(first.log.Take("Scale").endsWith("SgnScaleStepChangeEnd() SgnScaleStateChanged(true,true)"));
        // The follower changes its step without signals of its own, so a host hears of a zoom from
        // one axis only.
        QCOMPARE(second.log.Take(), "");
        QCOMPARE(first->GetTimeInterval(), 16 * kHour);
        QCOMPARE(first->GetPlayIndicatorTime(), At(12));
        // Only the scale is passed on: the first axis keeps 12:00 as its play time, while the
        // second still begins at 0:00.
        QCOMPARE(second->PosToTime(0), At(0));
        QCOMPARE(second.Pixel(240), Qt::red);
        QCOMPARE(outsider.GetCurStep(), 0);
    }

    void aHeldZoomRunsToTheLastGear()
    {
        KpRig rig;
        // A step beyond the range is cut to the largest, 480. Steps set by call are not reported,
        // as the empty log below shows.
        rig->SetStep(9999);
        QCOMPARE(rig->GetCurStep(), 480);
        rig->SetStep(140);
        QCOMPARE(rig.log.Take(), "");

        QSignalSpy ended(rig.axis, &YvTimeAxisKp::SgnScaleStepChangeEnd);
        // Nothing stops this zoom: it has to end by itself at the smallest step, 20, and report
        // the end once.
        rig->StartScaleing(false);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(rig->GetCurStep(), 20);
        // Stopped at once, the zoom still goes on to a gear, from 20 to 80, and reports its end
        // only there, hence the second wait.
        rig->StartScaleing(true);
        rig->StopScaleing();
        QTRY_COMPARE(ended.count(), 2);
        QCOMPARE(rig->GetCurStep(), 80);
    }

    void glidingCanBeSwitchedOff()
    {
        KpRig rig;
        rig->SetInertiaDragEnable(false);
        rig.Fling();
        // Checked without waiting, since a glide would be running right after the fling.
        QVERIFY(!rig->InertiaDragStauts());
    }

    void aBoxEdgeStopsAtTheLimitAndShowsItsTimes()
    {
        KpRig rig;
        SelectBox(rig, 6, 12);
        rig->SetBoxSelRangeTimeLimit(8 * kHour);
        // A limit of 0 is refused with this message and the 8 hours stay in force. The test fails
        // if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "tLimitRange is illegal");
        rig->SetBoxSelRangeTimeLimit(0);

        // The right edge is pulled from 12:00 towards 18:00, but 6:00 plus the limit of 8 hours
        // stops it at 14:00.
        rig.Hold(500, 750);
        QVERIFY(rig.log.Take("BoxSel").endsWith("sgnBoxSelDraging(14)"));
        auto* popup = rig->findChild<QDialog*>();
        QCOMPARE(Child<QLabel>(*popup, "m_pLabDuration")->text(), "08:00:00");
        QCOMPARE(Child<QLabel>(*popup, "m_pLabEnd")->text(), "2023-11-15 14:00:00");
        // The pop-up stands 10 pixels right of the pointer at 750. Near the right end, at 990, it
        // changes sides and ends one pixel left of the pointer.
        QCOMPARE(popup->x(), rig->mapToGlobal({760, 0}).x());
        rig.MoveTo(990);
        QCOMPARE(popup->x() + popup->width(), rig->mapToGlobal({989, 0}).x());
        rig.log.Take();
        rig.Release();
        QCOMPARE(rig.log.Take("BoxSel"), "sgnBoxSelStopDrag()");
        QVERIFY(popup->isHidden());

        // Pulling the left edge to 3:00 would make the box 11 hours long, so it stays at 6:00 and
        // only the end of the drag is reported.
        rig.Drag(250, 125);
        QCOMPARE(rig.log.Take("BoxSel"), "sgnBoxSelStopDrag()");
        QCOMPARE(rig->GetBoxSelLeftTime(), At(6));

        // A limit of -1 lifts the restriction, so the same drag now reaches 3:00.
        rig->SetBoxSelRangeTimeLimit(-1);
        rig.Drag(250, 125);
        // Pixel 100 is 2:24, outside the box from 3:00 to 14:00, and gives no signal; pixel 300 is
        // 7:12, inside it.
        rig.ClickAt(100, -1, Qt::RightButton);
        rig.ClickAt(300, -1, Qt::RightButton);
        QCOMPARE(rig.log.Take("RightBtn"), "sgnBoxSelRightBtnClick(3,14)");
    }

    void theHostLearnsWhichBoxEdgesAreInSight()
    {
        KpRig rig;
        SelectBox(rig, 6, 40);
        // Brings the box's end to the right border, so that 16:00 to 40:00 is in view and the edge
        // at 6:00 is not.
        rig->GotoBoxSelRightTime();
        QCOMPARE(rig->PosToTime(1000), At(40));
        QCOMPARE(rig.log.Take("BoxSel"), "sgnBoxSelLeftDisappear(true) sgnBoxSelRightDisappear(false)");
        // 500 pixels to the right go back 12 hours, to a view from 4:00 to 28:00, which swaps the
        // edge in sight.
        rig.Drag(200, 700);
        QVERIFY(rig.log.Take("BoxSel").endsWith("sgnBoxSelLeftDisappear(false) sgnBoxSelRightDisappear(true)"));
        rig->GotoBoxSelLeftTime();
        QCOMPARE(rig->PosToTime(0), At(6));
    }

    void bubbleBordersKeepToTheHostsRange()
    {
        KpRig rig;
        rig->EnableBubbleDrag(true);
        rig->SetBubbleDragRange(At(3), At(21));
        rig->EnterOperMode(ModeBubble);
        rig->SetBubbleRange(At(6), At(18));
        rig.Hold(750, 875);
        // 900 is 21:36, past the host's 21:00, so the border stays there. Likewise the drag to 0
        // below ends at 3:00.
        rig.MoveTo(900);
        rig.Release();
        rig.Drag(250, 0);
        QCOMPARE(rig.log.Take("BubbleInterval"), "sgnBubbleInterval(6,21) sgnBubbleInterval(3,21)");
    }

    void onlyPressesInTheTimeRegionCount()
    {
        KpRig rig;
        rig->EnterOperMode(ModeCut);
        // The time region begins at y = 32, so a click at y = 10 lies above it and must select
        // nothing.
        rig.ClickAt(100, 10);
        QCOMPARE(rig.log.Take("Press|Select"), "");

        rig.MoveTo(750);
        // The list changes between the move and the press, and the press must still count at the
        // pointer's 18:00.
        rig->InsertTimeInterval(1, {At(1), At(2)});
        QCOMPARE(rig->GetTimeRegionRect(), QRectF(0, 32, 3001, rig->GetTimeRegionHeight()));
        rig.Press();
        rig.Release();
        QCOMPARE(rig.log.Take("Select"), "sgnSelectSwitch(true,false,18,18,18..18)");
    }

    void movesAndLeavesOfThePlayRegionAlternate()
    {
        KpRig rig;
        // Paints before it takes the log, so that a report made during painting is counted with
        // the move that caused it.
        const auto reportsAt = [&rig](int x, int y) {
            rig.MoveTo(x, y);
            rig.Picture();
            return rig.log.Take("Mouse");
        };
        rig->SetMouseLineColor(Qt::red);
        QCOMPARE(reportsAt(250, 46), "sgnMouseMove(6)");
        QVERIFY(rig.Pixel(250) == Qt::red && rig.Pixel(250, 10) != Qt::red);
        rig->SetLongRenderLine(true);
        QCOMPARE(rig.Pixel(250, 10), Qt::red);
        QCOMPARE(reportsAt(250, 10), "sgnMouseLeave()");
        // A second move outside the region is silent, as the leave has been reported already.
        QCOMPARE(reportsAt(125, 10), "");
        QCOMPARE(reportsAt(125, 46), "sgnMouseMove(3)");

        // Takes seconds, unlike the calls that are given At() as it is.
        rig->SetRenderLine(At(18) / kSecond);
        QCOMPARE(rig.Pixel(750, 10), Qt::red);
    }

    void tagsAndLocksAreFoundAndLitUnderThePointer()
    {
        KpRig rig;
        rig->SetLockRegionColor(Qt::blue);
        rig->SetLockRegionHoverColor(Qt::red);
        // The third argument decides what counts: 2 uses the interval as a lock, 1 the single time
        // as a tag, and 0 neither, so "b" is never found.
        rig->InsertTagLock("a", {At(6), At(9)}, 2, 0, 1);
        rig->InsertTagLock("a", {At(1), At(2)}, 1, At(9), 0);
        rig->InsertTagLock("b", {}, 0, At(9), 0);
        rig->SortTagLockInfo();
        QCOMPARE(rig->GetTagLockInfo(At(9)), (Hits{{"a", 0}, {"a", 1}}));
        // The tag at 9:00 stands at pixel 375 and is hit up to 6 pixels to its right: 381 finds
        // it, 382 does not. The lock ends at 375 and no longer answers at either.
        QCOMPARE(rig->GetTagLockInfo(rig->PosToTime(381)), (Hits{{"a", 0}}));
        QCOMPARE(rig->GetTagLockInfo(rig->PosToTime(382)), Hits());

        QCOMPARE(rig.Pixel(300), Qt::blue);
        // 370 is inside the lock and close enough to the tag to light both at once.
        rig.MoveTo(370, 40);
        QCOMPARE(rig.Pixel(300), Qt::red);
        QCOMPARE(rig.Pixel(378, 36), Token("timeaxis-ink"));
        rig.Leave();
        QCOMPARE(rig.Pixel(378, 36), Token("timeaxis-tag"));
        rig->ClearTagLock("a", 1);
        QVERIFY(rig.Pixel(300) != Qt::blue);

        rig->SetStep(480);
        rig->UpdatePlayIndicator(At(-100));
        QCOMPARE(rig->GetTagLockInfo(At(9)), (Hits{{"a", 0}}));
        QCOMPARE(rig->GetTagLockInfo(At(8)), Hits());
    }

    void theNameStripMovesWithTheRest()
    {
        KpRig rig;
        rig->SetNameFontColor(Qt::green);
        rig->SetDisplayName("Gate");
        rig->InsertLevelColor(1, QColor(Qt::red));
        rig->InsertTimeInterval(1, {At(3), At(6)});
        QVERIFY(CountPixels(rig.Picture(), Qt::green, 100) > 0);
        // 3:00 to 6:00 covers pixels 125 to 249; the end itself is not painted.
        QVERIFY(rig.Pixel(124) != Qt::red && rig.Pixel(125) == Qt::red && rig.Pixel(249) == Qt::red);
        // Moving the play time from 12:00 to 11:24 shifts everything right by 0.6 hours, which is
        // 25 pixels.
        rig->UpdatePlayIndicator(At(11.4));
        QVERIFY(rig.Pixel(149) != Qt::red && rig.Pixel(150) == Qt::red && rig.Pixel(274) == Qt::red);
        rig->ClearTimeList(1);
        QVERIFY(rig.Pixel(150) != Qt::red);
    }

    void theSubAxisShowsAllChannelsExceptUnderABox()
    {
        KpRig rig;
        // The bottom row of pixels belongs to the sub-axis, so any colour there but the region's
        // own means a recording.
        const auto covered = [&rig](int x) { return rig.Pixel(x, rig->height() - 1) != rig->GetTimeRegionColor(); };
        rig->ShowSubAxis(true);
        rig->InsertSubAxisTimeList(0, {{At(6), At(9)}});
        rig->InsertSubAxisTimeList(1, {{At(15), At(18)}});
        QVERIFY(!covered(300));
        // Inserted lists are not shown until they are merged, whereas clearing a channel takes
        // effect without another merge.
        rig->SetMergedSubAxisTimeList();
        QVERIFY(covered(300) && covered(700));
        rig->ClearSubAxisTimeList(0);
        QVERIFY(!covered(300) && covered(700));

        const QPointer<SyncVideoLabel> label = rig->findChild<SyncVideoLabel*>();
        rig.MoveTo(300);
        rig.log.Take();
        // The label lies over the axis, yet the pointer on it must still be reported as the axis's
        // own.
        rig.MoveTo(label->x() + 2, label->y() + 2);
        QVERIFY(rig.log.Take("Mouse").startsWith("sgnMouse"));

        SelectBox(rig, 1, 2);
        QVERIFY(!covered(700) && label->isHidden());
        rig->ExitOperMode();
        QVERIFY(covered(700) && label->isVisible());

        // Init() drops the label and hides the sub-axis but keeps the channel lists: one merge
        // brings channel 1 back without inserting it again.
        rig->Init(At(0), At(24), true);
        FlushDeletes();
        QVERIFY(!label);
        rig->ShowSubAxis(true);
        QVERIFY(!covered(700));
        rig->SetMergedSubAxisTimeList();
        QVERIFY(covered(700));
    }

    void theTimeBoxOpensOneCalendarWhoseSignalsAreRelayed()
    {
        KpRig rig;
        const QRect screen = rig->screen()->availableGeometry();
        for (int opening = 0; opening < 2; ++opening) {
            // Low on the screen it opens above the time; at the top, where it has no room above, below the axis.
            const bool atTop = opening == 1;
            rig.window.move(10, atTop ? screen.top() : screen.bottom() - 100);
            rig.ClickAt(500, 16);
            QCOMPARE(rig.log.Take("Calendar|Press"), "SgnShowCalendar()");
            YvTimeCalendar* calendar = rig->GetCalendar();
            // The offscreen platform moves a window by a frame of two pixels, even a pop-up.
            const QRect shown = calendar->geometry();
            if (atTop)
                QVERIFY(qAbs(shown.top() - rig->mapToGlobal({0, rig->height() + 5}).y()) <= 2);
            else
                QVERIFY(qAbs(shown.bottom() + 1 - rig->mapToGlobal({0, -5}).y()) <= 2);
            QVERIFY(screen.contains(shown));
            // The hour differs between the two openings, so each one really changes the date-time.
            calendar->SetSelDate(2023, 11, 3, opening + 1, 0, 0);
            QVERIFY(rig.log.Take().contains("SgnDateTimeChanged()"));
            Child<QAbstractButton>(*calendar, "btnOk")->click();
            QCOMPARE(rig.log.Take("Calendar"), "SgnCalendarOkBtnClick()");
            calendar->hide();
        }
        // The second opening reuses the first calendar instead of adding another child.
        QCOMPARE(rig->findChildren<YvTimeCalendar*>().size(), 1);
    }
};

YVGUI_TEST_MAIN(tst_TimeAxisKp)

#include "tst_TimeAxisKp.moc"
