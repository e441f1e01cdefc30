// A whole screen of a surveillance client. All but the pictures are the library's widgets.

#include "../AxisHosting.h"
#include "../Notifier.h"
#include "../SampleRecordings.h"
#include "../SampleScenes.h"
#include "../timeaxis/PlaybackDesk.h"
#include "CameraTree.h"
#include "CameraWall.h"
#include "ClipTable.h"
#include "Page.h"

#include <YvGui/controls/buttons/YvPopupButton.h>
#include <YvGui/controls/buttons/YvSubPushButton.h>
#include <YvGui/tabs/bars/YvTitleTabBar.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QApplication>
#include <QBoxLayout>
#include <QResizeEvent>
#include <QTimer>

using namespace Gallery;
using namespace YVGUI;

namespace {

// Both the interval of the clock and the time that a tick advances at normal speed.
constexpr int kFrameMs = 100;
// Has to contain 16, which the tool bar selects by its text.
constexpr int kSpeeds[] = {1, 4, 16, 64};
constexpr int kTreeWidth = 216;
constexpr int kDroppedTreeHeight = 320;
constexpr int kClipsWidth = 316;
constexpr int kTabsHeight = 40;
constexpr int kSpacing = 8;
constexpr int kColumnSpacing = 12;
constexpr int kLegendSpacing = 16;
/// Narrower than this, the wall gives up its neighbours.
constexpr int kWallWidthBeside = 360;
constexpr QSize kSmallestWall(240, 180);
/// The ruler labels every hour from the step that shows sixteen hours, and each step after it shows
/// eight minutes less.
constexpr int kSixteenHoursStep = 60;
// At 14 hours the view is 120 minutes below sixteen hours, which is 15 steps: step 75. The
// narrowest, 10 hours, is step 105.
constexpr qint64 kStepMs = 8 * kMinuteMs;
constexpr int kWidestViewHours = 16;
constexpr int kNarrowestViewHours = 10;
constexpr int kRulerPixelSize = 12;
constexpr int kLabelGap = 6;
/// Half past, so that no label of the ruler stands under the play line, nor, as the view spans an
/// even number of hours, at either end.
constexpr double kFirstHour = 10.5;

struct SavedView
{
    const char* name;
    Cameras cameras;
};

// The tabs are added in this order, and a tab's index picks its view here. The first is the one
// the screen starts with.
constexpr SavedView kViews[] = {{"Entrances", {0, 1, 2}}, {"Buildings", {3, 4, 5}}, {"North depot", {7, 9, 6}}};

QDate DayOf(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time).date();
}

/// The first time from \a time on, in steps of an hour, at which every one of \a cameras was recording.
qint64 FirstFullView(const Cameras& cameras, qint64 time)
{
    // Holds the time by reference, so it tests each new hour of the loop below. A camera counts
    // when one segment covers the time and the ten minutes after it.
    const auto recording = [&](int camera) {
        const QList<Interval> segments = SampleRecordings(camera, DayOf(time), RecordKinds().front().type);
        return std::any_of(segments.begin(), segments.end(),
                           [&](const Interval& s) { return s.start <= time && time + 10 * kMinuteMs < s.end; });
    };
    const qint64 evening = TimeOfDay(18, DayOf(time));
    // Gives up in the evening: from 10:30 the last hour tested is 17:30, and if that fails too,
    // 18:30 is returned untested.
    while (time < evening && !std::all_of(cameras.begin(), cameras.end(), recording))
        time += kHourMs;
    return time;
}

/// The widest view of whole hours, an even number of them, whose ruler keeps its labels apart on an
/// axis \a width pixels wide.
int ReadableZoomStep(int width)
{
    QFont font = QApplication::font();
    font.setPixelSize(kRulerPixelSize);
    const int labelRoom = QFontMetrics(font).horizontalAdvance("00:00") + kLabelGap;
    int hours = kWidestViewHours;
    // With a label room of 38 pixels and a width of 500, 16 hours need 608 and 14 need 532, but 12
    // need 456 and fit: step 90. A width of 0, before the axis is laid out, keeps 16 hours.
    while (width > 0 && hours > kNarrowestViewHours && width < hours * labelRoom)
        hours -= 2;
    return kSixteenHoursStep + static_cast<int>((kWidestViewHours - hours) * kHourMs / kStepMs);
}

// Every change of time goes through ShowFrame, and every change of day or cameras through Open,
// which reloads the axes and the clips and then seeks. The widgets are made once; a resize only
// moves, shows or hides them.
class PlaybackScreen : public QFrame
{
public:
    explicit PlaybackScreen(Page& page);

    /// As narrow as the narrowest arrangement, and as tall as the current one.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// How the screen is arranged, from the widest to the narrowest.
    enum class Shape { AllBeside, ClipsBeside, ClipsBeneath };

    QWidget* MakeTabs();
    QWidget* MakeLegend();
    QLayout* MakeMiddle();
    QLayout* MakeToolBar();
    QLayout* MakeAxes();
    QLayout* MakeBeneath();

    /// Fits the screen to \a width: the camera tree and the clips beside the wall while there is
    /// room, else the clips beneath the axes and the tree in a drop-down of the tool bar, and the
    /// legend in the tool bar or beneath the axes.
    void Arrange(int width);
    /// Until the user zooms, keeps the zoom at which the ruler is readable.
    void FitZoom();
    int LegendWidth() const;
    int ToolBarWidthWithoutLegend() const;

    /// Starts over on the day of \a time.
    void Open(qint64 time);
    void ShowCameras(const Cameras& cameras);
    void PutFirst(int camera);
    void Seek(qint64 time);
    void ShowFrame(qint64 time);
    void Tick();
    void SetCutting(bool cutting);
    void Export(int channel, const IntervalKp& range);

    Page& m_page;
    // The tree beside the wall. The drop-down has a tree of its own, made in MakeTabs.
    CameraTree* const m_tree = new CameraTree(this);
    /// Where there is no room for the tree, it drops from this button.
    YvPopupButton* const m_treeButton = new YvPopupButton(this);
    CameraWall* const m_wall = new CameraWall(this);
    ClipTable* const m_clips = new ClipTable(this);
    /// The one in the tool bar, and the one beneath the axes; one of them is hidden.
    QWidget* const m_barLegend = MakeLegend();
    QWidget* const m_lowLegend = MakeLegend();
    // These three layouts are set by the Make methods, and the width calculations rely on them.
    QHBoxLayout* m_middle = nullptr;
    QHBoxLayout* m_toolBar = nullptr;
    QVBoxLayout* m_beneath = nullptr;
    // Matches what the Make methods build. Arrange acts only on a difference from it, so the two
    // have to start out equal.
    Shape m_shape = Shape::AllBeside;
    // Cleared at the first change of zoom that an axis reports, and never set again.
    bool m_zoomFollowsWidth = true;
    YvComboBox* const m_speed = new YvComboBox(this);
    YvSubPushButton* const m_cut = new YvSubPushButton("Cut a clip", this);
    // One for each channel, in the order of the channels, so that both share an index.
    QList<YvTimeAxisKp*> m_axes;
    // Running means playing; there is no other flag for it.
    QTimer m_clock;
    Cameras m_cameras = kViews[0].cameras;
    // In milliseconds since the epoch, like all times here.
    qint64 m_time = 0;
};

PlaybackScreen::PlaybackScreen(Page& page)
    : QFrame(&page)
    , m_page(page)
{
    setObjectName("galleryPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 12);
    layout->setSpacing(kSpacing);
    // The arrangement follows the width; see minimumSizeHint().
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(MakeTabs());
    layout->addLayout(MakeMiddle(), 1);
    layout->addLayout(MakeToolBar());
    layout->addLayout(MakeAxes());
    layout->addLayout(MakeBeneath());

    // Needs the axes, so it follows MakeAxes; it also sets m_time before the clock first ticks.
    Open(FirstFullView(m_cameras, TimeOfDay(kFirstHour)));
    connect(&m_clock, &QTimer::timeout, this, &PlaybackScreen::Tick);
    m_clock.start(kFrameMs);

    page.MarkAnimated(this);
    // A function, not a number, so the height is read when the shot is taken. The first axis is
    // the one whose calendar is enabled.
    const auto label = [axis = m_axes.first()] { return axis->GetUtilRegionHeight() / 2; };
    page.AddShot(
        "calendar", this, [label, axis = m_axes.first()] { return GlobalCentre(axis, label()); },
        [label, axis = m_axes.first()] { PressCentre(axis, label()); });
}

QWidget* PlaybackScreen::MakeTabs()
{
    auto* tabs = new YvTitleTabBar(this);
    tabs->setFixedHeight(kTabsHeight);
    for (const SavedView& view : kViews)
        tabs->AddTab(TitleTabBarItemInfo{view.name, {}});
    // Connected after the tabs are added, so that no change of tab on the way reaches ShowCameras,
    // which needs the axes that are made later.
    connect(tabs, &YvTitleTabBar::SignalCurrentChanged, this, [this](int view) { ShowCameras(kViews[view].cameras); });

    m_treeButton->setObjectName("cameras");
    m_treeButton->setText("Cameras");
    auto* tree = new CameraTree;
    tree->setMinimumSize(kTreeWidth, kDroppedTreeHeight);
    connect(tree, &CameraTree::SignalCameraChosen, this, [this](int camera) {
        m_treeButton->hidePopup();
        PutFirst(camera);
    });
    m_treeButton->SetPopupWidget(tree);
    m_treeButton->hide();

    auto* head = new QWidget(this);
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins({});
    // On the left, where the tree stands when there is room, and its drop-down opens into the screen.
    row->addWidget(m_treeButton, 0, Qt::AlignVCenter);
    row->addWidget(tabs, 1);
    return head;
}

QLayout* PlaybackScreen::MakeMiddle()
{
    m_tree->setFixedWidth(kTreeWidth);
    m_wall->setMinimumSize(kSmallestWall);
    m_clips->setFixedWidth(kClipsWidth);
    connect(m_tree, &CameraTree::SignalCameraChosen, this, &PlaybackScreen::PutFirst);
    // The channel is turned into a camera at the moment of the click, as the cameras change
    // places.
    connect(m_wall, &CameraWall::SignalChannelClicked, this, [this](int channel) { PutFirst(m_cameras[channel]); });
    connect(m_clips, &ClipTable::SignalClipChosen, this, &PlaybackScreen::Seek);

    m_middle = new QHBoxLayout;
    m_middle->setSpacing(kColumnSpacing);
    m_middle->addWidget(m_tree);
    m_middle->addWidget(m_wall, 1);
    m_middle->addWidget(m_clips);
    return m_middle;
}

QLayout* PlaybackScreen::MakeToolBar()
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    const auto add = [this, bar](const char* toolTip, const char* icon, const std::function<void()>& action) {
        YvGhostButton* button = MakeToolButton(toolTip, icon);
        connect(button, &QPushButton::clicked, this, action);
        bar->addWidget(button);
        return button;
    };

    add("Back a minute", "step-back", [this] { Seek(m_time - kMinuteMs); });
    // The start without an interval reuses the one that the constructor set.
    auto* play = add("Play or pause", "pause", [this] { m_clock.isActive() ? m_clock.stop() : m_clock.start(); });
    play->setObjectName("play");
    // Slots run in the order of their connection, so the clock has already been switched here and
    // the icon shows the new state. It begins as "pause" because the constructor starts the clock.
    connect(play, &QPushButton::clicked, this,
            [this, play] { play->SetBackgroundImage(Icon(m_clock.isActive() ? "pause" : "play")); });
    add("Forward a minute", "step-forward", [this] { Seek(m_time + kMinuteMs); });

    // The number is stored as the item's data, and Tick multiplies by that, not by the text.
    for (const int speed : kSpeeds)
        m_speed->addItem(QString("%1×").arg(speed), speed);
    m_speed->setCurrentText("16×");
    m_speed->setFixedWidth(80);
    bar->addWidget(m_speed);

    m_cut->setObjectName("cut");
    m_cut->SetBackgroundImage(Icon("scissors"));
    m_cut->setCheckable(true);
    connect(m_cut, &QPushButton::toggled, this, &PlaybackScreen::SetCutting);
    bar->addWidget(m_cut);

    bar->addStretch();
    bar->addWidget(m_barLegend);
    bar->addSpacing(kLegendSpacing);
    // The zoom buttons scale the first axis alone; MakeAxes hands all of them to KeepInStep.
    add("Zoom out", "zoom-out", [this] { m_axes.first()->Scale(false); });
    add("Zoom in", "zoom-in", [this] { m_axes.first()->Scale(true); });
    m_toolBar = bar;
    return bar;
}

QLayout* PlaybackScreen::MakeAxes()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    for (int channel = 0; channel < kChannels; ++channel) {
        auto* axis = new YvTimeAxisKp(this);
        for (const auto seek : {&YvTimeAxisKp::sgnPlayIndicatorValueChanged, &YvTimeAxisKp::sgnTimeDbClicked})
            connect(axis, seek, this, &PlaybackScreen::Seek);
        // ShowFrame, not Seek: the wall follows the drag, but the play lines are not set while the
        // user is moving one.
        connect(axis, &YvTimeAxisKp::sgnMouseDragMove, this, &PlaybackScreen::ShowFrame);
        // The axes have moved to another day, so all of them get the recordings of that day,
        // whichever one sent the signal.
        connect(axis, &YvTimeAxisKp::sgnProgressBarBeyondOneDay, this, [this](qint64 start) {
            for (int each = 0; each < kChannels; ++each)
                LoadRecordings(m_axes[each], m_cameras[each], DayOf(start));
        });
        connect(axis, &YvTimeAxisKp::sgnCutInterval, this,
                [this, channel](IntervalKp range) { Export(channel, range); });
        // From then on FitZoom does nothing, and Open carries over the step in use.
        connect(axis, &YvTimeAxisKp::SgnScaleStepChangeEnd, this, [this] { m_zoomFollowsWidth = false; });

        // The time is the same on all, so only the first shows it.
        if (channel > 0)
            axis->setStyleSheet(axis->styleSheet() + "YVGUI--YvTimeAxisKp { qproperty-utilRegionHeight: 0; }");
        column->addWidget(axis);
        m_axes << axis;
    }
    ServeCalendar(m_axes.first(), [this](qint64 time) { Open(time); });
    KeepInStep(m_axes, this);
    return column;
}

// Called from member initialisers, before later members such as m_axes exist, so it may use
// nothing but the widget itself.
QWidget* PlaybackScreen::MakeLegend()
{
    auto* legend = new QWidget(this);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins({});
    row->setSpacing(0);
    AddLegend(row);
    return legend;
}

// Starts with the hidden legend alone; Arrange moves the clips in below it when the screen gets
// narrow.
QLayout* PlaybackScreen::MakeBeneath()
{
    m_lowLegend->hide();
    m_beneath = new QVBoxLayout;
    m_beneath->setSpacing(kSpacing);
    m_beneath->addWidget(m_lowLegend, 0, Qt::AlignRight);
    return m_beneath;
}

// The width is that of the narrowest arrangement, whatever the current one is. If the current one
// set the limit, a wide screen could not shrink far enough for Arrange to change its shape.
QSize PlaybackScreen::minimumSizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const int narrowest = std::max({ToolBarWidthWithoutLegend(), LegendWidth(), kSmallestWall.width()});
    return {margins.left() + narrowest + margins.right(), layout()->minimumSize().height()};
}

// The spacing is the one that the bar puts beside the legend while it is shown. The size hint does
// not depend on the legend being visible.
int PlaybackScreen::LegendWidth() const
{
    return m_barLegend->minimumSizeHint().width() + m_toolBar->spacing();
}

int PlaybackScreen::ToolBarWidthWithoutLegend() const
{
    // A hidden legend takes no room in the bar, so it is subtracted only while shown. The result
    // is the same either way: with a legend of 208, a bar of 700 gives 492, and without the legend
    // it measures 492 itself. Otherwise the legend could jump to and fro at one width.
    return m_toolBar->minimumSize().width() - (m_barLegend->isHidden() ? 0 : LegendWidth());
}

void PlaybackScreen::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Arrange(contentsRect().marginsRemoved(layout()->contentsMargins()).width());
    FitZoom();
}

void PlaybackScreen::FitZoom()
{
    const int step = ReadableZoomStep(m_axes.first()->width());
    if (!m_zoomFollowsWidth || step == m_axes.first()->GetCurStep())
        return;
    for (YvTimeAxisKp* axis : qAsConst(m_axes))
        axis->SetStep(step);
    // Tells the axes the current time again after their step has changed.
    Seek(m_time);
}

void PlaybackScreen::Arrange(int width)
{
    // Comes to 688, and with the tree and its spacing to 916: from 916 all stand beside the wall,
    // from 688 just the clips, and below that neither.
    const int clipsBeside = kWallWidthBeside + kColumnSpacing + kClipsWidth;
    const Shape shape = width >= kTreeWidth + kColumnSpacing + clipsBeside ? Shape::AllBeside
                        : width >= clipsBeside                             ? Shape::ClipsBeside
                                                                           : Shape::ClipsBeneath;
    if (shape != m_shape) {
        m_shape = shape;
        m_tree->setVisible(shape == Shape::AllBeside);
        m_treeButton->setVisible(shape != Shape::AllBeside);
        if (shape == Shape::ClipsBeneath) {
            m_middle->removeWidget(m_clips);
            // Lifts the fixed width from MakeMiddle, so that the clips can fill the row beneath
            // the axes.
            m_clips->setMaximumWidth(QWIDGETSIZE_MAX);
            m_clips->setMinimumWidth(0);
            m_beneath->addWidget(m_clips);
        } else if (m_beneath->indexOf(m_clips) >= 0) {
            m_beneath->removeWidget(m_clips);
            m_clips->setFixedWidth(kClipsWidth);
            // Appending puts the clips back at the right of the wall, where MakeMiddle had them.
            m_middle->addWidget(m_clips);
        }
    }

    // Decided apart from the shape, at every call: with 492 for the bar and 208 for the legend,
    // 700 keeps it in the bar and 699 sends it beneath.
    const bool legendInBar = width >= ToolBarWidthWithoutLegend() + LegendWidth();
    m_barLegend->setHidden(!legendInBar);
    m_lowLegend->setHidden(legendInBar);
}

void PlaybackScreen::Open(qint64 time)
{
    // Unchecking runs SetCutting, which takes the axes out of the cutting mode before they are set
    // up anew.
    m_cut->setChecked(false);
    const QDate day = DayOf(time);
    // Read before the loop, as the first axis is initialised again in it and all axes are to get
    // the same step.
    const int zoom = m_zoomFollowsWidth ? ReadableZoomStep(m_axes.first()->width()) : m_axes.first()->GetCurStep();
    for (int channel = 0; channel < kChannels; ++channel) {
        YvTimeAxisKp* axis = m_axes[channel];
        axis->Init(TimeOfDay(0, day), TimeOfDay(24, day), true);
        axis->SetStep(zoom);
        // The other axes hide the region with the time, so the calendar belongs to the first.
        axis->SetCalendarEnable(channel == 0);
        axis->SetDisplayName(SampleSceneName(m_cameras[channel]));
        axis->SetQueryStartTime(time);
        LoadRecordings(axis, m_cameras[channel], day);
    }
    m_clips->Load(m_cameras, day);
    // Comes last, as ShowFrame asks the axes for the recordings that the loop has just loaded.
    Seek(time);
}

// Keeps the time, so the new cameras show the same moment.
void PlaybackScreen::ShowCameras(const Cameras& cameras)
{
    m_cameras = cameras;
    Open(m_time);
}

void PlaybackScreen::PutFirst(int camera)
{
    Cameras cameras = m_cameras;
    // Swaps a camera that is already on the wall: from 0, 1, 2, choosing 2 gives 2, 1, 0. One that
    // is not, such as 7, matches nothing and pushes out the first: 7, 1, 2.
    std::replace(cameras.begin(), cameras.end(), camera, m_cameras.front());
    cameras.front() = camera;
    ShowCameras(cameras);
}

void PlaybackScreen::Seek(qint64 time)
{
    ShowFrame(time);
    for (YvTimeAxisKp* axis : qAsConst(m_axes))
        axis->UpdatePlayIndicator(time);
}

void PlaybackScreen::ShowFrame(qint64 time)
{
    m_time = time;
    std::array<bool, kChannels> recorded{};
    for (int channel = 0; channel < kChannels; ++channel)
        recorded[channel] = m_axes[channel]->TimeContained(time);
    m_wall->Show(m_cameras, recorded, time);
}

void PlaybackScreen::Tick()
{
    // While the mouse is down on an axis the time stands still, but the clock goes on and playback
    // resumes on release. At 16× a tick adds 1600 ms.
    if (std::none_of(m_axes.cbegin(), m_axes.cend(), std::mem_fn(&YvTimeAxisKp::IsMousePressed)))
        Seek(m_time + m_speed->currentData().toInt() * kFrameMs);
}

void PlaybackScreen::SetCutting(bool cutting)
{
    // Covers all axes, as the clip may be cut on any of them.
    for (YvTimeAxisKp* axis : qAsConst(m_axes)) {
        if (cutting)
            axis->EnterOperMode(YvTimeAxisKp::ModeCut);
        else
            axis->ExitOperMode();
    }
    if (cutting)
        m_page.Report("Click the start of the clip on a time axis, and then its end");
}

void PlaybackScreen::Export(int channel, const IntervalKp& range)
{
    const auto clock = [](qint64 time) { return QDateTime::fromMSecsSinceEpoch(time).toString("hh:mm:ss"); };
    const QString clip =
        QString("%1, %2 to %3").arg(SampleSceneName(m_cameras[channel]), clock(range.start), clock(range.end));
    // Ends the cutting on all axes through SetCutting, so each clip needs a new press of the
    // button.
    m_cut->setChecked(false);
    m_page.Report("Exported " + clip);
    Notifier(m_page).AddSuccessNotification("The clip is ready", clip, true);
}

void Build(Page& page)
{
    page.SetScreen(new PlaybackScreen(page));
}

const PageRegistration registration("showcase/playback", "Playback",
                                    "Drag to seek, turn the wheel to zoom, click the time for another day, cut a clip.",
                                    Build);

} // namespace
