/*
 * Wires time axes to one another and to their calendars, as the pages with playback need it. Axes
 * are joined pairwise by signals, so that the pointer and the play indicator of one show on the
 * others. A calendar is filled when it opens and read when a time is accepted, after which the
 * chosen time goes to a callback in milliseconds since the epoch.
 */
#include "AxisHosting.h"

#include "Page.h"
#include "SampleRecordings.h"

#include <YvGui/calendars/panels/YvTimeCalendar.h>
#include <YvGui/timeaxis/axes/YvTimeAxisGroupKp.h>

#include <QBoxLayout>
#include <QLabel>

using namespace YVGUI;

namespace Gallery {

namespace {

// Works one way only, so a pair needs two calls. As other is the context of the connections, they
// end with either axis.
void Follow(YvTimeAxisKp* leader, YvTimeAxisKp* other)
{
    // The render line takes the signal's time divided by 1000, while the play indicator below
    // takes it undivided. A pointer that leaves sends -1 in place of a time.
    QObject::connect(leader, &YvTimeAxisKp::sgnMouseMove, other,
                     [other](qint64 time) { other->SetRenderLine(time / 1000); });
    QObject::connect(leader, &YvTimeAxisKp::sgnMouseLeave, other, [other] { other->SetRenderLine(-1); });
    for (const auto moved : {&YvTimeAxisKp::sgnMouseDragMove, &YvTimeAxisKp::sgnPlayIndicatorValueChanged})
        QObject::connect(leader, moved, other, &YvTimeAxisKp::UpdatePlayIndicator);
    QObject::connect(leader, &YvTimeAxisKp::SgnScaleStepChangeEnd, other,
                     [=] { other->UpdatePlayIndicator(leader->GetPlayIndicatorTime()); });
}

} // namespace

YvGhostButton* MakeToolButton(QWidget* parent, const QString& toolTip, const char* icon)
{
    auto* button = new YvGhostButton(parent);
    button->setToolTip(toolTip);
    button->SetBackgroundImage(Icon(icon));
    button->SetSquareSize(false);
    return button;
}

void AddLegend(QBoxLayout* row)
{
    // The name of a colour leaves out its alpha, so the squares are opaque although the bars are
    // translucent: the first kind gives #3880ff.
    for (const RecordKind& kind : RecordKinds()) {
        row->addSpacing(8);
        row->addWidget(
            new QLabel(QString("<span style='color:%1'>&#9632;</span>&nbsp;%2").arg(kind.color.name(), kind.name)));
    }
}

void KeepInStep(const QList<YvTimeAxisKp*>& axes, QObject* owner)
{
    auto* group = new YvTimeAxisGroupKp(owner);
    group->SetTimeAxis({axes.begin(), axes.end()});
    for (YvTimeAxisKp* leader : axes) {
        // Joins each ordered pair, so three axes make six calls of Follow().
        for (YvTimeAxisKp* other : axes) {
            if (other != leader)
                Follow(leader, other);
        }
    }
}

void PrepareCalendar(YvTimeCalendar* calendar, qint64 time)
{
    // Sets each day of the shown month to true or false, and reads the month afresh at each call,
    // so it can serve as the slot below.
    const auto markDays = [calendar] {
        const QDate shown = calendar->GetShowDate();
        for (int day = 1; day <= shown.daysInMonth(); ++day)
            calendar->SetRecordDate(shown.year(), shown.month(), day,
                                    HasRecordings({shown.year(), shown.month(), day}));
    };
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(time);
    calendar->SetSelDate(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute(), now.time().second());
    markDays();

    // The axis keeps its calendar from one opening to the next.
    if (!calendar->property("marksDays").toBool()) {
        // Without this flag each opening would add one more connection, and Qt::UniqueConnection
        // cannot tell that two lambdas are the same.
        calendar->setProperty("marksDays", true);
        QObject::connect(calendar, &YvTimeCalendar::SgnUpdateRecordStatus, calendar, markDays);
    }
}

void AcceptCalendar(YvTimeCalendar* calendar, const std::function<void(qint64)>& open)
{
    if (!calendar)
        return;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    calendar->GetSelDate(&year, &month, &day, &hour, &minute, &second);
    calendar->hide();
    // Zeros left from above make an invalid date, and then the calendar is hidden but open is not
    // called.
    if (const QDateTime chosen({year, month, day}, {hour, minute, second}); chosen.isValid())
        open(chosen.toMSecsSinceEpoch());
}

} // namespace Gallery
