/*
 * Drives a base axis with wheel, click and drag events and checks it from outside: by the signals
 * the rig logged, by positions, and by pixels of its picture. Each test builds its own rig, so
 * nothing carries over between them. A rig starts with the day from 0:00 to 24:00 across 1000
 * pixels, so pixel 250 stands for 6:00 and 375 for 9:00. Zooming is awaited with QTRY_COMPARE,
 * which keeps the event loop running meanwhile.
 */
#include "AxisRig.h"

#include <YvGui/calendars/panels/YvTimeCalendar.h>

#include <QAbstractButton>
#include <QPainter>

using namespace Test;
using namespace YVGUI;

using BaseRig = RigOf<YvTimeAxis>;

class tst_TimeAxis : public QObject, TimeAxisTypes
{
    Q_OBJECT

private slots:
    void zoomingKeepsThePlayTimeAtTheCentre()
    {
        BaseRig rig;
        rig->UpdatePlayIndicator(At(12));
        Wheel(rig.axis, {100, 10}, 1);
        QTRY_COMPARE(rig->GetCurStep(), 1);
        QCOMPARE(rig->GetPlayIndicatorTime(), At(12));
        QVERIFY(rig.log.Take("Scale").endsWith("sgnScaleValueChange(1)"));

        rig->Scale(true);
        rig->OnChangeScaleSlot(2);
        QTRY_COMPARE(rig->GetCurStep(), 4);
    }

    void beforeAnyPlayTimeItZoomsAtThePointer()
    {
        BaseRig rig;
        // No play time has been set, so the zoom anchors at the pointer: pixel 250 must still read
        // 6:00, give or take 30 ms.
        Wheel(rig.axis, {250, 10}, 2);
        QTRY_COMPARE(rig->GetCurStep(), 2);
        QVERIFY(qAbs(rig->PosToTime(250) - At(6)) < 30);
    }

    void theWeekTableStartsFurtherIn()
    {
        BaseRig rig;
        rig->Init(At(0) + 600, At(24) + 600, true, true);
        QCOMPARE(rig->GetCurStep(), 5);
        // The 600 ms offset is less than a pixel, so the position comes out as 0, while the way
        // back returns the exact start.
        QCOMPARE(rig->TimeToPos(At(0)), 0);
        QCOMPARE(rig->PosToTime(0), At(0) + 600);
    }

    void aDragEndsOverAToolWidget()
    {
        BaseRig rig(true);
        rig->CreateLeftToolWidget(400);
        rig->CreateRightToolWidget(120);
        rig->setFixedHeight(rig->sizeHint().height());
        const int toolY = rig->GetTimeRegionHeight() + 10;
        QCOMPARE(rig->GetRightToolWidget()->geometry(), QRect(880, rig->GetTimeRegionHeight() - 4, 120, 30));
        rig.ClickAt(100, toolY);
        QCOMPARE(rig.log.Take(), "");

        rig->EnterOperMode(ModeMask);
        rig->InitMaskBorder(At(6), At(18));
        rig.Hold(250, 375);
        // The left border has gone from 6:00 to 9:00 and the button is now let go over the tool
        // widget. The interval must still be reported and the pressed state must end.
        rig.MoveTo(375, toolY);
        rig.Release();
        QCOMPARE(rig.log.Take("Mask"), "sgnMaskInterval(9,18)");
        QVERIFY(!rig->IsMousePressed());

        rig->Init(At(0), At(24), true);
        QCOMPARE(rig->minimumSizeHint().height(), rig->height());
    }

    void aClickOnAMarkIsAllThatIsReported()
    {
        BaseRig rig;
        const int markY = rig->GetTimeRegionHeight() / 2;
        rig->InsertTagInterval({At(9), At(9)});
        rig->InsertLockInterval({At(8), At(10)});
        rig.ClickAt(375, markY);
        QCOMPARE(rig.log.Take("Mark|Release"), "sgnMouseRelease(9,12)");

        rig->SetTagRegionShowEnable(true);
        rig->SetLockRegionShowEnable(true);
        // Three pixels off still hits the mark, and the signal carries the mark's 9:00, not the
        // pointer's 9:04. The tag and the middle of the lock coincide, and one signal is expected
        // for both.
        rig.ClickAt(378, markY);
        QCOMPARE(rig.log.Take("Mark|Release"), "SignalMarkBtnClicked(9)");

        rig->EnterOperMode(ModeMask);
        rig->InitMaskBorder(At(6), At(18));
        rig.Hold(250, 375);
        rig.MoveTo(375, markY);
        rig.Release();
        QCOMPARE(rig.log.Take("Mark|Mask"), "sgnMaskInterval(9,18)");
    }

    void aBubbleRangeStaysUnderAWeek()
    {
        BaseRig rig;
        rig->EnableBubbleDrag(true);
        rig->EnterOperMode(ModeBubble);
        rig->SetBubbleRange(At(-150), At(6));
        rig.MoveTo(100);
        QCOMPARE(rig->cursor().shape(), Qt::OpenHandCursor);
        // The end would land on 21:36, which is 171.6 hours after the start. It stops one second
        // short of 168 hours: -150 + 167.99972 = 17.99972.
        rig.Drag(250, 900);
        rig->SetBubbleRange(At(6), At(18));
        rig.Drag(246, 125);
        QCOMPARE(rig.log.Take("BubbleInterval|Changed"), "sgnBubbleInterval(-150,17.99972) sgnBubbleInterval(3,18)");
    }

    void locksWaitToBeMergedAndTagsMove()
    {
        BaseRig rig;
        QPixmap green(8, 8);
        green.fill(Qt::green);
        rig->SetTagCursor(green);
        rig->SetLockRegionColor(Qt::red);
        rig->InsertLock({At(6), At(9)});
        rig->InsertTag(1, At(3));
        rig->InsertTag(1, At(18));
        QVERIFY(rig.Pixel(300) != Qt::red && rig.Pixel(125, 5) != Qt::green);
        rig->SetMergedLockInfo();
        // The second insert under id 1 moved the tag to 18:00, pixel 750, so its 8-pixel picture
        // starts at 746.
        QVERIFY(rig.Pixel(300) == Qt::red && rig.Pixel(746, 2) == Qt::green);
        rig->ClearLock({At(6), At(9)});
        rig->ClearTag(1);
        QVERIFY(rig.Pixel(300) != Qt::red && rig.Pixel(746, 2) != Qt::green);

        rig->InsertLinkInterval({At(6), At(9)});
        rig->EnterOperMode(ModeLink);
        QCOMPARE(rig.Pixel(300), Qt::red);
    }

    void timeTextsStayInsideTheAxis()
    {
        BaseRig rig;
        rig->SetSelectBorderColor(Qt::red);
        QImage image(rig->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // This time lies left of the axis, so its text shows up in the first 20 pixels only if it
        // is pushed back inside.
        rig->DrawTimeText(painter, At(-5));
        QVERIFY(CountPixels(image.copy(0, rig->GetTimeRegionHeight(), 20, 40), Qt::red, 100) > 0);

        rig->EnterOperMode(ModeCut);
        rig.MoveTo(995);
        QVERIFY(CountPixels(rig.Picture().copy(780, 0, 180, 50), Qt::red, 100) > 50);
    }

    void theCalendarOpensAboveTheTimeAndIsReplacedAfterInit()
    {
        BaseRig rig;
        const auto open = [&rig] {
            rig.Picture();
            rig.ClickAt(500, rig->GetTimeRegionHeight() + 20);
        };
        open();
        const QPointer<YvTimeCalendar> first = rig->GetCalendar();
        QCOMPARE(rig.log.Take("Calendar|Press"), "SgnShowCalendar() sgnMousePress(12,12)");
        QVERIFY(first && first->isVisible() && !rig->IsMousePressed());
        const QPoint foot(first->x() + first->width() / 2, first->geometry().bottom() + 1);
        QVERIFY((foot - rig->mapToGlobal({500, rig->GetTimeRegionHeight() - 5})).manhattanLength() <= 1);

        // Init runs here inside a signal from the open calendar. The axis must let go of the
        // calendar without deleting it yet, since the button's click is still being handled; the
        // old one goes when the next opens.
        connect(rig.axis, &YvTimeAxis::SgnCalendarOkBtnClick, [&rig] { rig->Init(At(0), At(24), true); });
        Child<QAbstractButton>(*first, "btnOk")->click();
        FlushDeletes();
        QVERIFY(first && !rig->GetCalendar());
        first->hide();

        open();
        FlushDeletes();
        QVERIFY(!first && rig->GetCalendar());
        rig->GetCalendar()->hide();
        rig->SetCalendarEnable(false);
        rig.log.Take();
        open();
        QCOMPARE(rig.log.Take("Calendar"), "");
    }
};

YVGUI_TEST_MAIN(tst_TimeAxis)

#include "tst_TimeAxis.moc"
