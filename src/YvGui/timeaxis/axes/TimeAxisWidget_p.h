#pragma once

#include <YvGui/timeaxis/axes/TimeAxisWidget.h>
#include <YvGui/timeaxis/paint/LayerPainter_p.h>
#include <YvGui/timeaxis/paint/OverlayPainter_p.h>
#include <YvGui/timeaxis/paint/Ruler_p.h>
#include <YvGui/timeaxis/parts/CalendarButton_p.h>
#include <YvGui/timeaxis/parts/ToolWidgets_p.h>

#include <QBasicTimer>
#include <QLabel>
#include <QMouseEvent>

namespace YVGUI {

/// The state of an axis, and those steps of its event handling that emit nothing. AxisInput adds
/// the steps that do, and each axis's own private class puts them in its order.
class TimeAxisWidgetPrivate : public TimeAxisTypes
{
public:
    static constexpr int kFrameMs = 16;
    static constexpr int kSeekButtonSize = 16;
    static constexpr int kCentreTextPixelSize = 14;

    TimeAxisWidgetPrivate(TimeAxisWidget* widget, const Axis::AxisTraits& traits);
    virtual ~TimeAxisWidgetPrivate() = default;
    Q_DISABLE_COPY_MOVE(TimeAxisWidgetPrivate)

    /// What every Init() does. The skin is applied on top of \a style.
    void Restart(const Axis::TimeScaleModel& view, const Axis::AxisStyle& style, QLabel* indicator);

    /// Emits what the handlers have queued, for as long as the axis survives it. If it does
    /// not, \a event is accepted: to pass it on, Qt would ask the deleted axis for its parent.
    void SendReports(QEvent* event = nullptr);

    /// Has the cached picture painted anew, and the axis with it.
    void Invalidate();
    void UpdateIf(bool changed) const;
    Axis::RecordStore& EditRecords();
    Axis::AxisStyle& EditStyle();

    void SetWidth(int width);
    void FitTo(const QSize& size);
    void ReserveToolBand();
    /// The width that things span in the cached picture.
    double CacheWidth() const { return Axis::AxisCache::WidthFor(m_core.scale); }

    void EnterMode(ModeType_e mode);
    void ExitMode();
    void ReplacePickedRange(const Axis::Span& range);
    void ShowBubbles(const BubbleInfoMap& bubbles);

    void Zoom(double anchorX, int notches);
    void ZoomAtCentre(int notches);
    int ReportedStep() const { return m_core.scale.GetStep() / m_core.traits.stepsPerReportedStep; }

    /// Whether a tool widget is at \a screenPosition, and has the pointer.
    bool YieldsToToolWidget(const QPoint& screenPosition = QCursor::pos()) const;
    /// Where the seek button is after a time text measured by \a metrics.
    QRect SeekButton(const QFontMetrics& metrics) const;

    void OnRestyled();
    void OnEnter();
    void OnWheel(QWheelEvent* event);
    void OnPaint();
    virtual void OnLeave() = 0;
    virtual void OnPress(QMouseEvent* event) = 0;
    virtual void OnMove(QMouseEvent* event) = 0;
    virtual void OnRelease(QMouseEvent* event) = 0;
    virtual void OnDoubleClick(QMouseEvent* event) = 0;
    virtual void OnZoomTick() = 0;
    virtual void OnGlideTick() = 0;
    virtual void ReportBubbles(const BubbleInfoMap& bubbles) = 0;

    virtual Axis::AxisLayout Layout() const = 0;
    virtual QString TimeText(qint64 time) const;

    TimeAxisWidget* const m_widget;
    Axis::AxisCore m_core;
    Axis::AxisStyle m_style;
    Axis::AxisCache m_cache;
    QBasicTimer m_zoomTimer;
    QBasicTimer m_inertiaTimer;

    // These outlast Init().
    Axis::ToolWidgets m_tools;
    Axis::CalendarButton m_calendar;
    bool m_bVelk5 = false;
    quint32 m_iAttributes = 0;
    bool m_bBubbleDragEnable = false;
    Axis::Span m_bubbleDragRange{-1, -1};

protected:
    virtual void StartZoom(double anchorX, int steps) = 0;
    /// Starts \a zoom, unless one is running, and says whether it did.
    bool StartTimedZoom(Axis::TimedZoom& zoom, double anchorX, int steps);

    virtual void OnResized() {}
    virtual void OnModeChanged(ModeType_e /*previous*/) {}

    void SetHandCursor(Qt::CursorShape hand) const;
    void SetPickCursor(bool pressed) const;
    /// Whether the seek button is at \a position, and has the pointer.
    bool YieldsToSeekButton(const QPoint& position) const;

    /// The border that a press at \a position would catch.
    virtual Axis::Edge EdgeAt(const QPointF& position) const;
    bool HasBordersToDrag() const;
    void BeginDrag(const QMouseEvent* event);
    /// Pans by as far as the pointer has moved since the last step.
    void PanWithPointer(const QMouseEvent* event);
    qint64 TimeAt(const QMouseEvent* event) const { return m_core.TimeAt(event->localPos().x()); }
    qint64 TimeAtScreen(const QPointF& position) const;

    /// Draws what lies beneath the ruler.
    virtual void PaintRegions(QPainter& painter, double width) const;
    /// Draws the ruler and the layers of data.
    virtual void PaintContents(QPainter& painter, const Axis::Canvas& canvas) const = 0;
    virtual void PaintFrame(Axis::OverlayPainter& painter, bool cacheIsNew) = 0;
    void CopyCache(QPainter& painter, double skippedWidth = 0) const;
    /// Whether the ruler counts days from the start of the axis.
    bool CountsDays() const;
    bool ShowsCentre() const;
    bool ShowsSeekIcon() const { return m_bVelk5 && !m_core.records.segments.empty(); }
    /// The seek button's icon, for the device pixel ratio of \a painter.
    const QPixmap& SeekIcon(const QPainter& painter);
    QString PointerText() const { return TimeText(m_core.TimeAt(m_core.pointer.position.x())); }

    std::vector<std::function<void()>> m_reports;

private:
    void UpdateIndicatorText() const;
    /// Makes room above the bars, if the mode needs any.
    void OpenBand();

    int m_timeHeightWithBand = 0;
    QPointer<QLabel> m_pPlayIndicator;
    QString m_seekIconPath;
    qreal m_seekIconRatio = 0;
    QPixmap m_seekIcon;
};

} // namespace YVGUI
