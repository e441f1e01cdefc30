/*
 * Holds the state of the Kp axis and declares its input handling and painting on top of AxisInput,
 * whose virtual hooks it overrides. Both halves share m_own, which groups what starts over on
 * Init(), while m_mapSubAxis stands outside that group. Zoom requests enter through StartZoom(),
 * which hands them to the timed zoom in m_own. The time and play regions are derived from Layout()
 * on demand instead of being stored.
 */
#pragma once

#include <YvGui/timeaxis/axes/AxisInput_p.h>
#include <YvGui/timeaxis/axes/YvTimeAxisKp.h>
#include <YvGui/timeaxis/core/TagLockList_p.h>
#include <YvGui/timeaxis/parts/SyncVideoLabel.h>
#include <YvGui/timeaxis/parts/YvBoxSelTimeRangeDlgKp_p.h>

namespace YVGUI {

class YvTimeAxisKpPrivate final : public AxisInput<YvTimeAxisKp>
{
public:
    // Handed to TimedZoom below together with a linear curve, so that the zoom keeps an even pace.
    static constexpr int kZoomMs = 500;
    // Marks an absent value in renderLineSeconds and longestBox. It is negative, so that 0 stays
    // usable as a real value.
    static constexpr qint64 kNone = -1;

    using AxisInput::AxisInput;

    // YvTimeAxisKpInput.cpp
    void OnLeave() override;
    void OnPress(QMouseEvent* event) override;
    void OnMove(QMouseEvent* event) override;
    void OnRelease(QMouseEvent* event) override;
    void OnDoubleClick(QMouseEvent* event) override;
    void OnZoomTick() override;
    void GoToBoxEdge(Axis::Edge edge);

    // YvTimeAxisKpPaint.cpp
    Axis::AxisLayout Layout() const override;
    QString TimeText(qint64 time) const override;
    // Asks Layout() on each call, so that the rectangle cannot lag behind a change of layout or
    // cache width.
    QRectF TimeRegion() const { return Layout().time.Between(0, CacheWidth()); }
    QRectF PlayRegionRect() const { return Layout().play.Between(0, CacheWidth()); }
    QRectF TagIconRect(qint64 time) const;
    QRectF SubAxisNameRect() const;
    static QString SubAxisCaption();

    /// What Init() forgets.
    struct Own
    {
        Axis::TimedZoom zoom{kZoomMs, QEasingCurve::Linear};
        /// 1 or -1 while a zoom button is held.
        int continuousZoom = 0;

        Axis::TagLockList tagLocks;
        Axis::SpanList subAxis;
        bool subAxisShown = false;
        bool subAxisShownBeforeBox = false;
        // Does not own the label and becomes null when the label is destroyed, so test it before
        // use.
        QPointer<SyncVideoLabel> syncLabel;

        QString displayName;
        bool nameStripShown = false;
        QPixmap nameStrip;
        qint64 nameStripStart = 0;

        QString timeFormat;
        /// Measured once, so that the box keeps its width while the time runs.
        int timeTextWidth = 0;
        qint64 renderLineSeconds = kNone;
        bool longMouseLine = false;
        /// Whether sgnMouseLeave came after the last sgnMouseMove.
        bool leaveReported = false;

        qint64 longestBox = kNone;
        QPointer<YvBoxSelTimeRangeDlgKp> boxPopup;
    } m_own;

    // Not part of Own, so replacing m_own with a fresh one leaves these lists in place.
    std::map<int, Axis::SpanList> m_mapSubAxis;

private:
    // YvTimeAxisKpInput.cpp
    void StartZoom(double anchorX, int steps) override { StartTimedZoom(m_own.zoom, anchorX, steps); }
    void EndZoomPass();
    void OnModeChanged(ModeType_e previous) override;
    Axis::Edge EdgeAt(const QPointF& position) const override;
    /// False if that is all that the move does.
    bool Drag(const QMouseEvent* event);
    void DragBoxEdge(const QMouseEvent* event);
    void ShowBoxSelDialog(int screenX);
    // Can be const because a const QPointer still hands out a non-const dialog.
    void HideBoxSelDialog() const;
    void HoverTagLocks(const QMouseEvent* event);
    void ReportPointerAt(qint64 time);
    void ReportLeaveOnce();
    void ReportBoxEdges();
    void ReportBorderDrop() override;
    PickSignal CommitSignal() const override;

    // YvTimeAxisKpPaint.cpp
    Axis::Band MainBand() const;
    Axis::Band SubAxisBand() const;
    QRectF NameRect() const;
    QRectF BoxSelRect() const;
    QRectF BoxEdgeRect(Axis::Edge edge) const;
    bool IsBoxSelEdgeOutside(Axis::Edge edge) const;
    Axis::RulerLook Ruler(const Axis::Canvas& canvas) const;

    void PaintRegions(QPainter& painter, double width) const override;
    void PaintBands(QPainter& painter, double width) const;
    void PaintContents(QPainter& painter, const Axis::Canvas& canvas) const override;
    void PaintLayers(QPainter& painter, const Axis::Canvas& canvas) const;
    void BuildNameStrip();
    void PaintNames(QPainter& painter) const;

    // Not const, unlike PaintRegions() and PaintContents(), so a frame may update m_own while it
    // is drawn; PaintCentre() and PaintMouseLine() may too.
    void PaintFrame(Axis::OverlayPainter& painter, bool cacheIsNew) override;
    void PaintTagLocks(Axis::OverlayPainter& painter) const;
    void PaintPick(Axis::OverlayPainter& painter) const;
    void PaintBox(Axis::OverlayPainter& painter) const;
    void PaintCentre(Axis::OverlayPainter& painter);
    void PaintMouseLine(Axis::OverlayPainter& painter);
};

} // namespace YVGUI
