/*
 * Checks the timeline, its single entries and a stopwatch. Event() makes a record whose key is
 * also its title, so Titles() can show which entries a timeline holds, and in what order, as one
 * string. Entries are tested alone for their height and parts, then in a timeline for adding,
 * deleting and keyboard focus. The stopwatch test waits for one real tick and calls the timer slot
 * directly for the rest.
 */
#include "TestSupport.h"

#include <YvGui/navigation/timeline/YvTimeMeter.h>
#include <YvGui/navigation/timeline/YvTimeline.h>

#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>

using namespace YVGUI;
using Test::Child;

namespace {

// Mode 3 shows neither content nor tag, which makes an entry 60 pixels high; the position and
// focus tests build on that.
SingleTimelineParam Event(const QString& key, int showMode = 3, const QString& content = {})
{
    return {key, 0, showMode, 0, false, key, "09:41", content, "Tag"};
}

QString Titles(const YvTimeline& timeline)
{
    // An empty title leaves no trace in the string, so an entry with an empty key has to be
    // counted by other means.
    QString titles;
    for (const QLabel* title : timeline.findChildren<QLabel*>("labTitle"))
        titles += title->text();
    return titles;
}

} // namespace

class tst_Timeline : public QObject
{
    Q_OBJECT

private slots:
    void showModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("hasContent");
        QTest::addColumn<bool>("hasTag");
        const QString longText = QString("A van at the gate. ").repeated(9);
        // The markup must appear as typed, since the label is set to plain text.
        QTest::newRow("all") << 0 << "<b>Van" << 112 << true << true;
        // The second line adds 20 pixels: 112 becomes 132.
        QTest::newRow("all, two lines") << 0 << longText << 132 << true << true;
        QTest::newRow("content") << 1 << "Van" << 84 << true << false;
        // The long text is hidden in this mode and must not add to the height.
        QTest::newRow("tag") << 2 << longText << 88 << false << true;
        QTest::newRow("neither") << 3 << "Van" << 60 << false << false;
        // An unknown mode leaves the parts as the previous mode 1 had them, content without tag,
        // but takes the height of 60.
        QTest::newRow("unknown keeps the parts") << 7 << "Van" << 60 << true << false;
    }

    void showModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, content);
        YvSingleTimeline entry;
        // The entry is filled twice so that every row starts from mode 1 and has something to
        // change or keep.
        entry.SetSingleTimelineInfo(Event("a", 1));
        entry.SetSingleTimelineInfo(Event("a", mode, content));

        const auto* label = Child<QLabel>(entry, "labContentInfo");
        QTEST(entry.height(), "height");
        QTEST(!label->isHidden(), "hasContent");
        QTEST(!Child(entry, "labTag")->isHidden(), "hasTag");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Only the text of 171 characters is cut, and then the tooltip has to hold it in full.
        QCOMPARE(label->text().endsWith("…"), label->toolTip().size() > 100);
    }

    void dotLineAndTagFollowTheRecord()
    {
        YvSingleTimeline entry;
        entry.SetSingleTimelineInfo({"a", 0, 0, 1, false, "Title", "09:41", "Van", "Tag"});
        Test::Show(entry);
        QWidget* dot = Child(entry, "labCircle");
        QCOMPARE(dot->property("type"), "Select");
        QCOMPARE(Child(entry, "labTag")->property("type"), "blue");
        QCOMPARE(Child(entry, "labLine")->geometry().center().x(), dot->geometry().center().x());

        // The setters must change the look at once and also the stored record, which is read back
        // below.
        entry.SetSingleTimeTipType(2);
        entry.SetSingleTimeEndMode(true);
        QCoreApplication::processEvents();
        QCOMPARE(dot->property("type"), "Normal");
        QCOMPARE(dot->pos(), QPoint(5, 5));
        QVERIFY(Child(entry, "labLine")->isHidden());
        SingleTimelineParam stored;
        entry.GetSingleTimelineInfo(stored);
        QVERIFY(stored.bEndMode && stored.iTipType == 2);
    }

    void entriesAreKeyed()
    {
        YvTimeline timeline;
        Test::Show(timeline);
        timeline.AddTimelineInfo(Event("x"));
        // Setting a list replaces "x" and accepts the second "a" and the empty key. Adding is
        // stricter: the second "b" is refused, while "B" counts as a different key.
        timeline.SetTimelineInfo({Event("a"), Event("b"), Event("a"), Event("")});
        timeline.AddTimelineInfo(Event("b"));
        timeline.AddTimelineInfo(Event("B"));
        QCOMPARE(Titles(timeline), "abaB");

        // Deleting "a" removes the first of the two. An empty or unknown key deletes nothing.
        for (const char* key : {"a", "", "z"})
            timeline.DelTimelineInfo(key);
        QCOMPARE(Titles(timeline), "baB");
        const auto entries = timeline.findChildren<YvSingleTimeline*>();
        // The fourth entry is the one with the empty key, which Titles() cannot show. The last
        // entry starts at 3 * 64: three entries of 60 pixels, each followed by a gap of 4.
        QCOMPARE(entries.size(), 4);
        QTRY_COMPARE(entries.last()->y(), 3 * 64);
        QVERIFY(entries.last()->isVisible());

        // The entry for "b" gets a new key behind the timeline's back. Deleting must go by the key
        // the entry has now.
        entries.first()->SetSingleTimelineInfo(Event("c"));
        timeline.DelTimelineInfo("c");
        QCOMPARE(Titles(timeline), "aB");
        timeline.ClearAll();
        QCOMPARE(Titles(timeline), "");
    }

    void takesTheFocusWhileItHasMoreThanItShows()
    {
        YvTimeline timeline;
        timeline.resize(240, 200);
        Test::Show(timeline);
        const auto* area = Child(timeline, "scrollArea");
        timeline.AddTimelineInfo(Event("a"));
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);

        // Five entries with their gaps need 5 * 60 + 4 * 4 = 316 pixels, too many for a height of
        // 200 but not for 600.
        timeline.SetTimelineInfo({Event("a"), Event("b"), Event("c"), Event("d"), Event("e")});
        QTRY_COMPARE(area->focusPolicy(), Qt::StrongFocus);
        timeline.resize(240, 600);
        QTRY_COMPARE(area->focusPolicy(), Qt::NoFocus);
        timeline.resize(240, 200);
        QTRY_COMPARE(area->focusPolicy(), Qt::StrongFocus);
        timeline.ClearAll();
        QTRY_COMPARE(area->focusPolicy(), Qt::NoFocus);
    }

    void stopwatchCountsAndResumes()
    {
        QLoggingCategory::setFilterRules("default.debug=false");
        YvTimeMeter meter;
        QSignalSpy times(&meter, &YvTimeMeter::SignalUpdateFormatTime);
        // Calls the slot by name in place of the timer, so 100 minutes pass without waiting. The
        // name is looked up at run time, so renaming the slot would not break the build.
        const auto tick = [&meter](int seconds) {
            while (seconds-- > 0)
                QMetaObject::invokeMethod(&meter, "OnTimeOut");
        };

        meter.StartTimeMeter();
        QVERIFY(times.wait());
        // Starting reports "00:00" at once; the wait above then catches the first real second.
        QCOMPARE(times, (QList<QVariantList>{{"00:00"}, {"00:01"}}));
        tick(89);
        meter.StopTimeMeter();
        QVERIFY(!meter.findChild<QTimer*>()->isActive());

        times.clear();
        // One real second and 89 calls make 90, so starting again resumes at "01:30" and reports
        // it right away.
        meter.StartTimeMeter();
        QCOMPARE(times.last().first(), "01:30");
        // 5910 more seconds bring the count to 6000. The minutes run on to 100 and do not turn
        // into hours.
        tick(100 * 60 - 90);
        QCOMPARE(times.last().first(), "100:00");
        meter.ResetTimeMeter();
        QCOMPARE(times.last().first(), "00:00");
    }
};

YVGUI_TEST_MAIN(tst_Timeline)

#include "tst_Timeline.moc"
