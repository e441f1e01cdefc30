/*
 * Gives a splitter a handle that can also be dragged past its limit to retract a pane. Without
 * opaque resizing, a drag moves only a guide line, and the release either moves the splitter or
 * emits the retract signal. With opaque resizing Qt's own handlers do the work and nothing
 * retracts. The handle's thickness carries the state between dragging and painting: the retract
 * look is drawn whenever the handle is 12 pixels thick.
 */
#include <YvGui/controls/containers/SplitterParts_p.h>

#include <YvGui/common/Orientation_p.h>
#include <YvGui/common/SkinPixmap_p.h>
#include <YvGui/controls/containers/YvCustomSplitter.h>
#include <YvGui/theme/services/ScreenRatio_p.h>

#include <QMouseEvent>
#include <QPainter>

namespace YVGUI {

namespace {

constexpr int kThickness = 6;
constexpr int kRetractThickness = 12;
constexpr int kRetractDistance = 40;
constexpr int kRetractGuidePosition = 1;
constexpr int kGripLength = 16;
constexpr int kGripLines[] = {0, 3};

} // namespace

CustomSplitterHandle::CustomSplitterHandle(Qt::Orientation orientation, YvCustomSplitter* parent)
    : QSplitterHandle(orientation, parent)
    , m_splitter(parent)
{
    m_splitter->setHandleWidth(kThickness);
}

void CustomSplitterHandle::mousePressEvent(QMouseEvent* event)
{
    // Qt's handler gives a pressed look that only its own release handler takes back.
    if (opaqueResize())
        QSplitterHandle::mousePressEvent(event);
}

void CustomSplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (opaqueResize()) {
        QSplitterHandle::mouseMoveEvent(event);
        return;
    }
    // A skin's hover rule switches mouse tracking on.
    if (event->buttons() == Qt::NoButton)
        return;

    const int position = PositionOf(*event);
    const bool retracts = RetractsAt(position);
    // In the retract zone the guide jumps to the splitter's edge; elsewhere it shows the legal
    // position where a release would put the handle.
    m_splitter->setRubberBand(retracts ? kRetractGuidePosition : closestLegalPosition(position));
    FixThickness(retracts ? kRetractThickness : kThickness);
    // Emitted for every move within the zone, not just on entering it.
    if (retracts)
        emit sgnChangeRetractState();
}

void CustomSplitterHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (opaqueResize()) {
        QSplitterHandle::mouseReleaseEvent(event);
        return;
    }

    // A negative position takes the guide line away.
    m_splitter->setRubberBand(-1);
    FixThickness(kThickness);
    const int position = PositionOf(*event);
    // Retracting is left to the receiver of the signal; the handle itself stays where it is.
    if (RetractsAt(position))
        emit sgnRetractSplitter();
    else
        moveSplitter(position);
}

void CustomSplitterHandle::resizeEvent(QResizeEvent* event)
{
    // The only sign that the splitter has been turned.
    if (m_fixedAxis && m_fixedAxis != orientation())
        FixThickness(kThickness);
    QSplitterHandle::resizeEvent(event);
}

void CustomSplitterHandle::paintEvent(QPaintEvent* event)
{
    QSplitterHandle::paintEvent(event);

    // Painted as for a horizontal splitter, and mirrored on the diagonal for a vertical one.
    QPainter painter(this);
    QSize area = size();
    if (orientation() == Qt::Vertical) {
        // Swaps x and y, so (3, 42) lands on (42, 3). The size is swapped to match.
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));
        area.transpose();
    }

    const int middle = area.height() / 2;
    if (area.width() == kRetractThickness) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(QRect({}, area), m_retractColor);
        painter.drawPixmap(
            0, middle - kRetractThickness / 2, kRetractThickness, kRetractThickness,
            SkinPixmap(QStringLiteral(":/Style/public/16_others_divisionmark_arrow_left.svg"), RatioOf(painter)));
    } else {
        const QPixmap line = SkinPixmap(QStringLiteral(":/Style/public/splitter-vertical.svg"), RatioOf(painter));
        // Two lines, 3 pixels apart. On a handle 100 long they run from 42 to 58.
        for (const int x : kGripLines)
            painter.drawPixmap(x, middle - kGripLength / 2, 1, kGripLength, line);
    }
}

int CustomSplitterHandle::PositionOf(const QMouseEvent& event) const
{
    // Goes through global coordinates because the handle may change its thickness during the drag,
    // while the legal positions are counted in the splitter.
    return Along(orientation(), m_splitter->mapFromGlobal(event.globalPos()));
}

bool CustomSplitterHandle::RetractsAt(int position)
{
    // The pointer must be more than 40 pixels before the nearest legal position: if that is 200,
    // then 159 retracts and 160 does not.
    return m_retractable && position < closestLegalPosition(position) - kRetractDistance;
}

void CustomSplitterHandle::FixThickness(int thickness)
{
    // Remembered so that resizeEvent() can notice a turn. The other axis is set free again, which
    // undoes limits from before the turn.
    m_fixedAxis = orientation();
    const bool horizontal = orientation() == Qt::Horizontal;
    setMinimumSize(horizontal ? thickness : 0, horizontal ? 0 : thickness);
    setMaximumSize(horizontal ? thickness : QWIDGETSIZE_MAX, horizontal ? QWIDGETSIZE_MAX : thickness);
}

CustomRubberBand::CustomRubberBand(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void CustomRubberBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // On a narrow widget the diagonal runs practically along it, so one line serves both
    // orientations.
    painter.drawLine(rect().topLeft(), rect().bottomRight());
}

} // namespace YVGUI

#include "moc_SplitterParts_p.cpp"
