// What holds for all three axes. Each test runs once for each of them.

#include "AxisRig.h"

#include <YvGui/theme/services/HostSettings.h>

#include <QDir>
#include <QLabel>
#include <QMetaProperty>
#include <QScopeGuard>
#include <QStyle>

using namespace Test;
using namespace YVGUI;

namespace {

// The values go through the global "variant" column as int and are cast back in CurrentVariant().
enum Variant { Base, Ex, Kp };

// Reads the row of initTestCase_data() that is running. Qt Test repeats each test function for
// each global row, so a test needs no loop over the axes.
Variant CurrentVariant()
{
    QFETCH_GLOBAL(int, variant);
    return static_cast<Variant>(variant);
}

// Picks the expected value for the axis whose turn it is. All three arguments are evaluated and
// must have one type.
template<typename Value>
Value ByVariant(Value base, Value ex, Value kp)
{
    return CurrentVariant() == Base ? base : (CurrentVariant() == Ex ? ex : kp);
}

/// Runs \a test on a rig with the axis whose turn it is.
template<typename Function>
void WithAxis(Function test)
{
    // Each call builds a fresh rig, so no state passes from one test or data row to the next. The
    // function is compiled for all three rigs, so it may use just what all three axes offer. A
    // failed check inside it returns from the function alone, not from the test that called
    // WithAxis().
    if (CurrentVariant() == Base) {
        RigOf<YvTimeAxis> rig;
        test(rig);
    } else if (CurrentVariant() == Ex) {
        RigOf<YvTimeAxisEx> rig;
        test(rig);
    } else {
        RigOf<YvTimeAxisKp> rig;
        test(rig);
    }
}

// Gets the axis class from a rig, also when given a reference such as decltype(rig) inside a
// generic lambda. Tests need it to name signals and nested types.
template<typename AnyRig>
using AxisOf = std::remove_pointer_t<decltype(std::declval<AnyRig>().operator->())>;

/// The instant that a local time with its offset, such as "2024-03-31T03:00:00+02:00", names.
qint64 Instant(const QString& text)
{
    // The offset in the text fixes the instant, so the result does not depend on the zone set at
    // the moment.
    return QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch();
}

QString LocalText(qint64 start, qint64 end)
{
    return Test::LocalText(start) + ".." + Test::LocalText(end);
}

/// Whether the instants that \a first and \a last name both fall, as the clock reads them, on the date that
/// \a first is written with: a row of days cannot then hold an answer an hour off.
bool OnItsDate(const QString& first, const QString& last)
{
    const QDate date = QDate::fromString(first.left(10), Qt::ISODate);
    // This reads the instant in the local zone, so InZone() has to be in force before OnItsDate()
    // is called.
    const auto dateAt = [](const QString& text) { return QDateTime::fromMSecsSinceEpoch(Instant(text)).date(); };
    return dateAt(first) == date && dateAt(last) == date;
}

/// Makes \a zone the local one until the guard it returns goes.
auto InZone(const QByteArray& zone)
{
    SetTimeZone(zone);
    // The guard sets UTC, not whatever zone was there before. The caller has to keep it in a
    // variable, or the zone would be gone again at the end of the statement.
    return qScopeGuard([] { SetTimeZone("UTC"); });
}

} // namespace

// QObject stands first among the bases because moc demands it. Unless a test calls Init with
// another span, 24 hours lie on 1000 pixels: one pixel is 0.024 hours, and x = 250, 500 and 750
// are 6, 12 and 18 o'clock. Expected times in the log follow from that scale.
class tst_TimeAxes : public QObject, TimeAxisTypes
{
    Q_OBJECT

private slots:
    // As the data function of initTestCase it fills the global table, whose rows multiply with
    // those of a test's own table.
    void initTestCase_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("base") << int(Base);
        QTest::newRow("Ex") << int(Ex);
        QTest::newRow("Kp") << int(Kp);
    }

    // Init has to bring back what the skin sets, over values the host has set before. The test
    // walks through all properties that the axis class itself declares and lists those still
    // without a usable value.
    void theSkinSetsWhatPaintingNeedsAfterEveryInit()
    {
        WithAxis([](auto& rig) {
            const QMetaObject* meta = rig->metaObject();
            // The axes derive straight from QWidget, so propertyOffset() below leaves out
            // QWidget's properties and nothing of the axis.
            QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
            rig->SetTimeRegionHeight(5);
            rig->SetPlayRegionColor(Qt::red);
            rig->Init(At(0), At(24), true);
            QCOMPARE(rig->sizeHint().height(), rig->height());

            QStringList unset;
            for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
                const QVariant value = meta->property(index).read(rig.axis);
                // A property counts as unset if it is no valid colour, no pixmap with content and
                // no number other than zero.
                if (!value.value<QColor>().isValid() && value.value<QPixmap>().isNull() && value.toInt() == 0)
                    unset << meta->property(index).name();
            }
            // playRegionColor is expected in this list although it was made red above: Init drops
            // that colour again.
            QCOMPARE(unset.join(' '),
                     QString("timeGraduReflectionColor playRegionColor") + ByVariant("", "", " baseBordeColor"));
        });
    }

    void layersFollowTheirDataAndColours()
    {
        WithAxis([](auto& rig) {
            rig->SetGraduLabelHeight(0);
            const QColor empty = rig->GetTimeRegionColor();
            // Level 2 covers pixels 0 to 250. The level 1 list comes unsorted and overlapping, and
            // together covers 3 to 9.6 hours, pixels 125 to 400.
            rig->InsertTimeInterval(2, {At(0), At(6)});
            rig->InsertTimeList(1, {{At(7.2), At(9.6)}, {At(3), At(8)}});
            rig->InsertLevelColor(1, QColor(Qt::blue));
            // Pixel 200 lies in both levels, but level 2 has no colour yet, so level 1 shows
            // through. Pixel 100 lies in level 2 alone and stays empty.
            QCOMPARE(rig.Pixel(200), Qt::blue);
            QCOMPARE(rig.Pixel(100), empty);

            rig->InsertLevelColor(2, QColor(Qt::red));
            // An invalid colour must not replace the red. The pixels then show level 2 over level
            // 1 up to 249, level 1 from 250 to 399, and the end at 400 left out.
            rig->InsertLevelColor(2, QColor());
            QCOMPARE((QList{rig.Pixel(249), rig.Pixel(250), rig.Pixel(399), rig.Pixel(400)}),
                     (QList<QColor>{Qt::red, Qt::blue, Qt::blue, empty}));

            rig->InsertIntelligentInterval(2, {At(18), At(19)});
            rig->InsertSummaryInterval(1, 9, {At(17), At(20)});
            // Init drops the recordings, so pixel 200 is empty, but keeps the colours and the
            // intelligent and summary intervals. Pixel 720 (17.28 hours) has the summary alone; at
            // 760 (18.24 hours) the intelligent interval lies over it.
            rig->Init(At(0), At(24), true);
            QCOMPARE((QList{rig.Pixel(200), rig.Pixel(720), rig.Pixel(760)}),
                     (QList<QColor>{empty, Qt::blue, Qt::red}));
            rig->ClearIntelligentInterval();
            QCOMPARE(rig.Pixel(760), Qt::blue);
            // With the level colours gone the bar takes the region colour. Setting that twice
            // shows that each change reaches the picture and no earlier drawing is kept.
            rig->ClearColor(-1);
            rig->SetTimeRegionColor(Qt::green);
            QCOMPARE(rig.Pixel(760), Qt::green);
            rig->SetTimeRegionColor(Qt::yellow);
            QCOMPARE(rig.Pixel(760), Qt::yellow);
        });
    }

    void aLoneSummaryPointStandsInTheBarsInEveryMode()
    {
        WithAxis([](auto& rig) {
            rig->InsertLevelColor(9, QColor(Qt::red));
            // The first number is the level of the span, the second that of the points in it. Just
            // level 9 has a colour, so of the span from 1 to 9 nothing is red but the point at 6
            // o'clock, near pixel 250.
            rig->InsertSummaryIntervalList(1, 9, {{At(1), At(9), {At(6)}}});
            for (const ModeType_e mode : {ModeNone, ModeBubble}) {
                rig->EnterOperMode(mode);
                rig->setFixedHeight(rig->sizeHint().height());
                // The bars start at a different height for each axis and mode, and the point
                // stands at their foot. Its six pixels must be all the red in the picture, so it
                // is neither cut off nor drawn twice.
                const int top = mode == ModeNone ? ByVariant(0, 3, 32) : ByVariant(32, 23, 32);
                const int foot = top + rig->GetPlayRegionHeight() - ByVariant(3, 0, 3);
                QCOMPARE(CountPixels(rig.Picture(), Qt::red, 0), 6);
                QCOMPARE(rig.Pixel(251, foot - 1), Qt::red);
                QCOMPARE(rig.Pixel(251, foot - 2), Qt::red);
            }
        });
    }

    void onlySingleInsertsCloseSmallGaps()
    {
        WithAxis([](auto& rig) {
            typename AxisOf<decltype(rig)>::IntervalType limits(1, 2);
            // An interval without length is not stored: GetTimeIntervalLimit() finds nothing and
            // leaves the caller's 1 and 2 as they were.
            rig->InsertTimeInterval(1, {5, 5});
            rig->GetTimeIntervalLimit(limits);
            QCOMPARE(limits.end, 2);

            // The gap from 2000 to 3000 is exactly 1000 ms and closes on two of the axes, so that
            // 2500 counts as recorded; Ex leaves it open. The gap from 4000 to 5001 is one
            // millisecond longer and stays open on all.
            rig->InsertTimeInterval(1, {1000, 2000});
            rig->InsertTimeInterval(1, {3000, 4000});
            rig->InsertTimeInterval(1, {5001, 6000});
            // This gap is only 500 ms, but it comes from a list, and lists are taken as given.
            rig->InsertTimeList(1, {{6500, 7000}});
            rig->InsertTimeInterval(2, {500, 600});
            QCOMPARE(rig->TimeContained(2500), ByVariant(true, false, true));
            QVERIFY(rig->TimeContained(4000) && !rig->TimeContained(4500) && !rig->TimeContained(6200));
            // The limits span all levels: the start comes from level 2, the end from the list in
            // level 1.
            rig->GetTimeIntervalLimit(limits);
            QVERIFY(limits.start == 500 && limits.end == 7000);
        });
    }

    void aDoubleClickSeeksOnRecordingsAndInTheFuture()
    {
        WithAxis([](auto& rig) {
            rig->InsertTimeInterval(1, {At(10), At(11)});
            // x = 100 is 2.4 o'clock, a past time without a recording, and gives no signal. x =
            // 440 is 10.56, inside the recording from 10 to 11.
            rig.DoubleClickAt(100);
            rig.DoubleClickAt(440);
            QCOMPARE(rig.log.Take("DbClicked"), "sgnTimeDbClicked(10.56)");

            rig->EnterOperMode(ModeMask);
            rig.DoubleClickAt(440);
            QCOMPARE(rig.log.Take("DbClicked"), "");

            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // The view now starts at the present, so x = 100 lies 2.4 hours ahead. No recording is
            // needed there, and the mask mode entered before Init no longer holds the signal back.
            rig->Init(now, now + 24 * kHour, true);
            rig.DoubleClickAt(100);
            QCOMPARE(rig.log.Take("DbClicked").count("sgn"), 1);
        });
    }

    void aDragPansReportsTheDayOnceAndSeeksAtTheEnd()
    {
        WithAxis([](auto& rig) {
            rig->UpdatePlayIndicator(At(12));
            // A click without movement reports the time under the mouse (6) and that of the play
            // line (12), but no change of the play line.
            rig.ClickAt(250);
            QCOMPARE(rig.log.Take("Press|Release|Changed"), "sgnMousePress(6,12) sgnMouseRelease(6,12)");

            // 100 pixels to the right move the view 2.4 hours back, so the play line goes from 12
            // to 9.6. While the button is down the host's update to 13 is ignored, or playback
            // would pull the view from under the mouse.
            rig.Hold(200, 300);
            rig->UpdatePlayIndicator(At(13));
            QVERIFY(rig->IsMousePressed());
            QCOMPARE(rig->GetPlayIndicatorTime(), At(9.6));
            rig.Release();
            // The view now starts at -2.4 hours, in the day before, which is reported as -24 hours
            // to one second before midnight (1/3600 = 0.0002777778). The release at x = 300 reads
            // -2.4 + 7.2 = 4.8.
            QCOMPARE(rig.log.Take("Beyond|Changed|Release"),
                     "sgnProgressBarBeyondOneDay(-24,-0.0002777778) sgnPlayIndicatorValueChanged(9.6) "
                     "sgnMouseRelease(4.8,9.6)");

            rig->UpdatePlayIndicator(At(13));
            QCOMPARE(rig->GetPlayIndicatorTime(), At(13));
            // With the play indicator hidden, a drag reports neither its steps nor a new play
            // time.
            rig->ShowPlayIndicator(false);
            rig.Drag(200, 300);
            QCOMPARE(rig.log.Take("Changed|DragMove"), "");
        });
    }

    void eachReportsTheStepsOfADragInItsOwnOrder()
    {
        WithAxis([](auto& rig) {
            rig.MoveTo(200);
            rig.Press();
            rig.log.Take();
            rig.MoveTo(190);
            rig.MoveTo(180);
            // Each step of 10 pixels adds 0.24 hours to the play line: 12.24, then 12.48. The time
            // under the mouse stays 4.8 because the view moves along: at x = 190 it is 0.24 +
            // 4.56.
            QCOMPARE(rig.log.Take("Mouse"), ByVariant("sgnMouseDragMove(12.24) sgnMouseDragMove(12.48)",
                                                      "sgnMouseMove(4.8) sgnMouseDragMove(12.24) sgnMouseMove(4.8)",
                                                      "sgnMouseDragMove(12.48) sgnMouseLeave()"));
            rig.Release();
        });
    }

    void aFlingGlidesUntilItRestsOrIsCaught()
    {
        WithAxis([](auto& rig) {
            rig.Fling();
            // Base does not glide, so its drag is over with the release. The other two count as
            // pressed until the glide ends.
            QCOMPARE(rig->IsMousePressed(), ByVariant(false, true, true));
            if (CurrentVariant() == Base)
                return;

            const qint64 released = rig->GetPlayIndicatorTime();
            rig.log.Take();
            // Runs the event loop until the glide has come to rest. The fling went to the right,
            // so the play time must have gone on falling after the release, with one report of the
            // change for the whole glide.
            QTRY_VERIFY(!rig->IsMousePressed());
            QVERIFY(rig->GetPlayIndicatorTime() < released);
            const QString reports = rig.log.Take("Changed|Beyond");
            QCOMPARE(reports.count("Changed"), 1);
            QVERIFY(CurrentVariant() == Ex || !reports.contains("Beyond"));

            rig.Fling();
            // A click during the glide stops it at once, without waiting for it to run out.
            rig.ClickAt(700);
            QVERIFY(!rig->IsMousePressed());
        });
    }

    void twoClicksPickARange_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("commit");
        QTest::newRow("lock") << int(ModeLock) << "sgnLockInterval";
        QTest::newRow("cut") << int(ModeCut) << "sgnCutInterval";
        QTest::newRow("tag") << int(ModeTag) << "sgnTagInterval";
        QTest::newRow("share") << int(ModeShare) << "sgnShareInterval";
        QTest::newRow("section") << int(ModeSection) << "sgnSectionInterval";
        QTest::newRow("arrow cut") << int(ModeArrowCut) << "sgnCutInterval";
        QTest::newRow("case") << int(ModeLinkCase) << "sgnLinkCaseInterval";
        QTest::newRow("clip") << int(ModeVideoClip) << "sgnVideoClipInterval";
        QTest::newRow("link") << int(ModeLink) << "sgnLinkInterval";
    }

    void twoClicksPickARange()
    {
        WithAxis([](auto& rig) {
            QFETCH(int, mode);
            QFETCH(QString, commit);
            // Ex commits a link pick with the signal of a cut.
            if (mode == ModeLink && CurrentVariant() == Ex)
                commit = "sgnCutInterval";

            Warnings warnings;
            // Entering the current mode again succeeds, while changing straight to another mode is
            // refused.
            QVERIFY(rig->EnterOperMode(ModeType_e(mode)) && rig->EnterOperMode(ModeType_e(mode)));
            QVERIFY(!rig->EnterOperMode(ModeMask));
            rig.ClickAt(500);
            // The comparison with ModeSection relies on the order of the enumerators: modes up to
            // it have a cursor of their own drawing.
            QCOMPARE(rig->cursor().shape(),
                     mode <= ModeSection
                         ? Qt::BitmapCursor
                         : (mode == ModeLink && CurrentVariant() == Ex ? Qt::PointingHandCursor : Qt::ArrowCursor));
            rig.ClickAt(250);
            // The first click opens the pick at 12. The second gives 6, so the signal carries
            // anchor 12 and other end 6 but the sorted interval 6..12, and the commit comes after
            // the switch.
            QCOMPARE(rig.log.Take("Select|Interval"), "sgnSelectSwitch(true,false,12,12,12..12) "
                                                          + QString(mode == ModeLink ? "" : "sgnSelectChanged(6) ")
                                                          + "sgnSelectSwitch(false,true,12,6,6..12) " + commit
                                                          + "(6..12)");

            // A third click starts a new pick, which the right button calls off: both flags are
            // false, the times are empty, and neither a commit nor a release is reported.
            rig.ClickAt(750);
            rig.log.Take();
            rig.ClickAt(750, -1, Qt::RightButton);
            QCOMPARE(rig.log.Take("Select|Interval|Release"), "sgnSelectSwitch(false,false,none,none,none..none)");
            QCOMPARE(warnings.Take(), "");
        });
    }

    void theHostCanDriveSnapAndShowAPick()
    {
        WithAxis([](auto& rig) {
            rig->SetSelectRegionColor(Qt::red);
            // Outside a pick mode the host's pick is ignored.
            rig->SelectSwitch(true, At(1), At(2));
            QVERIFY(!rig->GetinvOper().valid());

            rig->EnterOperMode(ModeCut);
            // The host opens a pick from 6 to 7 and moves its end to 9. The pick is still open, so
            // ClearCurrentOperInterval() leaves it alone: pixel 300 (7.2 hours) is filled and the
            // border stands at 375 (9 hours).
            rig->SelectSwitch(true, At(6), At(7));
            rig->SelectChange(At(9));
            rig->ClearCurrentOperInterval();
            QCOMPARE(rig.Pixel(300), Qt::red);
            QCOMPARE(rig.Pixel(375), rig->GetSelectBorderColor());

            // The slot runs inside the signal, before the commit goes out. The click at 10.56 is
            // thus rounded up to 11 in time for sgnCutInterval.
            connect(rig.axis, &AxisOf<decltype(rig)>::sgnSelectSwitch, [&rig] { rig->Change2Integer(0); });
            rig.ClickAt(440);
            QCOMPARE(rig.log.Take("Interval"), "sgnCutInterval(6..11)");
            // Now that the pick is finished, the same call does remove it.
            rig->ClearCurrentOperInterval();
            QVERIFY(rig.Pixel(300) != Qt::red);
        });
    }

    void storedLocksShowInTheirMode()
    {
        WithAxis([](auto& rig) {
            rig->SetLockRegionColor(Qt::red);
            // The two locks overlap from 8 to 9 and are kept apart, not merged. After the first is
            // cleared, pixel 300 (7.2 hours) is free, but 350 (8.4 hours) is still covered by the
            // second.
            rig->InsertLockInterval({At(6), At(9)});
            rig->InsertLockInterval({At(8), At(11)});
            QVERIFY(rig.Pixel(300) != Qt::red);
            rig->EnterOperMode(ModeLock);
            QCOMPARE(rig.Pixel(300), Qt::red);
            rig->ClearLockInterval({At(6), At(9)});
            QVERIFY(rig.Pixel(300) != Qt::red && rig.Pixel(350) == Qt::red);
        });
    }

    void maskBordersStayInsideTheirLimitsAndApart()
    {
        WithAxis([](auto& rig) {
            // Mask borders can be set in mask mode alone; before that the call returns false and
            // changes nothing here.
            QVERIFY(!rig->InitMaskBorder(At(6), At(18)));
            rig->EnterOperMode(ModeMask);
            QVERIFY(rig->InitMaskBorder(At(6), At(18)));
            // The right border is at pixel 750. Three pixels beside it still count as a hit for
            // Ex, but not for the other two.
            QCOMPARE(rig->IsMaskRightHover(rig->PosToTime(753)), ByVariant(false, true, false));
            rig.MoveTo(250);
            QCOMPARE(rig->cursor().shape(), Qt::SizeHorCursor);

            rig.Hold(250, 375);
            // While a border is held, GetinvOper() spans the way it has gone, from 6 to 9, and not
            // the masked range from 9 to 18.
            QCOMPARE(rig->GetinvOper().interval(), 3 * kHour);
            // 200 and 800 are 4.8 and 19.2 o'clock, outside the limits of 6 and 18. Such moves are
            // passed over rather than clamped, so the release still reports 9.
            rig.MoveTo(200);
            rig.MoveTo(800);
            rig.Release();
            rig.Drag(750, 500);
            QCOMPARE(rig.log.Take("Mask"), "sgnMaskInterval(9,18) sgnMaskInterval(9,12)");
            QVERIFY(!rig->GetinvOper().valid());

            // The right border is one millisecond past 12, and the left one is dragged to 12. It
            // stops a second short of the right one, at 11.99972. The view has not moved with any
            // of these drags.
            rig->InitMaskBorder(At(6), At(12) + 1);
            rig.Drag(250, 500);
            QCOMPARE(rig.log.Take("Mask"), "sgnMaskInterval(11.99972,12)");
            QCOMPARE(rig->GetPlayIndicatorTime(), At(12));
        });
    }

    void modesOpenABandThatOutlastsARestyling()
    {
        WithAxis([](auto& rig) {
            const int time = rig->GetTimeRegionHeight();
            const int height = rig->height();
            rig->InsertLevelColor(1, QColor(Qt::red));
            rig->InsertTimeInterval(1, {At(0), At(24)});
            const int barTop = ByVariant(0, 3, 32);
            QCOMPARE(rig.Pixel(300, barTop + 2), Qt::red);

            rig->EnterOperMode(ModeMask);
            // The band pushes the bars down, so a row just below their old top is no longer red.
            QVERIFY(rig.Pixel(300, barTop + 2) != Qt::red);
            QCOMPARE(rig->height(), height + ByVariant(0, 7, 0));
            // A new style sheet makes Qt polish the widgets again, which sets the skin's heights
            // anew. The 7 extra pixels of the mode must survive that, and must not be added twice.
            rig.window.setStyleSheet("QFrame { color: red; }");
            QCOMPARE(rig->GetTimeRegionHeight(), time + 7);
            rig->ExitOperMode();
            QCOMPARE(rig->GetTimeRegionHeight(), time);

            rig->EnterOperMode(ModeBubble);
            rig->ExitOperMode();
            // After bubble mode, Ex returns to its earlier height, while the others take the
            // height of the play region.
            QCOMPARE(rig->GetTimeRegionHeight(),
                     ByVariant(rig->GetPlayRegionHeight(), time, rig->GetPlayRegionHeight()));
            QCOMPARE(rig->GetUtilRegionHeight(), ByVariant(16, 16, 32));
        });
    }

    void bubblesReachThePictureOnlyInTheirMode()
    {
        WithAxis([](auto& rig) {
            QPixmap red(20, 20);
            red.fill(Qt::red);
            rig->SetBubbleSelectedIcon(red);
            const BubbleInfoMap bubbles{{7, {At(6), true, true}}};
            rig->UpdateBubbleInfo(bubbles);
            rig->EnterOperMode(ModeBubble);
            // Bubbles handed over before the mode is entered do not show; the host has to send
            // them again once in the mode.
            QCOMPARE(CountPixels(rig.Picture(), Qt::red), 0);

            rig->UpdateBubbleInfo(bubbles);
            // The bubble's time is at pixel 250. Two axes centre the 20-pixel icon on it (250 - 10
            // = 240), Ex starts it there. The pixels left of the corner and above it prove that
            // this is the corner.
            const QPoint corner(ByVariant(240, 250, 240), ByVariant(14, 5, 14));
            QCOMPARE(rig.Pixel(corner.x(), corner.y()), Qt::red);
            QVERIFY(rig.Pixel(corner.x() - 1, corner.y()) != Qt::red
                    && rig.Pixel(corner.x(), corner.y() - 1) != Qt::red);
        });
    }

    void theSeekButtonTakesClicksButNotTheEndOfADrag()
    {
        const QTemporaryDir folder;
        // Declared after the folder, the guard runs first, so the working directory is left before
        // the folder is deleted. The skin is looked up relative to the working directory.
        const auto restore = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
        QDir(folder.path()).mkpath("Skin/V/PlaybackUI");
        QDir::setCurrent(folder.path());
        WriteFile("Skin/V/PlaybackUI/seek.svg", "<svg width='4' height='4'><path d='M0 0h4v4h-4z' fill='red'/></svg>");
        SetSkinVersion("V");

        WithAxis([](auto& rig) {
            rig->SetVelk5Enable(true);
            // Enabling the button is not enough: it appears with the first recording. The 4-pixel
            // drawing is scaled to 16 by 16.
            QCOMPARE(CountPixels(rig.Picture(), Qt::red), 0);
            rig->InsertTimeInterval(1, {At(1), At(2)});
            QCOMPARE(CountPixels(rig.Picture(), Qt::red), 16 * 16);

            // The button stands to the right of the play time, which is centred on 500, so x
            // depends on the width of that text in the current font. The 8 in y is half the icon's
            // height.
            const int x = 513 + rig->fontMetrics().horizontalAdvance("2023-11-15 12:00:00") / 2;
            const int y = ByVariant(rig->GetTimeRegionHeight(), rig->GetTimeRegionHeight(), 0) + 8;
            rig.ClickAt(x, y);
            // The button swallows the click: the axis reports no press and no release of its own.
            QCOMPARE(rig.log.Take("Seek|Press|Release"), "SignalSeekTimeBtnClicked()");

            // A drag of 100 pixels ends over the button. The release then belongs to the drag and
            // reports 12 - 2.4 = 9.6, not a click on the button.
            rig.Hold(x - 100, x);
            QCOMPARE(rig->cursor().shape(), Qt::IBeamCursor);
            rig.MoveTo(x, y);
            QVERIFY(rig->MouseInSeekBtn({x, y}));
            rig.Release();
            QCOMPARE(rig.log.Take("Seek|Changed"), "sgnPlayIndicatorValueChanged(9.6)");
            QVERIFY(!rig->IsMousePressed());
        });
    }

    void thePlayLineShowsInAPickOnlyOnRequest()
    {
        WithAxis([](auto& rig) {
            const QColor line = Token("timeaxis-text");
            rig->SetGraduLabelHeight(0);
            QCOMPARE(rig.Pixel(500), line);
            rig->EnterOperMode(ModeCut);
            QVERIFY(rig.Pixel(500) != line);
            // The attribute is set by number and asked for by name, which ties
            // AttrAlwaysShowTimeText to the value 32.
            rig->setAttribute(StateAttribute(32));
            QVERIFY(rig->testAttibute(AttrAlwaysShowTimeText));
            QCOMPARE(rig.Pixel(500), line);
        });
    }

    void withoutGearsTheViewStandsStill()
    {
        WithAxis([](auto& rig) {
            // The false turns the gears off. The view is fixed at 8 to 80 hours, with its middle
            // at 44, and neither drag, wheel nor the host's play time may move it.
            rig->Init(At(8), At(80), false);
            rig->SetFormat(86400, 1, "dd");
            rig.Drag(200, 300);
            Wheel(rig.axis, {200, 10}, 1);
            rig->UpdatePlayIndicator(At(1));
            QCOMPARE(rig->GetPlayIndicatorTime(), At(44));

            // Days are counted from the start.
            rig.Leave();
            rig->EnterOperMode(ModeArrowCut);
            rig->SetTimeGraduColor(Qt::red);
            // 72 hours on 1000 pixels put the first day mark at 24 / 72, pixel 333. Counted from
            // midnight it would stand at 16 / 72, pixel 222.
            QCOMPARE(rig.Pixel(333, ByVariant(6, 6, 36)), Qt::red);
        });
    }

    void oddSpansAndFormatsPaintWithoutComplaint()
    {
        WithAxis([](auto& rig) {
            Warnings warnings;
            // An empty span, a reversed one and one of a single millisecond: cases in which
            // scaling time to pixels divides by zero, by a negative number, or gives huge
            // positions for intervals that reach far outside.
            for (const qint64 end : {At(0), At(-1), At(0) + 1}) {
                rig->Init(At(0), end, false);
                rig->InsertLevelColor(1, QColor(Qt::red));
                rig->InsertTimeList(1, {{0, At(900)}, {At(1000), At(950)}});
                rig->InsertLockInterval({1, At(900)});
                rig->EnterOperMode(ModeLock);
                rig->SelectSwitch(true, 1, At(900));
                rig.ClickAt(100);
                // Just the span of positive length shows the recording; for the other two the bar
                // stays bare.
                QCOMPARE(rig.Pixel(700) == rig->GetTimeRegionColor(), end <= At(0));
            }
            rig->Init(At(0), At(0), false);
            // Without a length there is no scale, and each time maps to 0 here instead of a
            // division by zero.
            QCOMPARE(rig->TimeToPos(At(1)), 0);

            rig->Init(At(0), At(24), false);
            // Zero and negative steps must not make the drawing of the marks loop for ever or
            // divide by zero. 2000 small marks are more than there are pixels, and INT_MAX seconds
            // no longer fit an int once turned into milliseconds.
            for (const auto& [seconds, minor] : {std::pair(0, 4), {60, 0}, {-60, 4}, {1, 2000}, {INT_MAX, 1}}) {
                rig->SetFormat(seconds, minor, "hh");
                rig.Picture();
            }
            QCOMPARE(warnings.Take(), "");
        });
    }

    void anOpenEndedRecordingShowsAtTheEarliestTimes()
    {
        WithAxis([](auto& rig) {
            rig->InsertLevelColor(1, QColor(Qt::red));
            rig->InsertTimeInterval(1, {0, std::numeric_limits<qint64>::max()});
            // Half a view subtracted from the smallest qint64 would overflow. The view stops with
            // its left edge at time 0 instead, and a recording that ends at the largest qint64 is
            // still drawn.
            rig->UpdatePlayIndicator(std::numeric_limits<qint64>::min());
            QCOMPARE(rig->PosToTime(0), 0);
            QCOMPARE(rig.Pixel(300), Qt::red);
        });
    }

    void aDragIntoAnotherDayReportsAllOfThatDate_data()
    {
        // Each row names the first and the last second of a date with the offset in force at that
        // moment. The two offsets differ where the clock changes during the day, so adding 24
        // hours to the start would miss the end.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("Berlin, 23 hours") << QByteArray("Europe/Berlin") << "2024-03-31T00:00:00+01:00"
                                          << "2024-03-31T23:59:59+02:00";
        QTest::newRow("Berlin, 25 hours") << QByteArray("Europe/Berlin") << "2024-10-27T00:00:00+02:00"
                                          << "2024-10-27T23:59:59+01:00";
        QTest::newRow("New York, 23 hours") << QByteArray("America/New_York") << "2024-03-10T00:00:00-05:00"
                                            << "2024-03-10T23:59:59-04:00";
        QTest::newRow("New York, 25 hours") << QByteArray("America/New_York") << "2024-11-03T00:00:00-04:00"
                                            << "2024-11-03T23:59:59-05:00";
        QTest::newRow("Lord Howe, 23.5 hours") << QByteArray("Australia/Lord_Howe") << "2024-10-06T00:00:00+10:30"
                                               << "2024-10-06T23:59:59+11:00";
        QTest::newRow("Lord Howe, 24.5 hours") << QByteArray("Australia/Lord_Howe") << "2024-04-07T00:00:00+11:00"
                                               << "2024-04-07T23:59:59+10:30";
        // The clock jumps from 00:00 to 01:00, so the date begins at 01:00.
        QTest::newRow("Sao Paulo, without a midnight") << QByteArray("America/Sao_Paulo") << "2018-11-04T01:00:00-02:00"
                                                       << "2018-11-04T23:59:59-02:00";
        // At midnight the clock goes back to 23:00. The date ends with the second 23:59:59, the
        // one at -03:00.
        QTest::newRow("Sao Paulo, its last hour twice")
            << QByteArray("America/Sao_Paulo") << "2019-02-16T00:00:00-02:00"
            << "2019-02-16T23:59:59-03:00";
        // 30 December 2011 does not exist here, so the second after this row's end already belongs
        // to the 31st.
        QTest::newRow("Apia, before the date it skipped") << QByteArray("Pacific/Apia") << "2011-12-29T00:00:00-10:00"
                                                          << "2011-12-29T23:59:59-10:00";
        QTest::newRow("Apia, after it") << QByteArray("Pacific/Apia") << "2011-12-31T00:00:00+14:00"
                                        << "2011-12-31T23:59:59+14:00";
        // 00:00 comes twice on this date, and the day starts with the first, at -04:00.
        QTest::newRow("Havana, its midnight twice") << QByteArray("America/Havana") << "2022-11-06T00:00:00-04:00"
                                                    << "2022-11-06T23:59:59-05:00";
        QTest::newRow("Amman, its midnight twice") << QByteArray("Asia/Amman") << "2021-10-29T00:00:00+03:00"
                                                   << "2021-10-29T23:59:59+02:00";
        QTest::newRow("Monrovia, from the end of a gap of 44.5 minutes")
            << QByteArray("Africa/Monrovia") << "1972-01-07T00:44:30Z"
            << "1972-01-07T23:59:59Z";
        // Kazakhstan and Sudan moved their standard time back an hour at midnight, so that the last hour of the
        // day before came twice, both times outside daylight saving.
        QTest::newRow("Almaty, its last hour twice") << QByteArray("Asia/Almaty") << "2024-02-29T00:00:00+06:00"
                                                     << "2024-02-29T23:59:59+05:00";
        QTest::newRow("Almaty, the day after") << QByteArray("Asia/Almaty") << "2024-03-01T00:00:00+05:00"
                                               << "2024-03-01T23:59:59+05:00";
        QTest::newRow("Khartoum, the day after") << QByteArray("Africa/Khartoum") << "2017-11-01T00:00:00+02:00"
                                                 << "2017-11-01T23:59:59+02:00";
    }

    void aDragIntoAnotherDayReportsAllOfThatDate()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const auto restore = InZone(zone);
        // Stops the row early if the zone data of this system does not know the change, before the
        // axis could be blamed for it.
        QVERIFY(OnItsDate(first, last));
        const qint64 dayStart = Instant(first);
        const qint64 nextDayStart = Instant(last) + kSecond;

        WithAxis([&](auto& rig) {
            QStringList days;
            connect(rig.axis, &AxisOf<decltype(rig)>::sgnProgressBarBeyondOneDay,
                    [&days](qint64 start, qint64 end) { days << LocalText(start, end); });
            // Three hours of the evening before, then a drag to later times across midnight; and from the
            // morning after, to earlier times.
            rig->Init(dayStart - 4 * kHour, dayStart - kHour, true);
            // The axis shows 3 hours on 1000 pixels, so 700 pixels are 2.1 hours. The view goes
            // from 4..1 hours before the day to 1.9 before..1.1 after its start: its right edge
            // enters the date, and that is what counts. In the drag the other way it is the left
            // edge.
            rig.Drag(900, 200);
            rig->Init(nextDayStart + kHour, nextDayStart + 4 * kHour, true);
            rig.Drag(100, 800);
            QCOMPARE(days, QStringList({first + ".." + last, first + ".." + last}));

            // Out of that date, which the axis first takes as the one it shows, into either neighbour.
            rig->Init(nextDayStart - 4 * kHour, nextDayStart - kHour, true);
            rig.Drag(900, 200);
            rig->Init(dayStart + kHour, dayStart + 4 * kHour, true);
            rig.Drag(100, 800);
            QCOMPARE(days.size(), 4);
            // The rows do not give the far ends of the neighbouring dates, so just the end that
            // borders on this date is checked.
            QCOMPARE(days[2].section("..", 0, 0), LocalText(nextDayStart));
            QCOMPARE(days[3].section("..", 1), LocalText(dayStart - kSecond));
        });
    }

    void snappingToDaysGivesTheWholeDateFromEachOfItsHours_data()
    {
        // Uses the same dates again, then adds one to them.
        aDragIntoAnotherDayReportsAllOfThatDate_data();
        // No axis pans beyond 2038, but a pick may lie there. Qt 5 takes 2037's rules for later years: here,
        // the first Sunday of November.
        QTest::newRow("Havana after 2037") << QByteArray("America/Havana") << "2040-11-01T00:00:00-04:00"
                                           << "2040-11-01T23:59:59-05:00";
    }

    void snappingToDaysGivesTheWholeDateFromEachOfItsHours()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const auto restore = InZone(zone);
        QVERIFY(OnItsDate(first, last));
        const QString nextDay = LocalText(Instant(last) + kSecond);

        WithAxis([&](auto& rig) {
            rig->EnterOperMode(ModeCut);
            QStringList wrong;
            const auto snapped = [&rig](qint64 anchor, qint64 other) {
                // Sets a finished pick, which Change2Integer(1) then widens to whole days. The
                // anchor stays where it is and the other end moves.
                rig->SelectSwitch(false, anchor, other);
                rig->Change2Integer(1);
                const auto pick = rig->GetinvOper();
                return LocalText(pick.start, pick.end);
            };
            // The first instant, one in each hour after it, and the last second, asked in turn, so that an
            // answer that depends on what was asked before shows too.
            QList<qint64> times;
            // Steps in real hours, not clock hours: a date of 23 hours gives 23 times and one of
            // 25 hours gives 25, each with the last second added.
            for (qint64 time = Instant(first); time < Instant(last); time += kHour)
                times << time;
            times << Instant(last);
            for (const qint64 time : times) {
                // With the anchor a second later, the pick opens downwards and its start goes to
                // the start of the date. With the anchor a second earlier it opens upwards, to the
                // start of the next date; a time exactly at the day's start also moves on by a
                // whole day.
                const QString down = snapped(time + kSecond, time);
                const QString up = snapped(time - kSecond, time);
                if (down != first + ".." + LocalText(time + kSecond)
                    || up != LocalText(time - kSecond) + ".." + nextDay)
                    wrong << LocalText(time) + ": " + down + ", " + up;
            }
            // The failures are collected and compared at the end, so one run shows all the hours
            // that are wrong.
            QCOMPARE(wrong.join('\n'), "");
        });
    }

    void snappingGivesWholeLocalHoursAndDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("snapped");
        // A pick whose end is its anchor widens to the start of the hour or day; any other, to the next one.
        QTest::newRow("hour, up across a half-hour gap")
            << QByteArray("Australia/Lord_Howe") << 0 << "2024-10-06T01:10:00+10:30"
            << "2024-10-06T01:45:00+10:30"
            << "2024-10-06T01:10:00+10:30..2024-10-06T03:00:00+11:00";
        // At 02:00 the clock goes back to 01:30, so the next full hour it shows is 02:00 at
        // +10:30, 45 minutes after 01:45 at +11:00.
        QTest::newRow("hour, up into a repeated half hour")
            << QByteArray("Australia/Lord_Howe") << 0 << "2024-04-07T01:10:00+11:00"
            << "2024-04-07T01:45:00+11:00"
            << "2024-04-07T01:10:00+11:00..2024-04-07T02:00:00+10:30";
        // The clock jumps from 02:00 to 02:30. No 02:00 was ever shown, so the last full hour
        // before 02:40 is 01:00.
        QTest::newRow("hour, down across a half-hour gap")
            << QByteArray("Australia/Lord_Howe") << 0 << "2024-10-06T03:10:00+11:00"
            << "2024-10-06T02:40:00+11:00"
            << "2024-10-06T01:00:00+10:30..2024-10-06T03:10:00+11:00";
        // 01:40 here is in the second pass, which began at 01:30. 01:00 came just in the first, at
        // +11:00.
        QTest::newRow("hour, down from a repeated half hour")
            << QByteArray("Australia/Lord_Howe") << 0 << "2024-04-07T02:10:00+10:30"
            << "2024-04-07T01:40:00+10:30"
            << "2024-04-07T01:00:00+11:00..2024-04-07T02:10:00+10:30";
        QTest::newRow("hour, up across a gap of an hour")
            << QByteArray("Europe/Berlin") << 0 << "2024-03-31T01:10:00+01:00"
            << "2024-03-31T01:30:00+01:00"
            << "2024-03-31T01:10:00+01:00..2024-03-31T03:00:00+02:00";
        // After the first 02:30 the next full hour is 02:00 once more, now at +01:00, not 03:00.
        QTest::newRow("hour, up into a repeated hour")
            << QByteArray("Europe/Berlin") << 0 << "2024-10-27T02:10:00+02:00"
            << "2024-10-27T02:30:00+02:00"
            << "2024-10-27T02:10:00+02:00..2024-10-27T02:00:00+01:00";
        QTest::newRow("day, up across a date that never was")
            << QByteArray("Pacific/Apia") << 1 << "2011-12-29T10:00:00-10:00"
            << "2011-12-29T13:45:00-10:00"
            << "2011-12-29T10:00:00-10:00..2011-12-31T00:00:00+14:00";
        QTest::newRow("day, up to a date without a midnight")
            << QByteArray("America/Sao_Paulo") << 1 << "2018-11-03T10:00:00-03:00"
            << "2018-11-03T13:00:00-03:00"
            << "2018-11-03T10:00:00-03:00..2018-11-04T01:00:00-02:00";
        QTest::newRow("day, down on a date without a midnight")
            << QByteArray("America/Sao_Paulo") << 1 << "2018-11-04T13:00:00-02:00"
            << "2018-11-04T10:00:00-02:00"
            << "2018-11-04T01:00:00-02:00..2018-11-04T13:00:00-02:00";
    }

    void snappingGivesWholeLocalHoursAndDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, unit);
        QFETCH(QString, anchor);
        QFETCH(QString, other);
        const auto restore = InZone(zone);
        WithAxis([&](auto& rig) {
            rig->EnterOperMode(ModeCut);
            rig->SelectSwitch(false, Instant(anchor), Instant(other));
            rig->Change2Integer(unit);
            const auto pick = rig->GetinvOper();
            QTEST(LocalText(pick.start, pick.end), "snapped");
        });
    }

    void aSlotMayStartOverOrDeleteTheAxis()
    {
        WithAxis([](auto& rig) {
            using Axis = AxisOf<decltype(rig)>;
            // The slot calls Init from inside the drag that raised the signal. This has to end the
            // drag: the rest of the movement gives no second report, and the axis is no longer
            // pressed.
            connect(rig.axis, &Axis::sgnProgressBarBeyondOneDay,
                    [&rig](qint64 start, qint64 end) { rig->Init(start, end, true); });
            rig.Drag(200, 300);
            QCOMPARE(rig.log.Take("Beyond").count("sgn"), 1);
            QVERIFY(!rig->IsMousePressed());

            rig->EnterOperMode(ModeCut);
            rig.ClickAt(200);
            rig.MoveTo(300);
            // From here on the axis dies in the middle of its own event handler, as soon as the
            // pick ends.
            connect(rig.axis, &Axis::sgnSelectSwitch, [&rig] { delete rig.axis; });
            rig.log.Take();
            // The release is sent by hand, and its position is worked out before sending, so
            // nothing touches the axis once it is deleted. The event must still come back
            // accepted, and no commit or release signal may follow the deletion.
            QMouseEvent release(QEvent::MouseButtonRelease, QPoint(300, rig.BarY()), Qt::LeftButton, {}, {});
            QCoreApplication::sendEvent(rig.axis, &release);
            QVERIFY(release.isAccepted());
            QCOMPARE(rig.log.Take("Interval|Release"), "");
        });
    }

    void thePlayIndicatorSlidesDownAndBack()
    {
        WithAxis([](auto& rig) {
            // Labels waiting for deferred deletion would still be found as children, so they are
            // cleared out before counting.
            FlushDeletes();
            QCOMPARE(rig->template findChildren<QLabel*>().size(), 1);
            auto* label = Child<QLabel>(*rig.axis, "m_pPlayIndicator");
            QCOMPARE(label->text(), "2023-11-15 12:00:00");
            QVERIFY(label->isHidden());

            label->resize(142, 60);
            // Writing true shows the label and starts the slide; the property reads false until
            // the slide has arrived.
            label->setProperty("moveOn", true);
            QVERIFY(label->isVisible() && !label->property("moveOn").toBool());
            QTRY_VERIFY(label->property("moveOn").toBool());
            QVERIFY(label->y() == 0 && label->alignment().testFlag(Qt::AlignBottom));

            // Writing false puts the label at 39 at once, with no slide. Writing true again must
            // start from there, not from 0.
            label->setProperty("moveOn", false);
            QVERIFY(label->y() == 39 && label->alignment().testFlag(Qt::AlignTop));
            label->setProperty("moveOn", true);
            QCOMPARE(label->y(), 39);
            QTRY_VERIFY(label->property("moveOn").toBool());
        });
    }
};

YVGUI_TEST_MAIN(tst_TimeAxes)

#include "tst_TimeAxes.moc"
