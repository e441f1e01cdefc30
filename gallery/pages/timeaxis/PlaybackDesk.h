#pragma once

#include "../AxisHosting.h"
#include "../SampleRecordings.h"
#include "Page.h"

#include <YvGui/timeaxis/axes/TimeAxisWidget.h>
#include <YvGui/timeaxis/intervals/IntervalEx.h>

#include <QTimer>

class QComboBox;
class QHBoxLayout;

namespace Gallery {

/// Puts \a axis into \a mode with something to show in it, and gives it the height that this takes.
void EnterSampleMode(YVGUI::TimeAxisWidget* axis, YVGUI::TimeAxisWidget::ModeType_e mode);

/// Runs \a setUp once the page has its parent, which puts the skin's heights back.
inline void WhenPlaced(QWidget* axis, const std::function<void()>& setUp)
{
    QTimer::singleShot(0, axis, setUp);
}

/// Clicks the time of the centre, \a y pixels down, which opens the calendar.
void PressCentre(QWidget* axis, int y);
/// Where that press is, on the screen.
QPoint GlobalCentre(const QWidget* axis, int y);

/// A host around any of the three time axes: a picture, a play clock, zoom buttons and a choice of modes.
class PlaybackDesk : public QWidget, public YVGUI::TimeAxisTypes
{
public:
    /// \a startDay calls the axis's Init() for a day and gives it that day's data.
    PlaybackDesk(Page& page, YVGUI::TimeAxisWidget* axis, ModeType_e lastMode, int camera,
                 std::function<void(const QDate&)> startDay);

    /// Answers the signals that all three axes have.
    template<typename Axis>
    void Serve(Axis* axis);
    /// Answers those of the calendar.
    template<typename Axis>
    void ServeCalendar(Axis* axis);

    /// Starts the axis over on the day of \a time, and plays from there.
    void Open(qint64 time);
    void Report(const QString& what, qint64 start, qint64 end = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* MakeToolBar(ModeType_e lastMode);
    void ChooseMode(ModeType_e mode);
    void Seek(qint64 time);
    void ShowFrame(qint64 time);
    void PointAtBubble(qint64 time, bool select);

    Page& m_page;
    YVGUI::TimeAxisWidget* const m_axis;
    const int m_camera;
    const std::function<void(const QDate&)> m_startDay;
    QWidget* const m_picture;
    QComboBox* m_modes = nullptr;
    QTimer m_clock;
    qint64 m_time = 0;
    Interval m_bubbleRange;
    int m_selectedBubble = 1;
    int m_timeHeight = 0;
    int m_utilHeight = 0;
};

template<typename Axis>
void PlaybackDesk::Serve(Axis* axis)
{
    for (const auto seek : {&Axis::sgnPlayIndicatorValueChanged, &Axis::sgnTimeDbClicked})
        connect(axis, seek, this, &PlaybackDesk::Seek);
    connect(axis, &Axis::sgnMouseDragMove, this, &PlaybackDesk::ShowFrame);
    connect(axis, &Axis::sgnProgressBarBeyondOneDay, this, [this, axis](qint64 start, qint64 end) {
        LoadRecordings(axis, m_camera, QDateTime::fromMSecsSinceEpoch(start).date());
        Report("Loaded", start, end);
    });
    connect(axis, &Axis::SignalSeekTimeBtnClicked, this, [this] { Report("Go to a time near", m_time); });
    connect(axis, &Axis::sgnMouseMove, this, [this](qint64 time) { PointAtBubble(time, false); });
    connect(axis, &Axis::sgnMousePress, this, [this](qint64 time) { PointAtBubble(time, true); });
    connect(axis, &Axis::sgnMaskInterval, this, [this](qint64 start, qint64 end) { Report("Trimmed to", start, end); });
    connect(axis, &Axis::sgnLockInterval, axis, &Axis::InsertLockInterval);

    using Picked = typename Axis::IntervalType;
    for (const auto& [signal, what] :
         {std::pair(&Axis::sgnLockInterval, "Locked"), std::pair(&Axis::sgnCutInterval, "Cut"),
          std::pair(&Axis::sgnTagInterval, "Tagged"), std::pair(&Axis::sgnShareInterval, "Shared"),
          std::pair(&Axis::sgnSectionInterval, "Section"), std::pair(&Axis::sgnLinkCaseInterval, "Added to the case"),
          std::pair(&Axis::sgnVideoClipInterval, "Clipped")}) {
        connect(axis, signal, this, [this, text = what](Picked range) { Report(text, range.start, range.end); });
    }
}

template<typename Axis>
void PlaybackDesk::ServeCalendar(Axis* axis)
{
    Gallery::ServeCalendar(axis, [this](qint64 time) { Open(time); });
}

/// Adds to \a section an axis for the sample day, which stays in \a mode.
template<typename Axis>
Axis* AddSampleAxis(Section* section, const QString& caption, int camera,
                    YVGUI::TimeAxisWidget::ModeType_e mode = Axis::ModeNone)
{
    auto* axis = new Axis(section);
    section->AddWidget(axis, caption);
    // From an odd hour, so that no label is cut in two by an edge or by the play line.
    axis->Init(TimeOfDay(-1), TimeOfDay(23), true);
    LoadRecordings(axis, camera, SampleDay());
    if constexpr (!std::is_same_v<typename Axis::IntervalType, IntervalEx>)
        axis->SetCalendarEnable(false);
    WhenPlaced(axis, [axis, mode] { EnterSampleMode(axis, mode); });
    return axis;
}

/// Adds to \a section an axis in each of the modes that all three draw differently.
template<typename Axis>
void AddSampleModes(Section* section)
{
    auto* cut = AddSampleAxis<Axis>(section, "Cut", 1, Axis::ModeCut);
    cut->setAttribute(Axis::AttrAlwaysShowTimeText);
    WhenPlaced(cut, [cut] { cut->AdjustCurrentOperInterval({TimeOfDay(12.5), TimeOfDay(17)}); });
    AddSampleAxis<Axis>(section, "Mask", 2, Axis::ModeMask);
    AddSampleAxis<Axis>(section, "Bubbles", 3, Axis::ModeBubble);
}

} // namespace Gallery
