/*
 * Fixes the order of steps in a press and a move for the axes that have marks. Both first yield to
 * tool widgets and the seek button, then drag or hover through hooks that the axes fill in. A move
 * also stores which tag and lock are hovered, and ClickedMarks() relies on that later instead of
 * looking at the pointer itself.
 */
#pragma once

#include <YvGui/timeaxis/axes/AxisInput_p.h>

namespace YVGUI {

/// What YvTimeAxis and YvTimeAxisEx share beyond AxisInput: tool widgets, marks to click, and the
/// util region below the time region.
template<typename Widget>
class MarkedAxisInput : public AxisInput<Widget>
{
public:
    using AxisInput<Widget>::AxisInput;
    using TimeAxisWidgetPrivate::m_core;
    using TimeAxisWidgetPrivate::m_style;

    void OnPress(QMouseEvent* event) override
    {
        const bool isLeft = event->button() == Qt::LeftButton;
        // Cleared before the yields below, so that a press they take cannot open a pick at its
        // release.
        if (isLeft)
            m_core.pointer.pressTaken = false;
        if (this->YieldsToToolWidget())
            return event->ignore();

        if (isLeft) {
            // Neither a drag nor sgnMousePress follows; the click is reported at the release.
            if (this->YieldsToSeekButton(event->pos()))
                return;
            this->BeginDrag(event);
            OnDragBegun(event);
        }
        this->ReportPress(event);
    }

    void OnMove(QMouseEvent* event) override
    {
        if (this->YieldsToToolWidget())
            return event->ignore();
        if (this->YieldsToSeekButton(event->pos()))
            return;

        // Set first, so that MovePointer() can still choose another shape.
        this->SetHandCursor(m_core.traits.restCursor);
        // Compared before the position is overwritten below; a purely vertical move gives false.
        MovePointer(event, event->localPos().x() != m_core.pointer.position.x());
        HoverMarks(m_core.tags, TagHitSize(), event->pos());
        HoverMarks(m_core.locks, m_style.markTimeLockIcon.size(), event->pos());
        m_core.pointer.position = event->localPos();
        this->m_pAxis->update();
        event->ignore();
    }

protected:
    virtual void OnDragBegun(const QMouseEvent*) {}
    /// Drags or hovers, and reports it.
    virtual void MovePointer(const QMouseEvent* event, bool movedSideways) = 0;
    virtual QSize TagHitSize() const = 0;

    void ReportHover(const QMouseEvent* event)
    {
        this->Report(&Widget::sgnMouseMove, this->TimeAtScreen(event->screenPos()));
    }

    /// The middles of the shown ranges whose icon is hovered, tags first.
    std::vector<qint64> ClickedMarks() const
    {
        std::vector<qint64> middles;
        for (const Axis::MarkLayer* layer : {&m_core.tags, &m_core.locks}) {
            // A hidden layer keeps its ranges, so shown must be tested too, or icons that are not
            // drawn could be clicked.
            for (const Axis::Span& range : layer->ranges.Ranges()) {
                if (layer->shown && layer->IsHovered(range))
                    middles.push_back(range.pos());
            }
        }
        return middles;
    }

    /// All of the layout but where the bars, lines and ticks are.
    Axis::AxisLayout Regions() const
    {
        Axis::AxisLayout layout;
        // Each region is a top and a height. With a time region of 30 and a util region of 20,
        // util starts at 30 and ends at 50. The play region instead hangs kPlayInset below the top
        // of mode.band.
        layout.time = {0, m_style.timeRegionHeight};
        layout.util = {m_style.timeRegionHeight, m_style.utilRegionHeight};
        layout.play = {m_core.mode.band + Axis::AxisLayout::kPlayInset, m_style.playRegionHeight};
        return layout;
    }

    void DrawCentreLine(Axis::OverlayPainter& painter) const
    {
        painter.DrawLine(Axis::ToPixel(painter.X(m_core.scale.Centre())), painter.Layout().lines,
                         m_style.selectBorderColor);
    }

    void DrawHoverTriangle(Axis::OverlayPainter& painter) const
    {
        // While the centre is not shown, the triangle is drawn without an outline.
        painter.DrawHoverTriangle(this->ShowsCentre() ? Axis::BorderPen(m_style.selectBorderColor) : QPen(Qt::NoPen));
    }

private:
    void HoverMarks(Axis::MarkLayer& layer, const QSize& size, const QPoint& position) const
    {
        layer.hovered = Axis::MarkAt(position, layer.ranges.Ranges(), size, m_core.Mapping(), this->Layout());
    }
};

} // namespace YVGUI
