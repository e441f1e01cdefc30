/*
 * Hosts a time axis under a picture with a play clock and a tool bar, and puts axes into sample
 * modes. The desk's m_time is the moment on show: Seek() sets it and moves the axis's play line,
 * while ShowFrame() changes the picture alone. Open() must record the axis's normal region heights
 * before a mode is chosen, because ChooseMode() restores them between modes. The bubbles are
 * rebuilt from a kept range whenever the pointer moves over them or presses one.
 */
#include "PlaybackDesk.h"

#include "../SampleScenes.h"

#include <YvGui/controls/buttons/YvGhostButton.h>
#include <YvGui/controls/toggles/YvCheckBox.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>
#include <YvGui/views/combos/YvComboBox.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

using namespace YVGUI;

namespace Gallery {

namespace {

constexpr int kPictureHeight = 306;
constexpr int kFrameMs = 40;
// Recorded time runs this many times as fast as real time: each tick of 40 ms moves it on by 16 *
// 40 = 640 ms.
constexpr int kPlaySpeed = 16;
constexpr int kBubbles = 6;
constexpr int kBubbleReach = 14;

// Indexed by the mode's enum value, which is also its row in the combo box. The order must match
// the enum, and a desk's last mode must not go beyond these 13 names.
const char* const kModeNames[] = {"Play", "Lock",    "Cut",         "Tag",        "Share", "Section",   "Arrow cut",
                                  "Mask", "Bubbles", "Add to case", "Video clip", "Link",  "Box select"};

/// The time \a fraction of the way across \a axis, once it has its width.
qint64 TimeAcross(const TimeAxisWidget* axis, double fraction)
{
    const qint64 start = axis->PosToTime(0);
    // Takes the play line to be at the centre, so twice the way to it is the full width. If the
    // left edge is 0:00 and the line is at 12:00, a fraction of 0.3 gives 7:12.
    return start + qRound64(2 * fraction * static_cast<double>(axis->GetPlayIndicatorTime() - start));
}

BubbleInfoMap SampleBubbles(const Interval& range, int selected)
{
    BubbleInfoMap bubbles;
    // Splits the range into one part more than there are bubbles, so none lies on an end: over 70
    // minutes they come at 10, 20 and so on to 60. The keys start at 1.
    for (int number = 1; number <= kBubbles; ++number)
        bubbles[number] = {range.start + range.interval() * number / (kBubbles + 1), false, number == selected};
    return bubbles;
}

Interval SampleRange(const TimeAxisWidget* axis)
{
    return {TimeAcross(axis, 0.3), TimeAcross(axis, 0.72)};
}

} // namespace

void EnterSampleMode(TimeAxisWidget* axis, TimeAxisWidget::ModeType_e mode)
{
    // Read before the mode is entered, since entering it may change the height that is needed
    // below.
    const int timeHeight = axis->GetTimeRegionHeight();
    axis->EnterOperMode(mode);

    const Interval range = SampleRange(axis);
    axis->InitMaskBorder(range.start, range.end);
    // The result tells whether the axis took the range, so the markers and the extra height are
    // set up in that case alone.
    if (axis->SetBubbleRange(range.start, range.end)) {
        axis->UpdateBubbleInfo(SampleBubbles(range, 1));
        // Two of the axes give up the room of their labels for the markers.
        if (!axis->inherits("YVGUI::YvTimeAxisEx"))
            axis->SetTimeRegionHeight(axis->GetTimeRegionHeight() + timeHeight - axis->GetPlayRegionHeight());
    }
    if (auto* boxed = qobject_cast<YvTimeAxisKp*>(axis))
        boxed->SetBoxSelRange(range.start, range.end);
    // Comes last, because the size hint has to take in the region heights set above.
    axis->setFixedHeight(axis->sizeHint().height());
}

void PressCentre(QWidget* axis, int y)
{
    // The button is where it was last painted.
    axis->repaint();
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(axis->width() / 2, y), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(axis, &press);
}

QPoint GlobalCentre(const QWidget* axis, int y)
{
    return axis->mapToGlobal({axis->width() / 2, y});
}

PlaybackDesk::PlaybackDesk(Page& page, TimeAxisWidget* axis, ModeType_e lastMode, int camera,
                           std::function<void(const QDate&)> startDay)
    : QWidget(&page)
    , m_page(page)
    , m_axis(axis)
    , m_camera(camera)
    , m_startDay(std::move(startDay))
    , m_picture(new QWidget(this))
{
    m_picture->setFixedHeight(kPictureHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_picture);
    layout->addWidget(axis);
    layout->addSpacing(12);
    layout->addLayout(MakeToolBar(lastMode));

    m_clock.setInterval(kFrameMs);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        // While the mouse is held on the axis the clock keeps ticking but time stands still, so
        // playing does not pull against a drag.
        if (!m_axis->IsMousePressed())
            Seek(m_time + kPlaySpeed * kFrameMs);
    });
}

QHBoxLayout* PlaybackDesk::MakeToolBar(ModeType_e lastMode)
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    const auto addButton = [&](const QString& toolTip, const char* icon) {
        YvGhostButton* button = MakeToolButton(this, toolTip, icon);
        bar->addWidget(button);
        return button;
    };

    auto* play = addButton("Play or pause", "play");
    connect(play, &QPushButton::clicked, this, [this, play] {
        m_clock.isActive() ? m_clock.stop() : m_clock.start();
        // Reads the clock after the switch above, so the icon shows what the next click will do.
        play->SetBackgroundImage(Icon(m_clock.isActive() ? "pause" : "play"));
    });
    connect(addButton("Zoom out", "zoom-out"), &QPushButton::clicked, this, [this] { m_axis->Scale(false); });
    connect(addButton("Zoom in", "zoom-in"), &QPushButton::clicked, this, [this] { m_axis->Scale(true); });

    m_modes = new YvComboBox(this);
    m_modes->setFixedWidth(140);
    for (int mode = ModeNone; mode <= lastMode; ++mode)
        m_modes->addItem(kModeNames[mode]);
    // Connected after the rows are added, because the first one added changes the current index.
    // That would call ChooseMode() before Open() has stored any heights.
    connect(m_modes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int mode) { ChooseMode(static_cast<ModeType_e>(mode)); });
    bar->addWidget(m_modes);

    auto* seek = new YvCheckBox("Seek button", this);
    connect(seek, &QCheckBox::toggled, this, [this](bool on) {
        m_axis->SetVelk5Enable(on);
        m_axis->update();
    });
    bar->addSpacing(8);
    bar->addWidget(seek);
    bar->addStretch();
    AddLegend(bar);
    return bar;
}

void PlaybackDesk::Open(qint64 time)
{
    // Leaves the current mode first, so that ChooseMode() puts the normal heights back before they
    // are read below. If no mode is on, the index does not change and nothing is called.
    m_modes->setCurrentIndex(ModeNone);
    m_startDay(QDateTime::fromMSecsSinceEpoch(time).date());
    m_axis->SetQueryStartTime(time);
    m_timeHeight = m_axis->GetTimeRegionHeight();
    m_utilHeight = m_axis->GetUtilRegionHeight();
    Seek(time);
}

void PlaybackDesk::ChooseMode(ModeType_e mode)
{
    // ModeBubble does not put back the heights that it found.
    m_axis->ExitOperMode();
    m_axis->SetTimeRegionHeight(m_timeHeight);
    m_axis->SetUtilRegionHeight(m_utilHeight);
    EnterSampleMode(m_axis, mode);
    // Kept because the axis may later scroll or zoom, which would change what SampleRange()
    // returns and so shift the bubbles.
    m_bubbleRange = SampleRange(m_axis);
}

void PlaybackDesk::Seek(qint64 time)
{
    ShowFrame(time);
    m_axis->UpdatePlayIndicator(time);
}

void PlaybackDesk::ShowFrame(qint64 time)
{
    m_time = time;
    // Repaints just the picture's part of the desk, since this runs at each tick.
    update(m_picture->geometry());
}

void PlaybackDesk::PointAtBubble(qint64 time, bool select)
{
    if (m_axis->CurrentMode() != ModeBubble)
        return;
    BubbleInfoMap bubbles = SampleBubbles(m_bubbleRange, m_selectedBubble);
    for (auto bubble = bubbles.begin(); bubble != bubbles.end(); ++bubble) {
        // Measured in pixels, so the reach is the same at any zoom: 13 away is a hit, 14 is not.
        bubble->hovered = qAbs(m_axis->TimeToPos(bubble->time) - m_axis->TimeToPos(time)) < kBubbleReach;
        if (bubble->hovered && select) {
            // Stores the new key and clears the bubble that had been selected. Setting the flag
            // comes after, so pressing the selected bubble again leaves it selected. The old key
            // is in the map already, so the lookup inserts nothing during the loop.
            bubbles[std::exchange(m_selectedBubble, bubble.key())].selected = false;
            bubble->selected = true;
            ShowFrame(bubble->time);
        }
    }
    m_axis->UpdateBubbleInfo(bubbles);
}

// An end of 0 stands for a single moment, and just the start is written.
void PlaybackDesk::Report(const QString& what, qint64 start, qint64 end)
{
    const auto text = [](qint64 time) { return QDateTime::fromMSecsSinceEpoch(time).toString("d MMM hh:mm:ss"); };
    m_page.Report(what + ' ' + text(start) + (end != 0 ? " to " + text(end) : QString()));
}

void PlaybackDesk::paintEvent(QPaintEvent* event)
{
    const QRect area = m_picture->geometry();
    if (!event->rect().intersects(area))
        return;

    QPainter painter(this);
    painter.fillRect(area, Qt::black);
    if (m_axis->TimeContained(m_time)) {
        // The largest 16:9 frame that fits, with black left around it: an area of 1000 x 306 gets
        // one of 544 x 306.
        QRect frame(QPoint(), QSize(16, 9).scaled(area.size(), Qt::KeepAspectRatio));
        frame.moveCenter(area.center());
        PaintSampleScene(painter, frame, m_camera, QDateTime::fromMSecsSinceEpoch(m_time));
    } else {
        painter.setPen(Qt::gray);
        painter.drawText(area, Qt::AlignCenter, "Nothing was recorded at this time");
    }
}

} // namespace Gallery
