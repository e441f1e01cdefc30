/*
 * Checks what the extended axis does differently from the base one, through the same kind of rig:
 * eased zooming about the centre, a label owned by the host, clicks on marks, indicators, height
 * scaling and tool widgets. Painting is judged by counting pixels of a colour set for the test,
 * and signals by the rig's log. Zooming and the host's label catch up through the event loop, so
 * those checks wait.
 */
#include "AxisRig.h"

#include <QLabel>

using namespace Test;
using namespace YVGUI;

using ExRig = RigOf<YvTimeAxisEx>;

class tst_TimeAxisEx : public QObject, TimeAxisTypes
{
    Q_OBJECT

private slots:
    void aNotchEasesThroughAGearAroundTheCentre()
    {
        ExRig rig;
        Wheel(rig.axis, {100, 10}, 1);
        Wheel(rig.axis, {100, 10}, 3);
        // With no tick before its end, the last one has all the steps to report.
        QTest::qSleep(1010);
        QTRY_COMPARE(rig->GetCurStep(), 1);
        QCOMPARE(rig.log.Take("Scale"), "sgnScaleValueChange(1)");
        // The view has shrunk to 6:00 to 18:00 around noon. Anchored at the pointer, pixel 100 or
        // 2:24, it would start at 1:12. The three further notches during the zoom add nothing.
        QCOMPARE(rig->PosToTime(0), At(6));

        rig->SetTimeAxisScale(-1);
        QTRY_COMPARE(rig->PosToTime(0) / kSecond, At(0) / kSecond);
    }

    void theHostsLabelFollowsTheCentreWhileItLives()
    {
        ExRig rig;
        auto* label = new QLabel(&rig.window);
        label->setGeometry(0, 120, 200, 20);
        rig->SetTimeLabel(label);
        rig->resize(800, rig->height());
        rig->UpdatePlayIndicator(At(13.5));
        QTRY_COMPARE(label->text(), "2023-11-15 13:30:00");
        // The label is centred on the 800-pixel axis, 400 - 200 / 2 = 300, and keeps the height
        // its owner gave it.
        QVERIFY(label->isVisible() && label->pos() == QPoint(300, 120));

        rig->EnterOperMode(ModeCut);
        QTRY_VERIFY(label->isHidden());
        // The axis does not own the label, so it may vanish at any time. Leaving the mode and
        // painting afterwards must not touch the deleted widget.
        delete label;
        rig->ExitOperMode();
        rig.Picture();
    }

    void everyMarkUnderThePointerIsReportedBesideTheRelease()
    {
        ExRig rig;
        rig->SetTagRegionShowEnable(true);
        rig->SetLockRegionShowEnable(true);
        rig->InsertTagInterval({At(9), At(9)});
        rig->InsertTagInterval({At(8), At(10)});
        rig->InsertLockInterval({At(8.1), At(10.1)});
        const int markY = rig->GetTimeRegionHeight() / 2;
        const QImage atRest = rig.Picture().copy(360, markY - 8, 30, 16);
        rig.ClickAt(375, markY);
        // Marks sit at the middle of their interval: both tags at 9:00, which gives one signal,
        // and the lock at 9:06, four pixels away. The release is reported as well, after the
        // marks.
        QCOMPARE(rig.log.Take("Mark|Release"),
                 "SignalMarkBtnClicked(9) SignalMarkBtnClicked(9.1) sgnMouseRelease(9,12)");
        QVERIFY(rig.Picture().copy(360, markY - 8, 30, 16) != atRest);
        QCOMPARE(rig.Pixel(375, 1), rig->GetSelectBorderColor());

        rig.Leave();
        QCOMPARE(rig.log.Take("Leave"), "sgnMouseLeave()");
        QCOMPARE(rig.Picture().copy(360, markY - 8, 30, 16), atRest);
    }

    void indicatorsTakeTheSecondColour()
    {
        ExRig rig;
        rig->InsertLevelColor(1, QVector<QColor>{Qt::blue, Qt::red});
        rig->InsertIndicatorList(1, {At(18), At(6), At(500)});
        // Two lines of 2 pixels by the play region's height plus 2; the time at hour 500 is
        // outside the view. Blue, the first colour, is not the one used.
        QCOMPARE(CountPixels(rig.Picture(), Qt::red, 0), 2 * 2 * (rig->GetPlayRegionHeight() + 2));
        QCOMPARE(rig.Pixel(251, 2), Qt::red);
        // No level has this number, yet the list of level 1 is cleared.
        rig->ClearIndicatorList(-1);
        QCOMPARE(CountPixels(rig.Picture(), Qt::red, 0), 0);
    }

    void scalingBelowOneLeavesNoRoomForLabels()
    {
        ExRig rig;
        rig->SetTimeFontColor(Qt::red);
        QVERIFY(CountPixels(rig.Picture(), Qt::red, 100) > 0);
        const int height = rig->sizeHint().height();
        rig->SetHeightScaled(0.5F);
        QCOMPARE(rig->sizeHint().height(), height / 2);
        QCOMPARE(CountPixels(rig.Picture(), Qt::red, 100), 0);
    }

    void toolWidgetsNeedLeaveThatCannotBeWithdrawn()
    {
        YvTimeAxisEx axis;
        axis.CreateLeftToolWidget(50);
        QVERIFY(!axis.GetLeftToolWidget());
        axis.SetIsSupportShowToolWgtInTimeBar(true);
        // Once given, the permission stays: this call has no effect and the widget below is
        // created.
        axis.SetIsSupportShowToolWgtInTimeBar(false);
        axis.CreateLeftToolWidget(50);
        QCOMPARE(axis.GetLeftToolWidget()->geometry(), QRect(0, axis.sizeHint().height() - 30, 50, 30));
    }
};

YVGUI_TEST_MAIN(tst_TimeAxisEx)

#include "tst_TimeAxisEx.moc"
